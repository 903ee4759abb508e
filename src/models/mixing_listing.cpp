/*
 * Turns a mixing model into lines of text and leaves the output to the caller. MixingListing puts
 * together the input, the ratio r and the table; the table's rows and dashes can also be had
 * alone, as for showing them on the screen. The mixtures are worked out on each call, so the lines
 * follow the present state of the model. Quantities that are not shown are left out throughout.
 */
#include "models/mixing_listing.h"

#include <algorithm>

#include "console/number_text.h"
#include "console/text.h"

namespace gorvan::models {
namespace {

constexpr int kInputColumnWidth = 20;
// A blank, the 13 places of ValueText's picture and two more blanks make 16, so a change to one of
// these needs a change to the others.
constexpr int kTableColumnWidth = 16;

std::string ValueText(double value) { return ListingNumber(value, "######.######"); }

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

std::vector<std::string> MixingTableRows(const MixingModel& model) {
  std::vector<std::string> rows;
  for (const Mixture& mixture : Mixtures(model, model.stepCount)) {
    std::string& row = rows.emplace_back(' ' + ListingNumber(mixture.z, "###.###") + "  ");
    for (std::size_t k = 0; k < mixture.values.size(); ++k) {
      // The values are indexed like Quantities(), hidden ones included, so k must go on counting
      // past those that are left out.
      if (model.Quantities()[k]->Shown()) row += ' ' + ValueText(mixture.values[k]) + "  ";
    }
  }
  return rows;
}

std::string MixingTableRule(const MixingModel& model) {
  // Three shown quantities give 48 dashes; MixingListing puts ten more in front for the Z column.
  return std::string(kTableColumnWidth * std::ranges::count_if(model.Quantities(), &MixedQuantity::Shown),
                     '-');
}

std::vector<std::string> MixingListing(const MixingModel& model) {
  std::string heading = "    Z    ";
  for (const MixedQuantity* quantity : model.Quantities()) {
    if (quantity->Shown()) heading += PadLeft(quantity->name, kTableColumnWidth);
  }
  std::vector<std::string> lines = InputLines(model);
  lines.insert(lines.end(), {"", " r = " + ListingNumber(model.RatioR(), "####.#####"), "", heading,
                             "----------" + MixingTableRule(model)});
  for (std::string& row : MixingTableRows(model)) lines.push_back(std::move(row));
  lines.emplace_back("\f");
  return lines;
}

}  // namespace gorvan::models
