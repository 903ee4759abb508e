#include "launcher/text_table.h"

#include <algorithm>
#include <span>
#include <unordered_map>

#include "console/number_text.h"
#include "console/text.h"
#include "core/data_file.h"
#include "core/recalculation.h"

namespace gorvan::launcher {
namespace {

// So many blanks, beyond the one that ends a field, stand for an empty field.
constexpr std::size_t kEmptyFieldGap = 9;
constexpr std::string_view kEmptyField = "No Data";

struct PrnLine {
  bool isHeader;
  std::vector<std::string_view> fields{};
};

PrnLine SplitPrnLine(std::string_view text, bool isFirstLine) {
  PrnLine line{isFirstLine};
  for (std::size_t gap; (gap = text.find_first_not_of(' ')) != std::string_view::npos;) {
    const std::string_view field = text.substr(gap, text.find(' ', gap) - gap);
    if (line.fields.empty() && Upper(field).find("SAMPLE") != std::string::npos) line.isHeader = true;
    if (gap >= kEmptyFieldGap && !line.isHeader) line.fields.push_back(kEmptyField);
    line.fields.push_back(field);
    text.remove_prefix(std::min(gap + field.size() + 1, text.size()));
  }
  return line;
}

// For each variable that a header line names, the index of its field; of two such fields, the later.
using FieldOfVariable = std::unordered_map<int, std::size_t>;

FieldOfVariable MatchColumns(std::span<const std::string_view> titles, const VariableNames& names) {
  FieldOfVariable columns;
  for (std::size_t field = 1; field < titles.size(); ++field) {
    if (const auto variable = FindVariable(names, titles[field])) columns[*variable] = field;
  }
  return columns;
}

void FillInFromOxides(Analysis& a) {
  if (a[var::Ti] == kFromOxide) a[var::Ti] = a[var::TiO2] * kTiO2ToTi;
  if (a[var::K] == kFromOxide) a[var::K] = a[var::K2O] * kRoundK2OToK;
}

}  // namespace

DataSet MergeTextTable(ItemReader& reader, const VariableNames& names, DataSet data) {
  std::unordered_map<std::string, int> sampleByName;
  for (int i = 0; i < data.sampleCount(); ++i) sampleByName.emplace(data.sampleHeaders[i].name, i);
  const auto valuesOf = [&](const std::string& name) -> Analysis& {
    const auto [entry, isNew] = sampleByName.try_emplace(name, data.sampleCount());
    if (!isNew) return data.analysisValues[entry->second];
    if (data.sampleCount() == kMaxSamples) reader.Fail(kTooManySamples);
    data.sampleHeaders.push_back({.name = name, .symbol = kLastSymbol, .colour = kLastColour});
    return data.analysisValues.emplace_back();
  };

  std::optional<FieldOfVariable> columns;
  while (!reader.OutOfLines()) {
    const std::string text = TrimRight(reader.Line());
    if (text.empty()) continue;
    const auto [isHeader, fields] = SplitPrnLine(text, !columns);
    if (isHeader) {
      columns = MatchColumns(fields, names);
    } else if (!columns->empty()) {
      Analysis& values = valuesOf(HeaderText(fields.front()));
      for (const auto& [variable, field] : *columns)
        values[variable] = field < fields.size() ? LeadingNumber(fields[field]) : 0;
    }
  }
  std::ranges::for_each(data.analysisValues, FillInFromOxides);
  return data;
}

}  // namespace gorvan::launcher
