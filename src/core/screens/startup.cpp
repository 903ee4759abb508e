/*
 * Builds the SharedData that a run begins with and returns it filled in. The order counts: the
 * debug flag helps to decide the home directory, and both the system table and the configuration
 * are looked up there. Failures and the usage text leave as ProgramExit.
 */
#include "core/screens/startup.h"

#include "console/dos.h"
#include "console/expanded_memory.h"
#include "core/data/command_line.h"
#include "core/screens/configuration.h"
#include "platform/exit.h"

namespace gorvan {
namespace {

std::string FindHomeDir(bool debug) {
  const std::string program = ProgramPath();
  return debug || program.empty() ? FullDirectory("") : SplitFileSpec(program).Directory();
}

void LoadSystemTable(SharedData& shared) {
  const std::string path = shared.homeDir + "gorvan.dat";
  if (!FileExists(path)) throw ProgramExit{ExitCode::NoSystemFile, path + " not found!"};
  try {
    ItemReader reader(path);
    ReadSystemTable(reader, shared);
  } catch (const FileError& error) {
    // An unreadable table ends the run with the same exit code as a missing one.
    throw ProgramExit{ExitCode::NoSystemFile, error.Where() + ": " + error.what()};
  }
}

}  // namespace

void ReadSystemTable(ItemReader& reader, SharedData& shared) {
  for (VariableGroup& group : shared.groups) {
    group.first = reader.Integer(1, kVariableCount);
    group.last = reader.Integer(1, kVariableCount);
  }
  for (VariableGroup& group : shared.groups) group.name = reader.Text();
  for (int variable = 1; variable <= kVariableCount; ++variable)
    shared.variableNames[variable] = reader.Text();
  // Both spellings of a 16-bit pattern are accepted: -1 and 65535 each become 65535 in the cast.
  for (std::uint16_t& pattern : shared.lineStyles)
    pattern = static_cast<std::uint16_t>(reader.Integer(-32768, 65535));
}

SharedData SystemStartup(std::string_view commandLineTail) {
  SharedData shared;
  shared.debugFlag = AsksForDebug(commandLineTail);
  shared.homeDir = FindHomeDir(shared.debugFlag);
  LoadSystemTable(shared);
  // Tested after the table is loaded, so a missing gorvan.dat is reported even if the command line
  // is wrong too.
  if (!ValidCommandLine(commandLineTail)) throw ProgramExit{ExitCode::Success, kUsage};

  shared.display = SetUpDisplay(DetectAdapter(), commandLineTail);
  shared.display.printerPortNumber = EquipmentCounts().printers > 0 ? 1 : 0;
  shared.display.emsPresent = EmsPresent();
  if (const auto config = LoadConfig(shared.homeDir)) {
    shared.config = *config;
  } else {
    SetConfiguration(shared);
  }
  return shared;
}

}  // namespace gorvan
