/*
 * Turns rows of laboratory output into samples, led by a list of column names. The first line of
 * the output gives the format file, whose names are matched once to destinations that then serve
 * for every row. The reader must stand behind that first line before the rows are read. Damaged or
 * oversized numbers leave their variable as it was and are counted in the notes that travel with
 * the samples.
 */
#include "core/data/format_import.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "console/dos.h"
#include "console/number_text.h"
#include "console/rounding.h"
#include "console/text.h"
#include "core/data/data_file.h"

namespace gorvan {
namespace {

constexpr int kMostColumns = 1000;
constexpr char kTooLarge[] = "Lines with a number too large for its variable, left not determined";

// Where the values of a column go.
struct Destination {
  int variable;
  float factor = 1;
  bool adds = false;
};

// The conversions are tried before the variable names. A column that matches neither yields
// nothing, and its items are read but not used.
std::optional<Destination> DestinationOf(std::string_view column, const VariableNames& names) {
  struct Conversion {
    std::string_view column;
    Destination destination;
  };
  // Weight percent of the oxide to ppm of the element; the two kinds of water add up.
  static constexpr Conversion kConversions[] = {
      {"Cr2O3", {var::Cr, 6842.5F}}, {"NiO", {var::Ni, 7857.8F}}, {"BaO", {var::Ba, 8956.7F}},
      {"CoO", {var::Co, 7865}},      {"ZrO2", {var::Zr, 7403}},   {"H2O-", {var::H2O, 1, true}},
      {"H2O+", {var::H2O, 1, true}},
  };
  for (const Conversion& conversion : kConversions) {
    if (SameName(column, conversion.column)) return conversion.destination;
  }
  if (const auto variable = FindVariable(names, column)) return Destination{*variable};
  return std::nullopt;
}

SampleHeader ReadLeadingItems(ItemReader& reader) {
  SampleHeader header;
  header.rockType = SpacedShortest(Nearest(reader.Number()));
  // The two unused items have to be read as well, to keep the reader in step with the row.
  reader.Number();
  header.symbol = header.colour = Nearest(reader.Number());
  reader.Number();
  header.name = HeaderText(reader.Text());
  RepairSymbolAndColour(header);
  return header;
}

}  // namespace

std::vector<std::string> ReadFormatColumns(ItemReader& reader) {
  std::vector<std::string> columns(reader.Integer(0, kMostColumns));
  for (std::string& column : columns) column = reader.Text();
  reader.EndFile();
  return columns;
}

Import ReadFormattedRows(ItemReader& reader, const std::vector<std::string>& columns,
                         const VariableNames& names) {
  std::vector<std::optional<Destination>> destinations;
  for (const std::string& column : columns) destinations.push_back(DestinationOf(column, names));

  Import import;
  DataSet& data = import.data;
  while (!reader.AtEnd()) {
    if (reader.SkipEmptyItems()) continue;
    const int firstLine = reader.BeginRecord();
    // Tested before the sample is added, so a file with exactly kMaxSamples rows is still
    // accepted.
    if (data.sampleCount() == kMaxSamples) reader.Fail(kTooManySamples);
    data.sampleHeaders.push_back(ReadLeadingItems(reader));
    // Header and values are added in the same pass, which keeps both vectors equally long and
    // their indices paired.
    Analysis& values = data.analysisValues.emplace_back();
    for (const auto& to : destinations) {
      const bool last = &to == &destinations.back();
      const std::string item =
          reader.Text(last ? ItemReader::Place::LastOfRecord : ItemReader::Place::InsideRecord);
      // Items of a column without a destination are never parsed, so a damaged number there brings
      // no note.
      const float value = to ? import.notes.ValueOf(item, reader.lineNumber()).value_or(0) : 0;
      // Of two columns for one variable (Cr and Cr2O3), the empty one must not wipe out the other.
      if (value == 0) continue;
      // A Cr2O3 of 0.1 is stored as 684.25 for Cr. An H2O- of 0.5 and an H2O+ of 1.5 add up to 2,
      // while for other columns a later value replaces the earlier one.
      const float stored = value * to->factor + (to->adds ? values[to->variable] : 0);
      if (std::isfinite(stored)) {
        values[to->variable] = stored;
      } else {
        import.notes.Count(kTooLarge, reader.lineNumber());
      }
    }
    reader.EndRecord(firstLine);
  }
  return import;
}

Import ImportFmtDataFile(const SharedData& shared, const std::string& path) {
  ItemReader reader(path);
  const std::string formatName = TrimBoth(reader.Text());
  reader.SkipRestOfLine();
  if (formatName.ends_with(';')) reader.Fail(kSemicolons);
  // The name is put directly behind the home directory, so a path in it would lead elsewhere. For
  // the same reason `homeDir` must end with its separator.
  if (!ValidFileName(formatName) || formatName.find_first_of("\\:") != std::string::npos) {
    reader.Fail("The format file must be named without a drive or directory.");
  }
  const std::string formatPath = shared.homeDir + formatName;
  ItemReader format(formatPath);
  Import import = ReadFormattedRows(reader, ReadFormatColumns(format), shared.variableNames);
  const auto& values = import.data.analysisValues;
  // Samples that are all zero mean that no column brought a value, most likely for its name. A
  // file without rows passes as an empty import.
  if (!values.empty() && std::ranges::all_of(values, [](const Analysis& a) { return a == Analysis{}; })) {
    throw FileError(
        path, "No variable got a value from " + formatPath +
                  ". Its columns must be named as the variables are, such as SiO2 or Zr, without units.");
  }
  return import;
}

}  // namespace gorvan
