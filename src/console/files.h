// Reading and writing files by their DOS paths. Everything here reports a failure by throwing FileError.
#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace gorvan {

class ReplacementFile;

// Ends every line of the text files and listings that the suite writes.
inline constexpr std::string_view kLineEnd = "\r\n";

// The line on which several of the text files announce a count: " 12 ".
void WriteCount(std::ostream& out, std::size_t count);

class FileError : public std::runtime_error {
 public:
  // The reason is a sentence: "The file ends too soon."
  FileError(std::string file, const std::string& reason, int line = 0)
      : std::runtime_error(reason), file_(std::move(file)), line_(line) {}

  // "C:\ROCKS.ROC, line 12", or the name alone.
  std::string Where() const { return line_ > 0 ? file_ + ", line " + std::to_string(line_) : file_; }
  int line() const { return line_; }

 private:
  std::string file_;
  int line_;
};

std::unique_ptr<std::istream> OpenInput(const std::string& path);

std::string ReadWholeFile(const std::string& path);

// A number that is the same for the same contents, and in practice for no others; nothing for a file that
// cannot be read.
std::optional<std::size_t> Fingerprint(const std::string& path);

// A file being written. An older file of its name stays whole until Commit, and without a Commit nothing is
// left behind. A listing that grows may be written on and committed again.
class OutputFile {
 public:
  explicit OutputFile(std::string path);
  ~OutputFile();

  std::ostream& stream() { return *stream_; }

  // Makes sure that all has reached the disk, without replacing the older file yet: for files that belong
  // together, which are all flushed before the first is committed.
  void Flush();
  void Commit();

  // Has the disk begin the flush, for files that belong together: each is started before the first is
  // flushed, so that the disk writes them at once.
  void StartFlush();

  // Commits only where no file of the name exists yet: no other run that creates the same name at the same
  // moment can meet it. False, with nothing committed, when the name is taken.
  bool CommitNew();

 private:
  std::string path_;
  std::unique_ptr<ReplacementFile> file_;
  std::unique_ptr<std::ostream> stream_;
};

void WriteWholeFile(const std::string& path, std::string_view bytes);

// Printer ports count from 1.
std::string PrinterName(int port);  // "LPT1:"
void RequirePrinter(int port);      // prints nothing
void PrintJob(int port, std::string_view bytes);

}  // namespace gorvan
