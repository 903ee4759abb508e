#include "models/mixing_listing.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

#include "console/text.h"

namespace gorvan::models {
namespace {

constexpr int kInputColumnWidth = 20;
constexpr int kTableColumnWidth = 16;

std::string ValueText(double value) { return MixingNumber(value, 13, 6); }

std::vector<std::string> InputLines(const MixingModel& model) {
  const auto column = [](std::string_view text) { return PadRight(text, kInputColumnWidth); };
  const std::string rule(80, '-');
  std::vector<std::string> lines = {
      "Data as input",
      "",
      column("") + column("Endmember 1") + "Endmember 2",
      column("Variable") + column(model.endMemberNames[0]) + column(model.endMemberNames[1]) + "Norm",
      rule,
      ""};
  for (const MixedQuantity* quantity : model.Quantities()) {
    if (!quantity->Shown()) continue;
    std::string& line = lines.emplace_back(quantity->name);
    for (const double value : quantity->values) line += ValueText(value) + Blanks(7);
  }
  lines.insert(lines.end(), {"", rule});
  return lines;
}

}  // namespace

std::string MixingNumber(double value, int width, int decimals) {
  if (!std::isfinite(value)) return PadLeft(std::string(decimals + 2, '-'), width);
  std::ostringstream out;
  out << std::fixed << std::setprecision(decimals) << value;
  return StringLength(out.str()) > width ? '%' + out.str() : PadLeft(out.str(), width);
}

std::vector<std::string> MixingTableRows(const MixingModel& model) {
  std::vector<std::string> rows;
  for (const Mixture& mixture : Mixtures(model, model.stepCount)) {
    std::string& row = rows.emplace_back(' ' + MixingNumber(mixture.z, 7, 3) + "  ");
    for (std::size_t k = 0; k < mixture.values.size(); ++k) {
      if (model.Quantities()[k]->Shown()) row += ' ' + ValueText(mixture.values[k]) + "  ";
    }
  }
  return rows;
}

std::string MixingTableRule(const MixingModel& model) {
  return std::string(kTableColumnWidth * std::ranges::count_if(model.Quantities(), &MixedQuantity::Shown),
                     '-');
}

std::vector<std::string> MixingListing(const MixingModel& model) {
  std::string heading = "    Z    ";
  for (const MixedQuantity* quantity : model.Quantities()) {
    if (quantity->Shown()) heading += PadLeft(quantity->name, kTableColumnWidth);
  }
  std::vector<std::string> lines = InputLines(model);
  lines.insert(lines.end(), {"", " r = " + MixingNumber(model.RatioR(), 10, 5), "", heading,
                             "----------" + MixingTableRule(model)});
  for (std::string& row : MixingTableRows(model)) lines.push_back(std::move(row));
  lines.emplace_back("\f");
  return lines;
}

}  // namespace gorvan::models
