/*
 * Runs one module after another on the same SharedData and turns the way the run ends into an exit
 * code. Enter calls a module and hands back the one to go to next, and RunPrograms repeats that
 * until none is named. RunSuite sets up the machine and the shared data around this loop and
 * catches what comes out of it.
 */
#include "programs/suite.h"

#include <cstdio>

#include "cipw/cipw.h"
#include "core/data/data_file.h"
#include "core/data/rescue.h"
#include "core/screens/startup.h"
#include "discrim/discrim.h"
#include "editor/editor.h"
#include "launcher/launcher.h"
#include "platform/codepage.h"
#include "platform/exit.h"
#include "platform/hosts/real_machine.h"

namespace gorvan {
namespace {

// As a shell reports a program that a signal has ended.
constexpr int kSignalExitBase = 128;

std::optional<Program> Enter(Program program, SharedData& shared) {
  switch (program) {
    case Program::Editor: return editor::EditorEntry(shared);
    case Program::Discrim: return discrim::DiscEntry(shared);
    case Program::Cipw: return cipw::CipwEntry(shared);
    case Program::Launcher: break;
  }
  return launcher::LauncherEntry(shared);
}

// Only the usage text that was asked for goes to the standard output.
int Leave(int code, const std::string& message, std::FILE* stream = stderr) {
  if (!message.empty()) std::fprintf(stream, "%s\n", ToUtf8(message).c_str());
  return code;
}

}  // namespace

void RunPrograms(SharedData& shared, Program first) {
  std::optional<Program> program = first;
  try {
    while (program) program = Enter(*program, shared);
  } catch (...) {
    // Outside the editor, symbols are chosen for the plot in hand.
    DataSet& data = shared.data;
    // The variable stands outside the try block, so here it still names the module that threw.
    // With nothing unsaved, or just symbol edits made outside the editor, the exception goes on
    // without a rescue.
    if (!data.Unsaved() || (data.origin.edits == Edits::Symbols && program != Program::Editor)) throw;
    CompleteHeaders(data);
    Rescue(shared.homeDir, ".ROC", [&](std::ostream& out) { WriteSamples(out, data); });
  }
}

int RunSuite(Program first, int argc, char** argv) {
  std::string tail;
  for (int i = 1; i < argc; ++i) tail.append(1, ' ').append(argv[i]);
  try {
    Machine machine = RealMachine();
    // A throw destroys the scope before a handler runs, so Leave prints after it has ended.
    const MachineScope scope(machine);
    SharedData shared = SystemStartup(tail);
    RunPrograms(shared, first);
    return 0;
  } catch (const ProgramExit& exit) {
    return Leave(static_cast<int>(exit.code), exit.message, exit.code == ExitCode::Success ? stdout : stderr);
  } catch (const Interrupted& ending) {
    // Signal 2 gives 130; signal 0 ends as a success.
    return Leave(ending.signal == 0 ? 0 : kSignalExitBase + ending.signal, ending.message);
  } catch (const std::exception& failure) {
    return Leave(kSignalExitBase, std::string("Gorvan cannot go on: ") + failure.what());
  }
}

}  // namespace gorvan
