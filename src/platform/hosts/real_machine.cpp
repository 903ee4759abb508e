/*
 * Builds the Machine from environment variables and the path of the running executable.
 * RealMachine passes OpenHost on as a function, uncalled, so a missing screen is reported only
 * once the machine calls it. Drives and printer targets are worked out at once, both starting from
 * the program's folder.
 */
#include "platform/hosts/real_machine.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/codepage.h"
#include "platform/exit.h"
#include "platform/hosts/signals.h"
#include "platform/hosts/terminal_host.h"
#include "platform/hosts/window_host.h"

namespace gorvan {
namespace {

namespace fs = std::filesystem;

std::string Setting(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  // An unset variable reads like an empty one, so callers test only for empty.
  return value ? value : "";
}

std::shared_ptr<Host> OpenHost() {
  const std::string wanted = Setting("GORVAN_DISPLAY");
  const bool hasDisplay = !Setting("DISPLAY").empty() || !Setting("WAYLAND_DISPLAY").empty();
  std::shared_ptr<Host> host;
  // Without a stated wish, a window that fails to open leaves host null and the terminal is tried
  // next; a stated wish gets no such fallback.
  if (wanted == "window" || (wanted.empty() && hasDisplay)) host = OpenWindowHost();
  if (wanted == "terminal" || (wanted.empty() && !host)) host = OpenTerminalHost();
  if (host) return host;
  if (wanted.empty())
    throw ProgramExit{ExitCode::NoDisplay, "Gorvan needs a display or a terminal, and finds neither."};
  if (wanted != "window" && wanted != "terminal") {
    throw ProgramExit{ExitCode::NoDisplay, R"(GORVAN_DISPLAY must be "window" or "terminal".)"};
  }
  throw ProgramExit{ExitCode::NoDisplay,
                    "GORVAN_DISPLAY asks for a " + wanted + ", and Gorvan cannot open one."};
}

Drives RealDrives(const fs::path& home) {
  std::error_code ignored;
  std::vector<std::string> folders = {home};
  std::istringstream listed(Setting("GORVAN_DRIVES"));
  for (std::string folder; std::getline(listed, folder, ':');) {
    // Empty pieces take no drive letter: "/a::/b" gives D: and E:, not D: and F:.
    if (!folder.empty()) folders.push_back(fs::absolute(folder, ignored));
  }
  // Only the program's folder so far, so nothing usable was listed.
  if (folders.size() == 1) {
    folders.push_back(fs::current_path(ignored));
    if (!Setting("HOME").empty()) folders.push_back(Setting("HOME"));
  }
  return Drives(folders);
}

Printers RealPrinters(const fs::path& home) {
  Printers printers;
  for (std::size_t i = 0; i < printers.targets.size(); ++i) {
    const std::string port = "LPT" + std::to_string(i + 1);
    printers.targets[i] = Setting("GORVAN_" + port);
    // For i = 0, an empty GORVAN_LPT1 gives LPT1.PRN in the program's folder.
    if (printers.targets[i].empty()) printers.targets[i] = home / (port + ".PRN");
  }
  return printers;
}

}  // namespace

Machine RealMachine() {
  // Comes before any host opens, since WaitForInput polls the pipe made here.
  CatchSignals();
  const fs::path program = fs::canonical("/proc/self/exe");
  Machine machine(OpenHost, RealDrives(program.parent_path()), RealPrinters(program.parent_path()));
  machine.programPath = "C:\\" + Upper(FromUtf8(program.filename().string())) + ".EXE";
  return machine;
}

}  // namespace gorvan
