#pragma once

#include <array>
#include <optional>
#include <streambuf>
#include <string>

#include "platform/dos_error.h"

namespace gorvan {

// A file that is written under a temporary name beside its target and takes the target's place only when it
// is committed, so that a failure, or the end of the run, leaves an older file whole. Throws DosError.
class ReplacementFile : public std::streambuf {
 public:
  explicit ReplacementFile(const std::string& hostPath);
  ~ReplacementFile() override;
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  // Brings all that was written onto the disk, or throws the first failure since the file was opened.
  void Flush();

  // Has the disk begin to write all that was written, and returns: files flushed together are written at
  // once where each is started before the first is flushed.
  void StartFlush();

  // Flushes, and puts the file in its place. It may be written on and committed again.
  void Commit();

  // Flushes, and puts the file in its place only if no file has that name yet, in one step that another run
  // doing the same at the same moment cannot meet; false when the name is taken.
  bool CommitNew();

 private:
  int_type overflow(int_type c) override;
  void Drain();

  std::string target_;
  std::string temporary_;  // empty once the file is in its place
  int file_ = -1;
  std::optional<DosError> failure_;
  bool onDisk_ = false;  // all that was written, since the last flush
  std::array<char, 1 << 16> buffer_;
};

}  // namespace gorvan
