/*
 * Gives each test a started suite in temporary folders that serve as its drives, and plays scripts
 * against it. Play loads the steps into the host, runs the code and sorts the exceptions that end
 * it into an Ending. The file helpers go through the machine's drives, so they see the same files
 * as the suite.
 */
#include "support/workplace.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>

#include "console/dos.h"
#include "console/files.h"
#include "core/data/data_file.h"
#include "core/screens/startup.h"
#include "platform/codepage.h"
#include "platform/exit.h"

namespace gorvan::test {
namespace {

namespace fs = std::filesystem;

fs::path MakeFolders() {
  std::string name = fs::temp_directory_path() / "gorvan-test-XXXXXX";
  const fs::path folder = mkdtemp(name.data());
  // Copies the files of the folder but not its subfolders, since no recursive option is given.
  fs::copy(GORVAN_DATA_FOLDER, folder / "c");
  fs::create_directory(folder / "d");
  return folder;
}

}  // namespace

// The folders are made first, as the drives and the printer targets are paths inside them.
Workplace::Workplace()
    : folder(MakeFolders()),
      host(std::make_shared<ScriptedHost>()),
      machine([this] { return host; }, Drives({folder / "c", folder / "d"}),
              {{folder / "lpt1", folder / "lpt2", folder / "lpt3"}}),
      scope_(machine) {
  WriteFile("C:\\gorvan.cnf", EncodeConfig({.dataDir = "D:\\"}));
  shared = SystemStartup("");
}

Workplace::~Workplace() {
  // With an error code remove_all reports a failure instead of throwing, which in a destructor
  // would end the process.
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}

Ending Workplace::Play(const std::function<void()>& code, const Steps& steps) {
  host->Load(steps);
  Ending ending;
  try {
    code();
    ending.returned = true;
  } catch (const ScriptStopped& stopped) {
    ending.failure = stopped.failure;
  } catch (const ProgramExit& exit) {
    ending.exitCode = static_cast<int>(exit.code);
    ending.message = exit.message;
  } catch (const Interrupted& interruption) {
    ending.interrupted = true;
    ending.message = interruption.message;
  }
  // Steps left over are a failure even after a normal return or exit, but do not replace one
  // already noted. A script that simply ran out leaves both texts empty, with returned still
  // false.
  if (ending.failure.empty() && !host->NextStep().empty()) {
    ending.failure =
        ToUtf8("The run ended before " + host->NextStep() + ". " + ending.message + '\n' + ScreenText());
  }
  return ending;
}

fs::path Workplace::HostPath(const std::string& path) { return machine.drives.HostPath(path); }

void Workplace::WriteFile(const std::string& path, std::string_view bytes) {
  // The temporary stream closes at the end of the statement, so the file can be read at once.
  std::ofstream(HostPath(path), std::ios::binary) << bytes;
}

std::string Workplace::ReadFile(const std::string& path) { return ReadWholeFile(path); }

void Workplace::RemoveFile(const std::string& path) { fs::remove(HostPath(path)); }

std::string Workplace::WriteDataFile(const std::string& path, const DataSet& data) {
  std::ofstream out(HostPath(path), std::ios::binary);
  WriteSamples(out, data);
  return machine.drives.FullPath(path);
}

void Workplace::LoadDataFile(const std::string& path) {
  shared.data = ReadDataFile(machine.drives.FullPath(path));
}

std::string Workplace::Printed(int port) const {
  std::ostringstream bytes;
  // If the target cannot be opened, nothing is copied and the result is empty.
  bytes << std::ifstream(machine.printers.targets[port - 1], std::ios::binary).rdbuf();
  return bytes.str();
}

void Workplace::UnplugPrinter(int port) { machine.printers.targets[port - 1] = folder / "no" / "printer"; }

SampleHeader& AddSample(DataSet& data, std::string name,
                        std::initializer_list<std::pair<int, double>> values) {
  // Values and header are appended together, so that both lists keep the same index for a sample.
  Analysis& analysis = data.analysisValues.emplace_back();
  for (const auto& [variable, value] : values) analysis[variable] = static_cast<float>(value);
  return data.sampleHeaders.emplace_back(
      SampleHeader{.name = std::move(name), .symbol = 3, .colour = 12, .anhydrousCoeff = 1});
}

}  // namespace gorvan::test
