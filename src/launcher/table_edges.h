// Where the columns of a text table meet. Every title lies within its column, so each edge lies between two
// titles, and the rows vote on its place.
#pragma once

#include <span>
#include <vector>

#include "launcher/table_line.h"
#include "launcher/table_titles.h"

namespace gorvan::launcher {

enum class Side { Left, Right };

struct Edge {
  int at;
  bool certain;  // enough to part two cells that touch there
};

// The right edge of each title's column, if the numbers are set to this side.
std::vector<Edge> FindEdges(std::span<const Title> titles, std::span<const TableLine> rows, Side numbers);

}  // namespace gorvan::launcher
