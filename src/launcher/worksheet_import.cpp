#include "launcher/worksheet_import.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "console/number_text.h"
#include "console/rounding.h"
#include "console/text.h"
#include "core/data_file.h"
#include "core/recalculation.h"
#include "launcher/wk1_file.h"

namespace gorvan::launcher {
namespace {

enum class Role { Ignored, Name, Variable, Locality1, Locality2, Symbol, Colour, RockType };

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

Column ColumnTitled(std::string_view title, const VariableNames& names) {
  if (const auto variable = FindVariable(names, title)) return {Role::Variable, *variable};
  if (SameName(title, "EPSILON ND") || SameName(title, "E ND")) return {Role::Variable, var::eNd};
  for (const auto& [text, role] : kTitles) {
    if (SameName(title, text)) return {role};
  }
  return {};
}

const std::string* LabelOf(const Wk1Cell& cell) { return std::get_if<std::string>(&cell.content); }

bool MarksHeader(const Wk1Cell& cell) {
  return LabelOf(cell) && Upper(*LabelOf(cell)).find("SAMPLE") != std::string::npos;
}

// A number keeps all its digits: sample numbers and grid references often have more than seven.
std::string TextOf(const Wk1Cell& cell) {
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

// True when the cell gave the value of a variable.
bool ProcessWk1Cell(const Wk1Cell& cell, Column column, SampleHeader& header, Analysis& values) {
  switch (column.role) {
    case Role::Ignored: break;
    case Role::Name: header.name = TextOf(cell); break;
    case Role::Locality1: header.locality1 = TextOf(cell); break;
    case Role::Locality2: header.locality2 = TextOf(cell); break;
    case Role::RockType: header.rockType = TextOf(cell); break;
    case Role::Symbol: header.symbol = IntegerOf(cell); break;
    case Role::Colour: header.colour = IntegerOf(cell); break;
    case Role::Variable:
      const double* number = std::get_if<double>(&cell.content);
      if (!number || std::abs(*number) > std::numeric_limits<float>::max()) break;
      values[column.variable] = static_cast<float>(*number);
      return true;
  }
  return false;
}

Analysis AsStored(Analysis values, WorksheetLayout layout) {
  for (int variable = 1; variable <= kVariableCount; ++variable) {
    float& value = values[variable];
    if (value == 0) continue;
    const bool major = variable <= var::LOI;
    if (major && layout == WorksheetLayout::Zem) value *= 100;
    value = RoundTo(value, major ? 3 : variable <= var::Ge ? 4 : 7);
  }
  return values;
}

}  // namespace

DataSet ReadWorksheet(std::string_view bytes, const std::string& fileName, const VariableNames& names,
                      WorksheetLayout layout, const ImportProgress& progress) {
  const std::vector<Wk1Cell> cells = ReadWk1Cells(bytes, fileName);
  auto cell = std::ranges::find_if(cells, MarksHeader);
  if (cell == cells.end()) return {};

  const auto inRow = [&](int row) { return cell != cells.end() && cell->row == row; };
  std::array<Column, kLastWk1Column + 1> columns;
  columns[cell->column] = {Role::Name};
  for (const int headerRow = cell++->row; inRow(headerRow); ++cell) {
    if (LabelOf(*cell)) columns[cell->column] = ColumnTitled(*LabelOf(*cell), names);
  }

  DataSet data;
  while (cell != cells.end()) {
    SampleHeader header{.symbol = kLastSymbol, .colour = kLastColour, .anhydrousCoeff = 1};
    Analysis values;
    for (const int row = cell->row; inRow(row); ++cell) {
      if (ProcessWk1Cell(*cell, columns[cell->column], header, values)) progress.onValue();
    }
    if (header.name.empty()) continue;
    if (data.sampleCount() == kMaxSamples) throw FileError(fileName, kTooManySamples);
    progress.onSample(header, values);
    data.sampleHeaders.push_back(std::move(header));
    data.analysisValues.push_back(AsStored(values, layout));
  }
  return data;
}

}  // namespace gorvan::launcher
