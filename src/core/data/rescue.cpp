#include "core/data/rescue.h"

#include <sstream>

#include "console/dos.h"
#include "console/files.h"
#include "platform/exit.h"

namespace gorvan {
namespace {

bool IsTaken(const std::string& path) { return FileExists(path) || CountSubdirs(path) > 0; }

// Another run that is ended at the same moment, as at a shutdown, may be after the same name: each takes the
// next number that it finds free, and a name that the other has taken meanwhile is found taken on commit.
std::string WriteRescueFile(const std::string& directory, std::string_view extension, std::string_view work) {
  for (int number = 1;; ++number) {
    const std::string path = (directory + "RESCUE" + std::to_string(number)).append(extension);
    if (IsTaken(path)) continue;
    OutputFile file(path);
    file.stream() << work;
    if (file.CommitNew()) return path;
  }
}

// What became of the work, in a sentence.
std::string RescueWork(const std::string& homeDir, std::string_view extension,
                       const std::function<void(std::ostream&)>& write) {
  std::ostringstream work;
  write(work);
  std::string failure;
  for (const std::string& directory : {homeDir, FullDirectory("")}) {
    try {
      return "The unsaved changes were written to " + WriteRescueFile(directory, extension, work.view()) +
             '.';
    } catch (const FileError& error) {
      failure = "The unsaved changes could not be written to " + error.Where() + ": " + error.what();
    }
  }
  return failure;
}

// Below what the message says already, which may be of another rescue.
void AddLine(std::string& message, const std::string& line) {
  message += (message.empty() ? "" : "\n") + line;
}

}  // namespace

void Rescue(const std::string& homeDir, std::string_view extension,
            const std::function<void(std::ostream&)>& write) {
  try {
    throw;
  } catch (Interrupted& ending) {
    AddLine(ending.message, RescueWork(homeDir, extension, write));
    throw;
  } catch (ProgramExit& exit) {
    AddLine(exit.message, RescueWork(homeDir, extension, write));
    throw;
  } catch (const std::exception& failure) {
    throw std::runtime_error(failure.what() + ('\n' + RescueWork(homeDir, extension, write)));
  }
}

}  // namespace gorvan
