// The check between reading a text table and storing it. However the columns were found, it looks only at
// what a reading would store and where that stands, and accepts it or says what is wrong: every number on a
// line goes to a variable, or into a column that is left out, or is told of; every value stands under its
// own title and under no other; and no variable's cell holds a text.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "launcher/table_columns.h"
#include "launcher/table_line.h"
#include "launcher/table_titles.h"

namespace gorvan::launcher {

// A row taken apart, with the titles that its cells go by.
struct Row {
  const TableLine* line;
  const std::vector<Title>* titles;
  Cells cells;
  bool doubtful = false;  // its fields do not match its titles
};

// What is wrong with the reading of a row: the titles whose cells are at fault, by their place in the row's
// titles.
struct RowFaults {
  std::vector<std::size_t> misplaced{};  // the cell stands between two titles, or under another one
  std::vector<std::size_t> notValues{};  // a variable's cell holds a text
  bool strayNumber = false;              // a number on the line that no cell of a variable takes

  bool empty() const { return misplaced.empty() && notValues.empty() && !strayNumber; }
};

// Whether positions matter: where neither the titles nor the reading keep to columns, the fields of a line
// are only counted.
std::vector<RowFaults> CheckRows(std::span<const Row> rows, bool byPlace, const TableLine& header,
                                 const VariableNames& names);

// Whether a variable's cell holds a value as every reader of analyses reads one: a number, a damaged one
// ("15O", "7.4O", "12-", ".5."), of which the import tells, or a mark such as "n.d.", "<0.5" or "-". Not a
// text, such as "basalt", nor a mark run into the number of another cell: "<0.5 469".
bool HoldsValueOrMark(const TableLine& line, Span cell);

// Two titles that touch may be pieces of one: "87Sr/86S" holds no sulphur, "Sr87/Sr86" no strontium and
// "FeOT" no FeO. Where a variable's title touches a piece that names none, and that piece holds numbers and
// with the first letter of the variable's would begin a variable's name, or the variable's name is short and
// the piece behind it begins with a digit, or the piece behind it has nothing under it but the last digits of
// numbers, the two are one title that names no variable.
void LeaveOutCutTitles(const TableLine& header, std::vector<Title>& titles, std::span<const Row> rows,
                       const VariableNames& names);

// The titles of columns that hold more than text and give no variable a value, "FeOT", "Sr87/Sr86", as the
// rows that show what their columns hold show them, each named by the whole of its title.
std::vector<std::string> LeftOut(const TableLine& header, std::span<const Row> rows,
                                 const std::vector<bool>& shows, const VariableNames& names);

}  // namespace gorvan::launcher
