/*
 * Writes the mesonorm of a sample in two layouts: a listing with the oxides beside the minerals,
 * and a row of a column file. Both take their order from Amounts, which has to match
 * kAbbreviations place by place. The last of the fourteen amounts is the sum of the others.
 */
#include "normplots/mesonorm_files.h"

#include <ostream>

#include "console/number_text.h"
#include "console/text.h"
#include "core/data/column_file.h"

namespace gorvan::normplots {
namespace {

constexpr int kAmountCount = 14;

const std::array<std::string, kAmountCount> kAbbreviations = {"Q",  "C",  "Mt", "Cc", "Ab", "Bi", "Hm",
                                                              "Ap", "Or", "Hb", "Il", "R",  "An", "SU3"};

std::array<float, kAmountCount> Amounts(const Mesonorm& n) {
  return {n.quartz,  n.corundum,   n.magnetite,  n.calcite,  n.albite, n.biotite,   n.hematite,
          n.apatite, n.orthoclase, n.hornblende, n.ilmenite, n.water,  n.anorthite, n.Sum()};
}

}  // namespace

void WriteMesonormListing(std::ostream& out, const VariableNames& names, const SampleHeader& header,
                          const Analysis& analysis, const Mesonorm& norm) {
  const auto amounts = Amounts(norm);
  out << Fit(header.name, SampleHeader::kTextLength) << kLineEnd;
  for (int row = 0; row < kAmountCount; ++row) {
    // The oxides are counted on from SiO2 in the order of the variables and the minerals follow an
    // order of their own, so a row does not pair an oxide with the mineral made of it.
    const int oxide = var::SiO2 + row;
    out << FormatListing(R"(\   \  ###.##   \ \  ###.##)",
                         {names[oxide], analysis[oxide], kAbbreviations[row], amounts[row]})
        << kLineEnd;
  }
  out << FormatListing("Total  ###.##", {analysis.Sum(var::SiO2, var::LOI)}) << kLineEnd;
}

void WriteMesonormHeading(std::ostream& out, int sampleCount) {
  WriteColumnHeading(out, sampleCount, kAbbreviations);
}

void WriteMesonormRow(std::ostream& out, const SampleHeader& header, const Mesonorm& norm) {
  WriteColumnRow(out, header, Amounts(norm));
}

}  // namespace gorvan::normplots
