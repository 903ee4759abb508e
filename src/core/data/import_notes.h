// What an import has to tell before its samples are stored.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/analysis.h"

namespace gorvan {

class ImportNotes {
 public:
  // Counts a line among those of a kind, which is named in the plural: "Lines that hold a tab".
  void Count(std::string_view kind, int line);

  // Names one more thing of a kind, which the box lists: "Columns left out: FeOT, Sr87/Sr86".
  void Name(std::string_view kind, std::string_view item);

  // The number that a field is. Nothing for a text such as "n.d." or "<0.5"; nothing, and a note, for what is
  // meant as a number and cannot be read as one: "49,3", "1,250", "5O.21", "###".
  std::optional<float> ValueOf(std::string_view field, int line);

  bool empty() const { return tallies_.empty(); }

  // For a box: the file's name, and for each kind how many lines there are and which is the first.
  std::vector<std::string> Text(const std::string& fileName, const std::string& line = "line") const;

 private:
  struct Tally {
    std::string kind;
    int count, firstLine, lastLine;
    std::vector<std::string> items{};
  };
  std::vector<Tally> tallies_;
};

struct Import {
  DataSet data;
  ImportNotes notes{};
};

}  // namespace gorvan
