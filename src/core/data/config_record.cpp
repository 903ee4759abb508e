/*
 * Converts the configuration to and from a record of 51 bytes, and on reading accepts only an iron
 * option within its range.
 */
#include "core/data/config_record.h"

#include <bit>
#include <cstdint>

#include "console/files.h"
#include "console/text.h"

namespace gorvan {
namespace {

// The directory fills bytes 0 to 39, the port 40 to 44, a NUL 45, the letter 46 and the iron
// option 47 to 50. EncodeConfig appends in this order without using these offsets, so both must
// change together.
constexpr std::size_t kPortAt = 40, kPortLength = 5, kAnhydrousAt = 46, kIronAt = 47, kRecordLength = 51;

}  // namespace

std::optional<int> ConfigRecord::PrinterPort() const {
  for (const int port : {1, 2, 3}) {
    if (printerPortName == PrinterName(port)) return port;
  }
  return std::nullopt;
}

std::string EncodeConfig(const ConfigRecord& config) {
  std::string bytes = Fit(config.dataDir, ConfigRecord::kDataDirLength) +
                      Fit(config.printerPortName, kPortLength) + '\0' + config.AnhydrousLetter();
  const auto iron = std::bit_cast<std::uint32_t>(config.ironOption);
  // The low byte goes first: 1.0F is stored as 00 00 80 3F.
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(iron >> shift);
  return bytes;
}

std::optional<ConfigRecord> DecodeConfig(std::string_view bytes) {
  if (bytes.size() < kRecordLength) return std::nullopt;
  std::uint32_t iron = 0;
  for (std::size_t at = kRecordLength; at > kIronAt; --at)
    iron = iron << 8 | static_cast<unsigned char>(bytes[at - 1]);

  ConfigRecord config{.dataDir = TrimBoth(bytes.substr(0, ConfigRecord::kDataDirLength)),
                      .anhydrousOption = bytes[kAnhydrousAt] == 'Y',
                      .ironOption = std::bit_cast<float>(iron)};
  // Written as a negated range so that NaN, which fails every comparison, is refused too.
  if (!(config.ironOption >= 0 && config.ironOption <= ConfigRecord::kLargestIronOption)) return std::nullopt;
  // A port field of NULs keeps the default name; other unknown names become kNoPrinter below.
  if (const auto port = bytes.substr(kPortAt, kPortLength); port != std::string(kPortLength, '\0'))
    config.printerPortName = port;
  if (!config.PrinterPort()) config.printerPortName = ConfigRecord::kNoPrinter;
  return config;
}

std::optional<ConfigRecord> LoadConfig(const std::string& homeDir) {
  try {
    // The names are joined as they stand, so homeDir must end with its separator.
    return DecodeConfig(ReadWholeFile(homeDir + kConfigFile));
  } catch (const FileError&) {
    return std::nullopt;
  }
}

}  // namespace gorvan
