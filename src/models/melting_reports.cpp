/*
 * Builds the listings as vectors of text lines, formatting the tables and the results of the model
 * through masks. Only ListReport writes anything; the other functions just return their lines, so
 * that a caller can send the same report to the listing and to the screen. Results are calculated
 * from the tables while a report is built, so a heading and the reports after it agree only if the
 * tables are not changed in between.
 */
#include "models/melting_reports.h"

#include <algorithm>

#include "console/number_text.h"
#include "console/text.h"
#include "models/melting_model.h"

namespace gorvan::models {
namespace {

constexpr std::size_t kPaperWidth = 128;
// With masks of 9 characters for the label and 11 for an element, six elements make rows of 9 + 6
// x 11 = 75 characters.
constexpr std::size_t kElementsInBlock = 6;

// The two must be different reports, since a vector cannot insert a range of its own elements.
void Append(MeltingReport& report, const MeltingReport& lines) {
  report.insert(report.end(), lines.begin(), lines.end());
}

// Lists the fractions as entered, while the model divides them by their total: a mode that adds up
// to 99.5 % is listed so but calculated as a whole.
void AppendMode(MeltingReport& report, const MeltingTables& tables, std::span<const float> fractions,
                std::string_view mask) {
  for (const int mineral : tables.usedMinerals)
    report.push_back(FormatListing(mask, {tables.mineralNames[mineral], fractions[mineral] * 100}));
}

// One table: a column for each element given, and two rows, SEQ and TEQ, for each step of
// crystallisation.
MeltingReport CrystallisationBlock(const MeltingTables& tables, std::span<const int> elements,
                                   CrystallisationRange range) {
  // Appends one column per element to the label. All rows go through it, so that they line up
  // whatever is being listed.
  const auto row = [&](std::string line, auto concentration) {
    for (const int element : elements) line += FormatListing("  #####.###", {concentration(element)});
    return line;
  };
  MeltingReport report{"Calculated Trace Element Concentration in the liquid (ppm)", "", "% XSTAL "};
  // Extends the last line, so the heading has to be finished before the first row is pushed.
  for (const int element : elements)
    report.back() += FormatListing(R"(       \  \)", {tables.elementNames[element]});
  // Needs an increment of at least 1 to come to an end. The end of the range is listed only if a
  // step falls on it: 10 to 95 by 20 gives 10, 30, 50, 70 and 90.
  for (int x = range.start; x <= range.end; x += range.increment) {
    report.push_back(
        row(FormatListing("### (SEQ)", {x}), [&](int e) { return SurfaceEquilibrium(tables, e, x); }));
    report.push_back(row("    (TEQ)", [&](int e) { return TotalEquilibrium(tables, e, x); }));
  }
  report.push_back(" Initial Concentration (ppm)");
  report.push_back(row(Blanks(9), [&](int e) { return tables.initialConcentrations[e]; }));
  return report;
}

}  // namespace

void ListReport(Listing& listing, const MeltingReport& report) {
  for (std::string_view line : report) {
    // A line of exactly 128 characters stays whole; one of 300 becomes 128, 128 and 44. An empty
    // line skips the loop and is still written as a blank one.
    for (; line.size() > kPaperWidth; line.remove_prefix(kPaperWidth))
      listing.Line(line.substr(0, kPaperWidth));
    listing.Line(line);
  }
  // Flushing here brings out a write error within this call, which Reporter::List runs under
  // TryFileOperation.
  listing.Flush();
}

// Lists the whole table, not just the used items. The coefficients are stored by mineral and then
// element but printed the other way round, a line per element. At 10 characters a mineral, 13
// minerals give a heading of 8 + 130 = 138 characters, which ListReport breaks.
MeltingReport KdTableReport(const CoefficientTable& table, const std::string& kdFileName) {
  MeltingReport report{"", "File Name : " + kdFileName, "", Blanks(8)};
  for (const std::string& name : table.mineralNames) report.back() += FormatListing(R"(  \      \)", {name});
  for (int element = 0; element < table.elementCount(); ++element) {
    report.push_back(FormatListing(R"(  \  \)", {table.elementNames[element]}));
    for (const std::vector<float>& coefficients : table.kdTable)
      report.back() += FormatListing(" ####.####", {coefficients[element]});
  }
  report.emplace_back();
  return report;
}

MeltingReport MeltingHeading(const MeltingTables& tables) {
  MeltingReport report{"Calculation of Trace Element Partial Melting Models", "",
                       "               Modal Source Composition", ""};
  AppendMode(report, tables, tables.sourceFractions, R"(               \        \     ###.##%)");
  Append(report, {"", "Weight Fraction of Liquid Contributed by each phase during melting"});
  AppendMode(report, tables, tables.liquidFractions, R"(    \        \      ###.##%)");
  return report;
}

// A mineral that makes up 20 % of the source and 50 % of the liquid is gone at 0.2 / 0.5 = 40 %
// melting. The name is looked up even when no mineral is used, as number 0, so the table must not
// be empty.
MeltingReport ExhaustionReport(const MeltingTables& tables) {
  const Exhaustion first = FirstExhaustion(tables);
  return {"",
          FormatListing(R"(The first mineral to disappear would be \        \ at F = ###.##%)",
                        {tables.mineralNames[first.mineral], first.percent}),
          ""};
}

MeltingReport MeltingStepReport(const MeltingTables& tables, float percentMelted) {
  MeltingReport report{" Calculation of trace element partial melting models", "",
                       FormatListing(" Degree of melting: ###.## %", {percentMelted}),
                       " Element   Initial Conc.   Liquid Conc.   Residual Conc."};
  // Filled in the same pass as the concentrations, which saves a second MeltBatch per element, and
  // appended only after the minerals.
  MeltingReport bulk{"", " Bulk Distribution Coefficients",
                     " Starting Assemblage      Solid Contributed to the Liquid"};
  for (const int element : tables.usedElements) {
    const std::string& name = tables.elementNames[element];
    const BatchMelt melt = MeltBatch(tables, element, percentMelted);
    report.push_back(FormatListing(R"(  \  \      #####.####      #####.####     #####.####)",
                                   {name, tables.initialConcentrations[element], melt.liquid, melt.residue}));
    bulk.push_back(FormatListing(R"(  \  \  #####.####         \  \  #####.####)",
                                 {name, melt.sourceBulkD, name, melt.meltBulkD}));
  }
  Append(
      report,
      {"", "", FormatListing("Calculated source composition at ###.##% partial melting", {percentMelted})});
  // The mode of the residue: with 60 and 40 % in the source and 20 and 80 % in the liquid, 25 %
  // melting leaves 0.55 / 0.75 = 73.333 % and 0.2 / 0.75 = 26.667 %.
  for (const int mineral : tables.usedMinerals) {
    const float percent = ResidualFraction(tables, mineral, percentMelted) * 100;
    report.push_back(FormatListing(R"(\        \      #####.###)", {tables.mineralNames[mineral], percent}));
  }
  Append(report, bulk);
  Append(report, {"", ""});
  return report;
}

// The source mode serves here as the mixture of minerals that crystallises; the liquid fractions
// play no part.
MeltingReport CrystallisationHeading(const MeltingTables& tables) {
  MeltingReport report{"", "", "Calculation of Trace Element Fractional Crystallization Models for",
                       "     Surface Equilibrium (SEQ) and Total Equilibrium (TEQ)"};
  Append(report, {"", "", "Weight Proportion of Minerals Fractionated", ""});
  AppendMode(report, tables, tables.sourceFractions, R"(   \            \    ###.##%)");
  Append(report, {"", ""});
  return report;
}

std::vector<MeltingReport> CrystallisationBlocks(const MeltingTables& tables, CrystallisationRange range) {
  std::vector<MeltingReport> blocks;
  // Cuts the used elements into runs of six: 14 elements give blocks of 6, 6 and 2, and none gives
  // no block.
  for (std::span<const int> rest = tables.usedElements; !rest.empty();) {
    const std::size_t count = std::min(rest.size(), kElementsInBlock);
    blocks.push_back(CrystallisationBlock(tables, rest.first(count), range));
    rest = rest.subspan(count);
  }
  return blocks;
}

}  // namespace gorvan::models
