// The columns of a text table that lines up. A spreadsheet puts nothing between its cells, so that a number
// touches the text in the next one ("49.5n.d."): rows are cut at the edges of the columns, not at blanks.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "launcher/table_line.h"
#include "launcher/table_titles.h"

namespace gorvan::launcher {

// What a row has under each title.
using Cells = std::vector<Span>;

// The cells of each row; nothing for a row that does not keep to the columns, or whose reading would be a
// guess.
std::vector<std::optional<Cells>> CutIntoColumns(std::span<const Title> titles,
                                                 std::span<const TableLine> rows);

}  // namespace gorvan::launcher
