#include "core/data/rescue.h"

#include "console/dos.h"
#include "console/files.h"
#include "platform/exit.h"

namespace gorvan {
namespace {

std::string FreeName(const std::string& directory, std::string_view extension) {
  for (int number = 1;; ++number) {
    const std::string path = (directory + "RESCUE" + std::to_string(number)).append(extension);
    if (!FileExists(path) && CountSubdirs(path) == 0) return path;
  }
}

// What became of the work, in a sentence.
std::string WriteRescueFile(const std::string& homeDir, std::string_view extension,
                            const std::function<void(std::ostream&)>& write) {
  std::string failure;
  for (const std::string& directory : {homeDir, FullDirectory("")}) {
    try {
      const std::string path = FreeName(directory, extension);
      OutputFile file(path);
      write(file.stream());
      file.Commit();
      return "The unsaved changes were written to " + path + '.';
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
    AddLine(ending.message, WriteRescueFile(homeDir, extension, write));
    throw;
  } catch (ProgramExit& exit) {
    AddLine(exit.message, WriteRescueFile(homeDir, extension, write));
    throw;
  } catch (const std::exception& failure) {
    throw std::runtime_error(failure.what() + ('\n' + WriteRescueFile(homeDir, extension, write)));
  }
}

}  // namespace gorvan
