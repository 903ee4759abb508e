// The configuration and its file, gorvan.cnf.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gorvan {

inline constexpr char kConfigFile[] = "gorvan.cnf";

struct ConfigRecord {
  static constexpr int kDataDirLength = 40;
  static constexpr char kNoPrinter[] = "NONE ";
  static constexpr float kLargestIronOption = 3.9999F;

  std::string dataDir{};
  std::string printerPortName = "LPT1:";  // five characters
  bool anhydrousOption = false;
  // 0 leaves the iron alone, 1 puts all of it into FeO, 2 into Fe2O3, and 3 + r splits it so that
  // FeO / (FeO + Fe2O3) = r.
  float ironOption = 0;

  // The port for listings, 1 to 3; nothing when no printer is connected.
  std::optional<int> PrinterPort() const;

  // "Y" or "N", as the screens and the file have it.
  std::string AnhydrousLetter() const { return anhydrousOption ? "Y" : "N"; }
};

std::string EncodeConfig(const ConfigRecord& config);

// Nothing when the record is short or its iron option is no option.
std::optional<ConfigRecord> DecodeConfig(std::string_view bytes);

// Nothing when the file is missing, unreadable or damaged.
std::optional<ConfigRecord> LoadConfig(const std::string& homeDir);

}  // namespace gorvan
