/*
 * Writes unsaved work under the first free RESCUE number, trying the home directory before the
 * current one, and leaves the outcome in `ending.message`.
 */
#include "core/rescue.h"

#include "console/dos.h"
#include "console/files.h"

namespace gorvan {
namespace {

std::string FreeName(const std::string& directory, std::string_view extension) {
  for (int number = 1;; ++number) {
    const std::string path = (directory + "RESCUE" + std::to_string(number)).append(extension);
    if (!FileExists(path) && CountSubdirs(path) == 0) return path;
  }
}

}  // namespace

void Rescue(Interrupted& ending, const std::string& homeDir, std::string_view extension,
            const std::function<void(std::ostream&)>& write) {
  for (const std::string& directory : {homeDir, FullDirectory("")}) {
    try {
      const std::string path = FreeName(directory, extension);
      OutputFile file(path);
      write(file.stream());
      file.Commit();
      // Set after Commit, so that a failure there still goes to the handler. If both directories
      // fail, the message about the second one stands.
      ending.message = "The unsaved changes were written to " + path + '.';
      return;
    } catch (const FileError& error) {
      ending.message = "The unsaved changes could not be written to " + error.Where() + ": " + error.what();
    }
  }
}

}  // namespace gorvan
