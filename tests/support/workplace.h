#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/data/program.h"
#include "core/data/shared_data.h"
#include "platform/machine.h"
#include "support/scripted_host.h"

namespace gorvan::test {

// How a run came to its end.
struct Ending {
  bool returned = false;        // the code under test came back by itself
  std::optional<int> exitCode;  // it threw ProgramExit
  bool interrupted = false;     // it let an Interrupted through
  std::string message;          // of either exception
  std::string failure;          // what went wrong with the script; "" when nothing did
};

// A started suite on the scripted host, in folders of its own. C:\ is the home directory with all that is
// installed there. D:\ is the current and the default data directory, and is empty. The printers append to
// files outside both.
class Workplace {
 public:
  Workplace();
  ~Workplace();

  // Runs the code until it returns or the steps are used up. The screen stays as it was at that moment only
  // for the steps themselves: boxes and menus are gone once Play has returned.
  Ending Play(const std::function<void()>& code, const Steps& steps);

  // Files by their DOS paths; "ROCKS.ROC" lies on D:\.
  void WriteFile(const std::string& path, std::string_view bytes);
  std::string ReadFile(const std::string& path);
  void RemoveFile(const std::string& path);
  std::filesystem::path HostPath(const std::string& path);

  // Writes the samples as a data file, and returns its full name.
  std::string WriteDataFile(const std::string& path, const DataSet& data);

  // Loads a data file, raw, without its screens.
  void LoadDataFile(const std::string& path = "C:\\EXAMPLE.ROC");

  // All that has gone to a printer port.
  std::string Printed(int port = 1) const;
  void UnplugPrinter(int port = 1);

  const std::filesystem::path folder;
  const std::shared_ptr<ScriptedHost> host;
  Machine machine;

 private:
  MachineScope scope_;

 public:
  SharedData shared;
};

// One sample for a DataSet:  AddSample(data, "BAS-1", {{var::SiO2, 49.5}, {var::Zr, 120}}).rockType =
// "basalt";
SampleHeader& AddSample(DataSet& data, std::string name,
                        std::initializer_list<std::pair<int, double>> values = {});

}  // namespace gorvan::test
