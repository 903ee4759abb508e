#pragma once

#include <string_view>

namespace gorvan {

// Whether a character may be added to the number that is being typed into the cell of a grid.
inline bool ExtendsGridEntry(std::string_view entry, char c) {
  constexpr std::string_view kCharacters = "0123456789-+,.";
  constexpr std::size_t kLongestEntry = 30;
  return kCharacters.find(c) != std::string_view::npos && entry.size() < kLongestEntry;
}

}  // namespace gorvan
