/*
 * Writes and reads tables in which four columns describe the sample and the others hold numbers.
 * The writer is called once for the heading and then once for each sample, and the caller must
 * keep to the row count it announced. The reader classes each column by its name, and ReadRow
 * follows that list, so a file may have its columns in any order.
 */
#include "core/data/column_file.h"

#include <cmath>
#include <ostream>

#include "console/number_text.h"
#include "console/rounding.h"
#include "console/text.h"
#include "core/data/data_file.h"

namespace gorvan {
namespace {

constexpr int kMostColumns = 32767;
const ListingMask kValueMask(",###.##");
const ListingMask kTenValues(",###.##,###.##,###.##,###.##,###.##,###.##,###.##,###.##,###.##,###.##");

enum class Kind { Name, RockType, Symbol, Colour, Value };

Kind KindOf(std::string_view columnName) {
  const std::string name = Upper(TrimBoth(columnName));
  if (name == "SAMPLE" || name == "SAMPLENAME" || name == "SAMPLE NAME") return Kind::Name;
  if (name == "ROCKTYPE" || name == "ROCK TYPE" || name == "TYPE" || name == "DESCRIPTION")
    return Kind::RockType;
  if (name == "SYMBOL") return Kind::Symbol;
  // A name that is not recognised makes a value column, so a misspelt "Symbol" is read as numbers.
  return name == "COLOUR" || name == "COLOR" ? Kind::Colour : Kind::Value;
}

// A value that was too large for its mask stands whole behind a "%".
float ValueOf(std::string_view item, const ItemReader& reader) {
  // "%12345.67" is read as 12345.67; an item that is no number becomes NaN.
  return reader.DataNumber(item.substr(item.starts_with('%') ? 1 : 0), NAN);
}

void ReadRow(ItemReader& reader, const std::vector<Kind>& kinds, ColumnTable& table) {
  const int firstLine = reader.BeginRecord();
  SampleHeader& header = table.headers.emplace_back();
  auto column = table.values.begin();
  // The loop must go by reference, since the last column is recognised by its address; a copy
  // would never match.
  for (const Kind& kind : kinds) {
    const std::string item = reader.Text(&kind == &kinds.back() ? ItemReader::Place::LastOfRecord
                                                                : ItemReader::Place::InsideRecord);
    switch (kind) {
      case Kind::Name: header.name = HeaderText(item); break;
      case Kind::RockType: header.rockType = HeaderText(item); break;
      case Kind::Symbol: header.symbol = Nearest(LeadingNumber(item)); break;
      case Kind::Colour: header.colour = Nearest(LeadingNumber(item)); break;
      // The iterator steps on at value columns only, which keeps it level with valueNames, and
      // each sample adds one number to every value column.
      case Kind::Value: (column++)->push_back(ValueOf(item, reader)); break;
    }
  }
  reader.EndRecord(firstLine);
  // Also serves a file without a symbol column, where the symbol is still 0.
  if (header.symbol < 1 || header.symbol > kLastSymbol) header.symbol = 1;
  RepairSymbolAndColour(header);
}

}  // namespace

void WriteColumnHeading(std::ostream& out, int rowCount, std::span<const std::string> valueNames) {
  // The 4 stands for the fixed columns: with 3 value names and 12 rows the line is "12,7".
  out << rowCount << ',' << valueNames.size() + 4 << kLineEnd << R"("Sample","RockType", "Symbol","Colour")";
  for (const std::string& name : valueNames) out << ',' << QuotedText(name);
  out << kLineEnd;
}

void WriteColumnRow(std::ostream& out, const SampleHeader& header, std::span<const float> values) {
  std::string row;
  // Two texts of 20 + 4 characters, 6 for the symbol and colour, and 7 for each value: 124 for ten
  // values. A value too large for its mask only makes the string grow.
  row.reserve(2 * (SampleHeader::kTextLength + StringLength(R"("", )")) + StringLength("##, ##") +
              values.size() * StringLength(",###.##"));
  AppendQuotedText(row, Fit(header.name, SampleHeader::kTextLength));
  row.append(", ");
  AppendQuotedText(row, Fit(header.rockType, SampleHeader::kTextLength));
  row.append(", ")
      .append(FormatNumber(header.symbol, "##"))
      .append(", ")
      .append(FormatNumber(header.colour, "##"));
  // Ten values go through one mask at a time and the rest singly: 23 values take two long steps
  // and three short ones.
  for (; values.size() >= 10; values = values.subspan(10)) {
    kTenValues.AppendTo(row, {values[0], values[1], values[2], values[3], values[4], values[5], values[6],
                              values[7], values[8], values[9]});
  }
  for (const float value : values) kValueMask.AppendTo(row, {value});
  out << row << kLineEnd;
}

ColumnTable ReadColumnFile(ItemReader& reader) {
  ColumnTable table;
  if (reader.AtEnd()) return table;
  const int rowCount = reader.Integer(0, kMaxSamples);
  // At least one column is demanded, so kinds.back() in ReadRow is valid.
  std::vector<Kind> kinds(reader.Integer(1, kMostColumns));
  reader.SkipRestOfLine();
  for (Kind& kind : kinds) {
    const std::string name = reader.Text();
    kind = KindOf(name);
    if (kind == Kind::Value) table.valueNames.push_back(name);
  }
  // The lists must exist before the first row, because ReadRow steps through them without adding
  // any.
  table.values.resize(table.valueNames.size());
  for (int row = 0; row < rowCount; ++row) ReadRow(reader, kinds, table);
  if (!reader.AtEnd()) reader.Fail("The file holds more than its first line announces.");
  return table;
}

}  // namespace gorvan
