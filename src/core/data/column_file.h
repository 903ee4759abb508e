// The column file, in which the norm programs hand their results to GVCV and to other software: a line with
// the numbers of rows and columns, a line of column names, and a row for each sample.
#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <vector>

#include "console/item_reader.h"
#include "core/data/analysis.h"

namespace gorvan {

// `valueNames` are the columns after Sample, RockType, Symbol and Colour.
void WriteColumnHeading(std::ostream& out, int rowCount, std::span<const std::string> valueNames);
void WriteColumnRow(std::ostream& out, const SampleHeader& header, std::span<const float> values);

struct ColumnTable {
  std::vector<SampleHeader> headers;  // ready for plotting
  std::vector<std::string> valueNames;
  std::vector<std::vector<float>> values;  // by value column, then by sample; NaN for what is no number
};

// No samples when the file is empty. Throws FileError when it holds fewer or more items than it announces.
ColumnTable ReadColumnFile(ItemReader& reader);

}  // namespace gorvan
