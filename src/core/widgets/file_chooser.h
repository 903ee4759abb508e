// The one dialogue in which files are chosen. Both calls return the file's full name, or nothing when the
// user cancels. The extension is given with its dot: ".ROC", or ".*" for every file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/data/shared_data.h"

namespace gorvan {

// What a sample is reckoned to take on the disk.
inline constexpr int kBytesPerSample = 128;

std::optional<std::string> ChooseFileToRead(const SharedData& shared, std::string_view extension,
                                            std::string_view title);

// A new name may be typed, and an existing file is taken only after a question. For samples, the free space
// and the size of the file are shown, and the question says so when it is the file that they come from and it
// has changed since they were read or stored.
std::optional<std::string> ChooseFileToWrite(const SharedData& shared, std::string_view extension,
                                             std::string_view title, const DataSet* samples = nullptr);

}  // namespace gorvan
