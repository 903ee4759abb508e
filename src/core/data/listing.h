#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "console/files.h"

namespace gorvan {

// A listing on its way to a file or to a printer. Opening and flushing throw FileError.
class Listing {
 public:
  static Listing ToFile(const std::string& path);
  static Listing ToPrinter(int port);

  // The file's path, or "LPT1:".
  const std::string& name() const { return name_; }

  std::ostream& stream() { return file_ ? file_->stream() : job_; }
  void Line(std::string_view text = "") { stream() << text << kLineEnd; }

  // Delivers what has been written so far: to be called after each result. An older file is replaced by the
  // first flush, and what is never flushed is never delivered.
  void Flush();

 private:
  Listing() = default;

  std::string name_;
  std::unique_ptr<OutputFile> file_;
  int port_ = 0;
  std::ostringstream job_;
};

}  // namespace gorvan
