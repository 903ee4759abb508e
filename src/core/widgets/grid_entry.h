#pragma once

#include <string_view>

namespace gorvan {

// Whether a character may be added to the number that is being typed into the cell of a grid. The entry has
// no length of its own: a number is judged whole, and never by the part of it that fits a line.
inline bool ExtendsGridEntry(char c) {
  constexpr std::string_view kCharacters = "0123456789-+,.";
  return kCharacters.find(c) != std::string_view::npos;
}

}  // namespace gorvan
