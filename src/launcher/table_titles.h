// The titles of a text table: which lines hold them, and where each begins and ends.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/data/shared_data.h"
#include "launcher/table_line.h"

namespace gorvan::launcher {

// The first title of a line is that of the names, and names no variable.
struct Title {
  Span span;
  std::optional<int> variable{};
};

// Whether a line is one of titles rather than a sample, which may well be named "Sample7".
bool HoldsTitles(const TableLine& line, const VariableNames& names);

// Each word as a title.
std::vector<Title> TitlesByWords(const TableLine& header, const VariableNames& names);

// The titles as the rows below them show them to be, if they line up: "Rock Type" is one, and
// "143Nd/144NdZr" is two, of which the first fills its column.
std::vector<Title> TitlesOverColumns(const TableLine& header, std::span<const TableLine> rows,
                                     const VariableNames& names);

// Whether an unknown title may have been meant for a variable that has no column: "Zr (ppm)", "Total FeO",
// "143Nd/144".
bool ResemblesMissingVariable(std::string_view title, std::span<const Title> titles,
                              const VariableNames& names);

}  // namespace gorvan::launcher
