#include "models/coefficient_files.h"

#include <algorithm>
#include <ostream>

#include "console/number_text.h"

namespace gorvan::models {
namespace {

std::vector<std::string> ReadNames(ItemReader& reader, int most) {
  std::vector<std::string> names(reader.Integer(1, most));
  for (std::string& name : names) name = reader.Text();
  return names;
}

std::vector<float> ReadNumbers(ItemReader& reader, int count) {
  std::vector<float> numbers(count);
  for (float& number : numbers) number = reader.StrictNumber();
  return numbers;
}

CoefficientTable ReadCoefficients(ItemReader& reader) {
  CoefficientTable table;
  table.elementNames = ReadNames(reader, kMostElements);
  table.mineralNames = ReadNames(reader, kMostMinerals);
  table.kdTable.resize(table.mineralNames.size());
  for (std::vector<float>& coefficients : table.kdTable)
    coefficients = ReadNumbers(reader, table.elementCount());
  return table;
}

// In the file the entries count from 1, and zeros fill the list up to the size of the table.
std::vector<int> ReadUsedList(ItemReader& reader, int tableSize) {
  const int count = reader.Integer(0, tableSize);
  std::vector<int> used;
  while (std::ssize(used) < count) {
    const int entry = reader.Integer(1, tableSize);
    if (std::ranges::count(used, entry - 1) > 0) reader.Fail(std::to_string(entry) + " is chosen twice.");
    used.push_back(entry - 1);
  }
  for (int filler = count; filler < tableSize; ++filler) reader.Integer(0, tableSize);
  return used;
}

template <typename Number>
void WriteNumbers(std::ostream& out, const std::vector<Number>& numbers) {
  for (std::size_t i = 0; i < numbers.size(); ++i)
    out << (i > 0 ? "," : "") << SpacedShortest(numbers[i]) << ' ';
  out << kLineEnd;
}

void WriteNames(std::ostream& out, const std::vector<std::string>& names) {
  WriteCount(out, names.size());
  for (std::size_t i = 0; i < names.size(); ++i) out << (i > 0 ? ", " : "") << QuotedText(names[i]);
  out << kLineEnd;
}

void WriteUsedList(std::ostream& out, std::vector<int> used, int tableSize) {
  WriteCount(out, used.size());
  for (int& entry : used) ++entry;
  used.resize(tableSize);
  WriteNumbers(out, used);
}

}  // namespace

CoefficientTable ReadKdFile(ItemReader& reader) {
  CoefficientTable table = ReadCoefficients(reader);
  reader.EndFile();
  return table;
}

void WriteKdFile(std::ostream& out, const CoefficientTable& table) {
  WriteNames(out, table.elementNames);
  WriteNames(out, table.mineralNames);
  for (const std::vector<float>& coefficients : table.kdTable) WriteNumbers(out, coefficients);
}

MeltingTables ReadKdParameterFile(ItemReader& reader) {
  MeltingTables tables;
  tables.SetCoefficients(ReadCoefficients(reader));
  tables.usedElements = ReadUsedList(reader, tables.elementCount());
  tables.usedMinerals = ReadUsedList(reader, tables.mineralCount());
  tables.sourceFractions = ReadNumbers(reader, tables.mineralCount());
  tables.liquidFractions = ReadNumbers(reader, tables.mineralCount());
  tables.initialConcentrations = ReadNumbers(reader, tables.elementCount());
  reader.EndFile();
  return tables;
}

void WriteKdParameterFile(std::ostream& out, const MeltingTables& tables) {
  WriteKdFile(out, tables);
  WriteUsedList(out, tables.usedElements, tables.elementCount());
  WriteUsedList(out, tables.usedMinerals, tables.mineralCount());
  WriteNumbers(out, tables.sourceFractions);
  WriteNumbers(out, tables.liquidFractions);
  WriteNumbers(out, tables.initialConcentrations);
}

}  // namespace gorvan::models
