/*
 * Writes the norm of one sample as text in three forms: a listing to be read, a record of amounts
 * in fixed columns and a record of projection values in their shortest form. A skipped norm writes
 * nothing, so these outputs can hold fewer samples than the data set. The two records carry no
 * labels besides the sample name, so the order and grouping of their values is what a reader has
 * to go by. They are built in a string and sent to the stream in one piece.
 */
#include "cipw/norm_files.h"

#include <ostream>
#include <span>

#include "cipw/allocation.h"
#include "console/number_text.h"
#include "console/text.h"
#include "core/data/recalculation.h"

namespace gorvan::cipw {
namespace {

const ListingMask kAmount("###.##");
const ListingMask kTenAmounts(
    "###.##, ###.##, ###.##, ###.##, ###.##, ###.##, ###.##, ###.##, ###.##, ###.##");
const ListingMask kIronAndTitanium("###.##, ###.##");

// Beside the first minerals.
constexpr Oxide kListedOxides[] = {Oxide::SiO2, Oxide::TiO2, Oxide::Al2O3, Oxide::Fe2O3,
                                   Oxide::FeO,  Oxide::MnO,  Oxide::MgO,   Oxide::CaO,
                                   Oxide::Na2O, Oxide::K2O,  Oxide::P2O5,  Oxide::Cr2O3};

// Rows count from 1. Past the last listed oxide come blanks as wide as the mask, so that the
// minerals beside them stay in their columns.
std::string OxideColumns(int row, const Norm& norm, const NormTables& tables) {
  constexpr std::string_view kMask = R"(  \   \  ###.##  ###.##  )";
  if (row > std::ssize(kListedOxides)) return Blanks(StringLength(kMask));
  const Oxide oxide = kListedOxides[row - 1];
  return FormatListing(kMask,
                       {tables.oxideNames[oxide], norm.oxideWeight[oxide], norm.oxideMolePercent[oxide]});
}

std::string MineralColumns(int slot, const Norm& norm, const NormTables& tables) {
  const MineralText& text = tables.mineralTexts[slot];
  return FormatListing(
      R"(\\  \          \ ###.##  \              \ ###.##)",
      {text.abbreviation, text.name, norm.weight[slot], text.formula, norm.molePercent[slot]});
}

// Brings three corners of a triangle to 100 percent: 1, 1 and 2 become 25, 25 and 50.
std::array<float, 3> Percentages(float a, float b, float c) {
  const double sum = double{a} + b + c;
  return {Quotient(100.0 * a, sum), Quotient(100.0 * b, sum), Quotient(100.0 * c, sum)};
}

// Below the total, which does not hold it, as far as it shows in two decimals.
void ListLeftOut(std::ostream& out, const Norm& norm, const NormTables& tables) {
  // The least amount that rounds to 0.01; 0.004 would be listed as 0.00.
  constexpr float kShown = 0.005F;
  for (const auto [oxide, partner] : kScarcePartners) {
    if (norm.leftOut[oxide] < kShown) continue;
    // The leading blanks bring the label and the amount beneath the names and weights of the
    // minerals.
    out << FormatListing(R"(                             \          \ ###.##  )",
                         {"Left out", norm.leftOut[oxide]})
        << TrimBoth(tables.oxideNames[oxide]) << ", for want of " << TrimBoth(tables.oxideNames[partner])
        << kLineEnd;
  }
}

void ListProjections(std::ostream& out, const Projections& projections) {
  // Each mask is one line across seven triangles and names one corner of each. The labels and the
  // order within columns below must be changed together: the first triangle reads Ol, Qtz, Jd+
  // downwards, as its Percentages call does from left to right.
  constexpr std::string_view kMasks[] = {
      "Ol  ###.## Qtz ###.##  Di  ###.## Pl  ###.##  Qtz ###.## Qtz ###.##  Cpx ###.##",
      "Qtz ###.## Ol  ###.##  Ol  ###.## Ol  ###.##  Ol  ###.## Ol  ###.##  Ol  ###.##",
      "Jd+ ###.## Di  ###.##  Sil ###.## Di  ###.##  Cpx ###.## Pl  ###.##  Sil ###.##"};
  // A structured binding has to name every member, hence feldspar, which has no column here.
  const auto& [green, walker, groves, elthon, feldspar] = projections;
  // Two triangles may share corners and still show different percentages for them, since each is
  // brought to 100 with its own third corner. Groves quartz 1 and olivine 1 are 25 each beside
  // clinopyroxene 2, but 50 each beside plagioclase 0.
  const std::array columns = {
      Percentages(green.olivine, green.quartz, green.jadeiteTschermak),
      Percentages(green.quartzFromPlagioclase, green.olivine, green.diopside),
      Percentages(walker.diopside, walker.olivine, walker.silica),
      Percentages(walker.plagioclase, walker.olivine, walker.diopside),
      Percentages(groves.quartz, groves.olivine, groves.clinopyroxene),
      Percentages(groves.quartz, groves.olivine, groves.plagioclase),
      Percentages(elthon.clinopyroxene, elthon.olivine, elthon.silica),
  };
  out << kLineEnd << "                               Projection Data" << kLineEnd
      << "       Green                Walker                  Groves           Elthon" << kLineEnd
      << "param  %   param  %    param  %   param  %    param  %   param  %    param  %" << kLineEnd;
  for (int k = 0; k < std::ssize(kMasks); ++k) {
    out << FormatListing(kMasks[k], {columns[0][k], columns[1][k], columns[2][k], columns[3][k],
                                     columns[4][k], columns[5][k], columns[6][k]})
        << kLineEnd;
  }
}

void AppendTenToALine(std::string& lines, const Minerals& amounts) {
  // Keeps the last group full, since a subspan of ten must not reach beyond the end.
  static_assert(kMineralRows % 10 == 0);
  for (std::size_t first = 0; first < amounts.values.size(); first += 10) {
    const auto ten = std::span(amounts.values).subspan(first, 10);
    kTenAmounts.AppendTo(lines,
                         {ten[0], ten[1], ten[2], ten[3], ten[4], ten[5], ten[6], ten[7], ten[8], ten[9]});
    lines.append(kLineEnd);
  }
}

// A line of the shortest forms, between commas.
void AppendShortestLine(std::string& lines, std::initializer_list<float> values) {
  for (const float& value : values) {
    // The address tells the first value from the rest, which works because the loop variable is a
    // reference into the list. With a copy, a comma would precede the first value too.
    if (&value != values.begin()) lines += ',';
    AppendShortest(lines, value);
  }
  lines.append(kLineEnd);
}

}  // namespace

void WriteNormListing(std::ostream& out, std::string_view dataFileName, std::string_view sampleName,
                      const Norm& norm, const NormTables& tables) {
  if (norm.skipped) return;
  out << kLineEnd << kLineEnd;
  out << Blanks(19) << "CIPW Norm   from file: " << dataFileName << kLineEnd;
  // The name is fitted to the length of a header text, whatever its own length.
  out << Blanks(29) << "sample: " << Fit(sampleName, SampleHeader::kTextLength) << kLineEnd << kLineEnd;
  out << "  Oxide    WT %   Mole%           Mineral   WT %           Formula  Mole%" << kLineEnd << kLineEnd;
  // Oxides and minerals share the lines but not their number: the minerals set how many there are.
  for (int row = 1; row <= kMineralRows; ++row)
    out << OxideColumns(row, norm, tables) << MineralColumns(row, norm, tables) << kLineEnd;
  ListLeftOut(out, norm, tables);
  ListProjections(out, norm.projections);
  // The form feed starts a new page after each sample.
  out << '\f' << kLineEnd;
}

// The record holds the name, the weights ten to a line, a line with the iron ratio and the
// titanium minerals, the mole percentages ten to a line, and a last line with a single 0.
void WriteNormRecord(std::ostream& out, std::string_view sampleName, const Norm& norm) {
  if (norm.skipped) return;
  std::string record(TrimBoth(sampleName));
  // Room for both sets of amounts and the three single ones, each counted with its separator, so
  // that the string need not grow step by step.
  record.reserve(record.size() + (2 * kMineralRows + 3) * StringLength("###.##, "));
  record.append(kLineEnd);
  AppendTenToALine(record, norm.weight);
  kIronAndTitanium.AppendTo(record, {norm.ironRatio, norm.titaniumMinerals});
  record.append(kLineEnd);
  AppendTenToALine(record, norm.molePercent);
  kAmount.AppendTo(record, {0});  // a reserved amount
  out << record.append(kLineEnd);
}

// Writes the values as Project returned them, not the percentages of the listing, and includes
// some that the listing leaves out, such as the Groves sum, orthoclase and spinel.
void WriteProjectionRecord(std::ostream& out, std::string_view sampleName, const Norm& norm) {
  if (norm.skipped) return;
  const auto& [green, walker, groves, elthon, feldspar] = norm.projections;
  std::string record(TrimBoth(sampleName));
  // Twenty values follow; the room of the other four is ample for the line ends.
  record.reserve(record.size() + 24 * StringLength("-1.234567E-05,"));
  record.append(kLineEnd);
  AppendShortestLine(record, {green.jadeiteTschermak, green.quartz, green.olivine, green.diopside,
                              green.quartzFromPlagioclase});
  AppendShortestLine(record, {walker.plagioclase, walker.diopside, walker.olivine, walker.silica});
  AppendShortestLine(record, {groves.sum, groves.quartz, groves.plagioclase, groves.olivine,
                              groves.clinopyroxene, groves.orthoclase, groves.spinel});
  AppendShortestLine(record, {elthon.plagioclase, elthon.clinopyroxene, elthon.olivine, elthon.silica});
  out << record;
}

}  // namespace gorvan::cipw
