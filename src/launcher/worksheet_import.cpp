/*
 * Reads a worksheet into samples, taking the first label that contains SAMPLE as the title of the
 * names. That cell and those to its right in the row give each column a role, and each later row
 * is read by these roles into a Sample. Rows with a name are added to the import, and their faults
 * are counted in its notes by row number. All of this relies on ReadWk1Cells giving the cells
 * sorted by row and then by column.
 */
#include "launcher/worksheet_import.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <span>

#include "console/cell_value.h"
#include "console/number_text.h"
#include "console/rounding.h"
#include "console/text.h"
#include "core/data/data_file.h"
#include "launcher/table_titles.h"
#include "launcher/wk1_file.h"

namespace gorvan::launcher {
namespace {

constexpr char kNumberAsText[] =
    "Rows with a number that is stored as text, or is damaged, left not determined";
constexpr char kBeyondRange[] = "Rows with a number too large or too small to be stored, left not determined";
constexpr char kTwoValues[] = "Rows with two values for one variable, the last one kept";
constexpr char kNoValue[] = "Rows with a name but no value, stored as samples without values";
constexpr char kDoubtfulTitle[] = "Rows with a title that is not quite a variable's name, column left out";

enum class Role { Ignored, Name, Variable, Locality1, Locality2, Symbol, Colour, RockType };

// `variable` has a meaning only with Role::Variable. A column that no title claims keeps the role
// Ignored.
struct Column {
  Role role = Role::Ignored;
  int variable = 0;
};

// The Mg number is not among them: a data file has no place for it.
constexpr std::pair<std::string_view, Role> kTitles[] = {
    {"NORTHING", Role::Locality1}, {"LOCATION", Role::Locality1},   {"LOCALITY 1", Role::Locality1},
    {"LOCALITY", Role::Locality1}, {"AREA", Role::Locality1},       {"LOCATION 1", Role::Locality1},
    {"EASTING", Role::Locality2},  {"LOCALITY 2", Role::Locality2}, {"LOCATION 2", Role::Locality2},
    {"INDEX", Role::Locality2},    {"PLOT SYMBOL", Role::Symbol},   {"SYMBOL", Role::Symbol},
    {"PLOT COLOUR", Role::Colour}, {"COLOUR", Role::Colour},        {"COLOR", Role::Colour},
    {"PLOT COLOR", Role::Colour},  {"ROCK TYPE", Role::RockType},   {"ROCKTYPE", Role::RockType},
    {"TYPE", Role::RockType},      {"DESC", Role::RockType},        {"DESCRIPTION", Role::RockType},
};

// Names of variables come first, so a title that FindVariable knows is never looked up in kTitles.
// No title yields Role::Name; ColumnsTitled gives that to one column only.
Column ColumnTitled(std::string_view title, const VariableNames& names) {
  if (const auto variable = FindVariable(names, title)) return {Role::Variable, *variable};
  if (SameName(title, "EPSILON ND") || SameName(title, "E ND")) return {Role::Variable, var::eNd};
  for (const auto& [text, role] : kTitles) {
    if (SameName(title, text)) return {role};
  }
  return {};
}

// Null for a number. Otherwise it points into the cell and is valid only as long as the cell is.
const std::string* LabelOf(const Wk1Cell& cell) { return std::get_if<std::string>(&cell.content); }

bool MarksHeader(const Wk1Cell& cell) {
  return LabelOf(cell) && Upper(*LabelOf(cell)).find("SAMPLE") != std::string::npos;
}

// A number keeps all its digits: sample numbers and grid references often have more than seven.
std::string TextOf(const Wk1Cell& cell) {
  // The leading zero before the point is dropped: 0.5 becomes ".5" and -0.5 becomes "-.5".
  if (LabelOf(cell)) return HeaderText(*LabelOf(cell));
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.15G", std::get<double>(cell.content));
  std::string text = digits;
  if (text.starts_with("0.") || text.starts_with("-0.")) text.erase(text.find('0'), 1);
  return HeaderText(text);
}

int IntegerOf(const Wk1Cell& cell) {
  return Nearest(LabelOf(cell) ? LeadingNumber(*LabelOf(cell)) : std::get<double>(cell.content));
}

// Where two columns have the same role, the one further right overwrites the other, as the cells
// of a row come from left to right.
void Describe(SampleHeader& header, Role role, const Wk1Cell& cell) {
  switch (role) {
    case Role::Name: header.name = TextOf(cell); break;
    case Role::Locality1: header.locality1 = TextOf(cell); break;
    case Role::Locality2: header.locality2 = TextOf(cell); break;
    case Role::RockType: header.rockType = TextOf(cell); break;
    case Role::Symbol: header.symbol = IntegerOf(cell); break;
    case Role::Colour: header.colour = IntegerOf(cell); break;
    case Role::Variable:
    case Role::Ignored: break;
  }
}

// Rounded while it has all its digits, and not if that would turn it into "not determined". A number that a
// float holds exactly, as every number of a worksheet written from a data file is, has no digits beyond a
// float's to lose: rounded, TiO2 .0045 would come back as .004.
double AsStored(double value, int variable, WorksheetLayout layout) {
  const bool major = variable <= var::LOI;
  // This layout gives the major variables as fractions: .4913 becomes 49.13. It is done before
  // rounding, so that the three decimals apply to the scaled value.
  if (major && layout == WorksheetLayout::Zem) value *= 100;
  if (static_cast<float>(value) == value) return value;
  // Three, four or seven decimals are kept, by the variable's place in the order of variables.
  const double scale = major ? 1e3 : variable <= var::Ge ? 1e4 : 1e7;
  const double rounded = std::round(value * scale) / scale;
  // With three decimals .0004 would round to 0, so it is kept as it is.
  return rounded == 0 ? value : rounded;
}

using Columns = std::array<Column, kLastWk1Column + 1>;
using Row = std::span<const Wk1Cell>;

// The cells with which `cells` begins, as far as they are of one row; they are removed.
Row TakeRow(std::span<const Wk1Cell>& cells) {
  // Works only on cells sorted by row. With no cells left the row would be empty, and callers use
  // its front, so they test for that first.
  const auto end =
      std::ranges::find_if(cells, [&](const Wk1Cell& cell) { return cell.row != cells.front().row; });
  const Row row(cells.begin(), end);
  cells = cells.subspan(row.size());
  return row;
}

// Rows count from 0 in the cells but from 1 in messages.
std::string RowNumber(Row row) { return std::to_string(row.front().row + 1); }

Columns ColumnsTitled(Row titles, const VariableNames& names) {
  Columns columns;
  // The first cell is the one that MarksHeader found. Columns to its left keep the role Ignored,
  // since their titles are not in this span.
  columns[titles.front().column] = {Role::Name};
  for (const Wk1Cell& cell : titles.subspan(1)) {
    // The index stays within the array because ReadWk1Cells leaves out columns beyond
    // kLastWk1Column.
    if (LabelOf(cell)) columns[cell.column] = ColumnTitled(*LabelOf(cell), names);
  }
  return columns;
}

// "SiO2 (wt%)" or "Zr ppm" over numbers, where no column has that variable.
bool HasDoubtfulTitle(Row titles, std::span<const Wk1Cell> below, const Columns& columns,
                      const VariableNames& names) {
  // The variables that already have a column, so that a title resembling one of them raises no
  // doubt.
  std::vector<Title> found;
  for (const Column& column : columns) {
    if (column.role == Role::Variable) found.push_back({.span = {}, .variable = column.variable});
  }
  return std::ranges::any_of(titles.subspan(1), [&](const Wk1Cell& title) {
    const auto overNumber = [&](const Wk1Cell& cell) {
      return cell.column == title.column && !LabelOf(cell);
    };
    return LabelOf(title) && columns[title.column].role == Role::Ignored &&
           ResemblesMissingVariable(*LabelOf(title), found, names) && std::ranges::any_of(below, overNumber);
  });
}

// For a row without values. "nd" is not taken for neodymium, nor a rock type "S" for sulphur.
bool HoldsTitles(Row row, const std::string& nameTitle, const Columns& columns, const VariableNames& names) {
  // One matching label is enough. A label that names no variable falls back to Nd and so counts
  // for as little as "nd" does.
  return std::ranges::any_of(row, [&](const Wk1Cell& cell) {
    const std::string* label = LabelOf(cell);
    const Role role = columns[cell.column].role;
    if (!label) return false;
    if (role == Role::Name) return SameName(*label, nameTitle) || SameName(*label, "SAMPLE");
    return role == Role::Variable && FindVariable(names, *label).value_or(var::Nd) != var::Nd;
  });
}

// `asGiven` holds the worksheet's own numbers, for comparing and for the progress calls;
// `asStored` holds them scaled and rounded, for the data set. In both, 0 stands for no value.
struct Sample {
  SampleHeader header{.symbol = kLastSymbol, .colour = kLastColour, .anhydrousCoeff = 1};
  Analysis asGiven, asStored;
  bool numberAsText = false;
  bool beyondRange = false;
  bool twoValues = false;  // in two columns for one variable
};

Sample ReadRow(Row row, const Columns& columns, WorksheetLayout layout, const ImportProgress& progress) {
  Sample sample;
  for (const Wk1Cell& cell : row) {
    const auto [role, variable] = columns[cell.column];
    if (role != Role::Variable) {
      Describe(sample.header, role, cell);
    } else if (LabelOf(cell)) {
      // A text that ReadCell takes for "not determined" passes without a note; other texts set the
      // flag. Neither gives a value.
      sample.numberAsText |= ReadCell(*LabelOf(cell)).kind != CellValue::Kind::NotDetermined;
    } else {
      const double given = std::get<double>(cell.content), stored = AsStored(given, variable, layout);
      // Tests the double, where the limits of a float still show: 1e39 is too large for one, and
      // 1e-50 would become 0 and pass for "not determined".
      if (!(std::abs(stored) <= std::numeric_limits<float>::max()) ||
          (stored != 0 && static_cast<float>(stored) == 0)) {
        sample.beyondRange = true;
        continue;
      }
      const float before = sample.asGiven[variable];
      // Two columns that agree are no fault: 5 and 5 pass, 5 and 6 set the flag and leave 6.
      sample.twoValues |= before != 0 && before != static_cast<float>(given);
      sample.asGiven[variable] = static_cast<float>(given);
      sample.asStored[variable] = static_cast<float>(stored);
      progress.onValue();
    }
  }
  return sample;
}

}  // namespace

Import ReadWorksheet(std::string_view bytes, const std::string& fileName, const VariableNames& names,
                     WorksheetLayout layout, const ImportProgress& progress) {
  const std::vector<Wk1Cell> allCells = ReadWk1Cells(bytes, fileName);
  // Being sorted, the cells give the topmost such label, and the leftmost in its row. A caption
  // that contains the word is therefore taken for the title too. The span points into `allCells`,
  // which has to outlive it.
  std::span<const Wk1Cell> cells(std::ranges::find_if(allCells, MarksHeader), allCells.end());
  if (cells.empty()) throw FileError(fileName, "No samples stand under a column titled SAMPLE.");
  const Row titles = TakeRow(cells);
  const Columns columns = ColumnsTitled(titles, names);

  Import import;
  DataSet& data = import.data;
  // TakeRow has removed the titles by now, so `cells` holds only what stands below them.
  if (HasDoubtfulTitle(titles, cells, columns, names))
    import.notes.Count(kDoubtfulTitle, titles.front().row + 1);
  while (!cells.empty()) {
    const Row row = TakeRow(cells);
    Sample sample = ReadRow(row, columns, layout, progress);
    // Tested before rows without a name are skipped, so that a second row of titles is found even
    // where its name cell is empty.
    if (sample.asGiven == Analysis{} && HoldsTitles(row, *LabelOf(titles.front()), columns, names)) {
      throw FileError(fileName, "Row " + RowNumber(titles) + " was taken for the titles, but row " +
                                    RowNumber(row) +
                                    " holds titles too. There can be only one such row, and no cell above it "
                                    "may hold the word SAMPLE.");
    }
    // Such a row leaves no note, whatever faults ReadRow found in it.
    if (sample.header.name.empty()) continue;
    if (data.sampleCount() == kMaxSamples) throw FileError(fileName, kTooManySamples);
    if (sample.numberAsText) import.notes.Count(kNumberAsText, row.front().row + 1);
    if (sample.beyondRange) import.notes.Count(kBeyondRange, row.front().row + 1);
    if (sample.twoValues) import.notes.Count(kTwoValues, row.front().row + 1);
    // Only where neither of the other notes already accounts for the missing values.
    if (sample.asGiven == Analysis{} && !sample.numberAsText && !sample.beyondRange)
      import.notes.Count(kNoValue, row.front().row + 1);
    // Must come before the header is moved from. Rows with equal names are not merged here; each
    // adds a sample.
    progress.onSample(sample.header, sample.asGiven);
    data.sampleHeaders.push_back(std::move(sample.header));
    data.analysisValues.push_back(sample.asStored);
  }
  // Also true when no row had a name, so an import without samples ends here as well.
  if (std::ranges::all_of(data.analysisValues, [](const Analysis& values) { return values == Analysis{}; })) {
    throw FileError(fileName,
                    "No variable got a value. Row " + RowNumber(titles) +
                        " was taken for the titles. They must be names of variables, without units, "
                        "and have numbers below them, not texts.");
  }
  return import;
}

}  // namespace gorvan::launcher
