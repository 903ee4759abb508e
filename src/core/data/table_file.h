// The tables in the home directory, without which a tool cannot work.
#pragma once

#include <string>

#include "console/dos.h"
#include "console/item_reader.h"
#include "console/speaker.h"
#include "platform/exit.h"

namespace gorvan {

// Returns `parse(reader)`. A file that is missing, or that `parse` refuses with a FileError, ends the program
// with the path followed by `missingText`, or with the line and the reason.
template <typename Parse>
auto ReadTableFile(const std::string& path, Parse parse, const char* missingText = " is missing.") {
  try {
    ItemReader reader(path);
    return parse(reader);
  } catch (const FileError& error) {
    PlayTune(kWarningTune);
    throw ProgramExit{ExitCode::NoTableFile,
                      FileExists(path) ? error.Where() + ": " + error.what() : path + missingText};
  }
}

}  // namespace gorvan
