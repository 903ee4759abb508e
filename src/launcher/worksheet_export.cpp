/*
 * Writes the loaded samples through a Wk1Writer as one row of titles and a row for each sample
 * below it. PresentVariables first settles which variables get a column, and WriteTitles and
 * WriteRow both go by that list. The two must also put the fixed columns in the same order and
 * test the same anhydrous option, or values would stand under the wrong titles.
 */
#include "launcher/worksheet_export.h"

#include <algorithm>

#include "console/text.h"
#include "launcher/wk1_file.h"

namespace gorvan::launcher {
namespace {

constexpr int kTextWidth = SampleHeader::kTextLength;
constexpr int kMarkerWidth = 6;
constexpr int kRatioWidth = 15;
constexpr int kValueWidth = 9;

// A negative concentration is a note, such as "below detection"; a negative delta or epsilon is a result.
std::vector<int> PresentVariables(const DataSet& data) {
  // Variables are tried in ascending order, which becomes the order of their columns. One sample
  // with a value is enough for a column, and the others then get a cell there too, even for 0.
  std::vector<int> present;
  for (int variable = 1; variable <= kVariableCount; ++variable) {
    const auto hasIt = [variable](const Analysis& a) {
      return a[variable] > 0 || (variable >= var::dD && a[variable] < 0);
    };
    if (std::ranges::any_of(data.analysisValues, hasIt)) present.push_back(variable);
  }
  return present;
}

void WriteTitles(Wk1Writer& writer, const SharedData& shared, const std::vector<int>& variables) {
  int column = 0;
  const auto write = [&](std::string_view title, int width, Wk1Alignment alignment = Wk1Alignment::Right) {
    writer.WriteWk1Label({0, column++, width}, alignment, title);
  };
  // "Sample Name" holds the word SAMPLE, by which ReadWorksheet finds the row of titles.
  for (const char* title : {"Sample Name", "Locality 1", "Locality 2", "Rock Type"})
    write(title, kTextWidth, Wk1Alignment::Left);
  write("Symbol", kMarkerWidth);
  write("Colour", kMarkerWidth);
  if (shared.config.anhydrousOption) write("Anhydrous Ratio", kRatioWidth);
  write("Mg Number", kValueWidth);
  for (const int variable : variables) write(TrimRight(shared.variableNames[variable]), kValueWidth);
}

void WriteRow(Wk1Writer& writer, const SharedData& shared, const std::vector<int>& variables, int sample) {
  const SampleHeader& header = shared.data.sampleHeaders[sample];
  int column = 0;
  // Row 0 holds the titles, so sample 0 goes to row 1. Each call moves on one column: without the
  // anhydrous ratio the Mg number falls in column 6 and the first variable in 7, with it in 7 and
  // 8.
  const auto next = [&](int width) { return Wk1Place{sample + 1, column++, width}; };
  for (const std::string* text : {&header.name, &header.locality1, &header.locality2, &header.rockType})
    writer.WriteWk1Label(next(kTextWidth), Wk1Alignment::Left, Fit(*text, kTextWidth));
  writer.WriteWk1Integer(next(kMarkerWidth), header.symbol);
  writer.WriteWk1Integer(next(kMarkerWidth), header.colour);
  if (shared.config.anhydrousOption) writer.WriteWk1Number(next(kRatioWidth), 4, header.anhydrousCoeff);
  writer.WriteWk1Number(next(kValueWidth), 2, header.mgNumber);
  const Analysis& values = shared.data.analysisValues[sample];
  for (const int variable : variables)
    writer.WriteWk1Number(next(kValueWidth), shared.decimalPlaces[variable], values[variable]);
}

}  // namespace

void WriteWorksheet(std::ostream& out, const SharedData& shared, const SampleProgress& progress) {
  const std::vector<int> variables = PresentVariables(shared.data);
  Wk1Writer writer(out);
  WriteTitles(writer, shared, variables);
  for (int sample = 0; sample < shared.data.sampleCount(); ++sample) {
    if (progress) progress(sample + 1, shared.data.sampleHeaders[sample]);
    WriteRow(writer, shared, variables, sample);
  }
  writer.Finish();
}

}  // namespace gorvan::launcher
