/*
 * Reads and writes coefficient tables, and the parameter sets that begin with one, as a plain
 * sequence of items. Counts come before what they count, and the element and mineral counts of the
 * table fix how many numbers follow. Readers check each value as it arrives and report a bad one
 * by the name of its element or mineral. Readers and writers go through the items in the same
 * order, so a change to one side needs the same change in the other.
 */
#include "models/coefficient_files.h"

#include <algorithm>
#include <functional>
#include <ostream>

#include "console/number_text.h"

namespace gorvan::models {
namespace {

// At least one name is required, so a table without elements or minerals cannot be read.
std::vector<std::string> ReadNames(ItemReader& reader, int most) {
  std::vector<std::string> names(reader.Integer(1, most));
  for (std::string& name : names) name = reader.Text();
  return names;
}

// A value that no rock can have is refused as damage, named after what it stands for.
struct Quantity {
  bool (*possible)(float);
  const char* rule;
};

constexpr Quantity kAmount{IsAmount, " must not be below 0."};
constexpr Quantity kFraction{IsFraction, " must lie between 0 and 1."};

// `nameOf` is called only for a value that is refused, with its place in the list.
std::vector<float> ReadValues(ItemReader& reader, const Quantity& quantity,
                              const std::function<std::string(int)>& nameOf, int count) {
  std::vector<float> values(count);
  for (int i = 0; i < count; ++i) {
    values[i] = reader.StrictNumber();
    if (!quantity.possible(values[i])) reader.Fail(nameOf(i) + quantity.rule);
  }
  return values;
}

// The names come first because their counts size the rest: 3 elements and 2 minerals are followed
// by 2 runs of 3 numbers, one run for each mineral.
CoefficientTable ReadCoefficients(ItemReader& reader) {
  CoefficientTable table;
  table.elementNames = ReadNames(reader, kMostElements);
  table.mineralNames = ReadNames(reader, kMostMinerals);
  for (const std::string& mineral : table.mineralNames) {
    table.kdTable.push_back(ReadValues(
        reader, kAmount,
        [&](int element) { return "The coefficient of " + table.elementNames[element] + " in " + mineral; },
        table.elementCount()));
  }
  return table;
}

// In the file the entries count from 1, and zeros fill the list up to the size of the table.
std::vector<int> ReadUsedList(ItemReader& reader, int tableSize) {
  // With a table of 5, the items 2, 1, 3, 0, 0, 0 give the entries 0 and 2.
  const int count = reader.Integer(0, tableSize);
  std::vector<int> used;
  while (std::ssize(used) < count) {
    const int entry = reader.Integer(1, tableSize);
    if (std::ranges::count(used, entry - 1) > 0) reader.Fail(std::to_string(entry) + " is chosen twice.");
    used.push_back(entry - 1);
  }
  // The filler is not used but has to be read, or the next list would start in the middle of this
  // one.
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

// Works on its own copy: the count is written before the list is padded, the entries are raised to
// count from 1, and resize adds the zeros.
void WriteUsedList(std::ostream& out, std::vector<int> used, int tableSize) {
  WriteCount(out, used.size());
  for (int& entry : used) ++entry;
  used.resize(tableSize);
  WriteNumbers(out, used);
}

}  // namespace

// The end of the file is checked here and not in ReadCoefficients, since in a parameter file more
// items follow the table.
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
  // Has to come first, as the counts of `tables` bound the lists below.
  tables.SetCoefficients(ReadCoefficients(reader));
  tables.usedElements = ReadUsedList(reader, tables.elementCount());
  tables.usedMinerals = ReadUsedList(reader, tables.mineralCount());
  const auto ofMineral = [&](std::string share) {
    // `share` is copied because the outer call is over by the time ReadValues uses the function.
    return [&, share](int mineral) { return share + tables.mineralNames[mineral]; };
  };
  tables.sourceFractions =
      ReadValues(reader, kFraction, ofMineral("The share in the source of "), tables.mineralCount());
  tables.liquidFractions =
      ReadValues(reader, kFraction, ofMineral("The share in the liquid of "), tables.mineralCount());
  tables.initialConcentrations = ReadValues(
      reader, kAmount, [&](int element) { return "The concentration of " + tables.elementNames[element]; },
      tables.elementCount());
  reader.EndFile();
  return tables;
}

// The residual concentrations are not stored.
void WriteKdParameterFile(std::ostream& out, const MeltingTables& tables) {
  WriteKdFile(out, tables);
  WriteUsedList(out, tables.usedElements, tables.elementCount());
  WriteUsedList(out, tables.usedMinerals, tables.mineralCount());
  WriteNumbers(out, tables.sourceFractions);
  WriteNumbers(out, tables.liquidFractions);
  WriteNumbers(out, tables.initialConcentrations);
}

}  // namespace gorvan::models
