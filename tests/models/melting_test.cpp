/*
 * Checks the melting and crystallisation calculations, the coefficient and parameter files that
 * feed them, and the dialogs that run them. Nearly all the fixed cases rest on one small parameter
 * text, kParameters, whose results can be worked out by hand. The file and model tests parse that
 * text straight into a MeltingTables and question it. The dialog tests get it as A.KDI on the test
 * host, drive MeltingMain through a script of keys and expected screen texts, and then look at the
 * files and printout left behind. One test uses random tables instead, and one the example file on
 * drive C.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>
#include <set>
#include <sstream>

#include "console/text.h"
#include "models/coefficient_files.h"
#include "models/melting_menu.h"
#include "models/melting_model.h"
#include "models/melting_reports.h"
#include "support/suite_test.h"

namespace gorvan::models {
namespace {

using namespace test;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Ni and La are used. La has D0 = 0.1 and P = 0.4, Ni has D0 = 2; Cpx is gone at 25 %.
const std::string kCoefficients =
    " 3 \r\n\"La\", \"Cs\", \"Ni\"\r\n 2 \r\n\"Ol\", \"Cpx\"\r\n 0 , 0 , 2 \r\n .5 , 0 , 2 \r\n";
// The rows are the shares in the source, the shares in the liquid and the concentrations. For La,
// D0 = .8 x 0 + .2 x .5 = 0.1 and P = .2 x 0 + .8 x .5 = 0.4. Cpx has .2 in the source and gives
// .8 of the liquid, so it lasts until F = .2 / .8. Changing a number here shifts the expected
// values of many tests below.
const std::string kAmounts = " .8 , .2 \r\n .2 , .8 \r\n 8 , 1 , 100 \r\n";
// The lists of used elements and minerals count from 1, and a 0 fills the unused place: "3 , 1 ,
// 0" is read as indices 2 and 0, Ni before La. The spacing and line ends matter, because the
// writer's output is compared with this text character for character.
const std::string kParameters = kCoefficients + " 2 \r\n 3 , 1 , 0 \r\n 2 \r\n 1 , 2 \r\n" + kAmounts;

// kParameters with one of its lines, counted from 1, replaced.
std::string WithLine(int number, const std::string& line) {
  // getline strips only the "\n", so an old line still carries its "\r". The replacement is passed
  // without one and gets it added, which keeps the line ends uniform.
  std::istringstream in(kParameters);
  std::string text;
  int count = 0;
  for (std::string old; std::getline(in, old);) text += (++count == number ? line + "\r" : old) + "\n";
  return text;
}

// The name given to the reader need not exist as a file, since the text comes from memory. A
// FileError passes through to the caller, which the refusal tests rely on.
MeltingTables Parse(const std::string& text) {
  std::istringstream in(text);
  ItemReader reader(in, "A.KDI");
  return ReadKdParameterFile(reader);
}

// The used elements must keep the order in which the file lists them. Sorting them would give 0, 2
// and also break the comparison of the whole text.
TEST(MeltingFiles, ParametersAreWrittenAsTheyWereRead) {
  const MeltingTables tables = Parse(kParameters);
  EXPECT_THAT(tables.usedElements, ElementsAre(2, 0));
  std::ostringstream out;
  WriteKdParameterFile(out, tables);
  EXPECT_EQ(out.str(), kParameters);
}

// In order, the texts have counts of zero, a count of 31, a word where a coefficient belongs, an
// end right after the coefficients, element 4 of only 3, two used elements announced but one
// given, and the same mineral used twice.
TEST(MeltingFiles, DamageIsRefused) {
  for (const std::string& text :
       {std::string("0\n0\n0\n0\n"), std::string("31\n"),
        std::string("1\nLa\n1\nOl\nlow\n1\n1\n1\n1\n1\n1\n1\n"), kCoefficients,
        kCoefficients + "2\n4,1,0\n2\n1,2\n" + kAmounts, kCoefficients + "2\n3,0,0\n2\n1,2\n" + kAmounts,
        kCoefficients + "2\n3,1,0\n2\n2,2\n" + kAmounts})
    EXPECT_THROW(Parse(text), FileError) << text;
}

TEST(MeltingFiles, WhatNoRockCanHaveIsRefusedOnItsLine) {
  struct Case {
    // Counted from 1 within kParameters: 5 is the coefficient row of Ol, 11 the source shares, 12
    // the liquid shares and 13 the concentrations. A line added to or taken from kParameters
    // shifts all of these.
    int line;
    std::string text, reason;
  };
  for (const auto& [line, text, reason] : {
           Case{5, " 0 , -.5 , 2 ", "The coefficient of Cs in Ol must not be below 0."},
           Case{11, "-.5 , 1.5 ", "The share in the source of Ol must lie between 0 and 1."},
           Case{11, " 0 , 1.01 ", "The share in the source of Cpx must lie between 0 and 1."},
           Case{12, " 2 , -1 ", "The share in the liquid of Ol must lie between 0 and 1."},
           Case{13, " 8 , 1 , -.687 ", "The concentration of Ni must not be below 0."},
       }) {
    // Without the ADD_FAILURE a text that is read without complaint would pass unnoticed, as the
    // expectations stand in the catch block only.
    try {
      Parse(WithLine(line, text));
      ADD_FAILURE() << text << " was read";
    } catch (const FileError& error) {
      EXPECT_EQ(error.line(), line) << text;
      EXPECT_EQ(error.what(), reason);
    }
  }
  // A coefficient file alone is read by the same rule.
  std::istringstream in(kCoefficients.substr(0, kCoefficients.rfind(".5")) + "-.5 , 0 , 2 \r\n");
  ItemReader reader(in, "A.KD");
  EXPECT_THROW(ReadKdFile(reader), FileError);
  // The bounds themselves are possible.
  EXPECT_EQ(Parse(WithLine(11, " 1 , 0 ")).sourceFractions, (std::vector{1.0F, 0.0F}));
}

// Uses and amounts belong to names, not to positions. Deleting La (0) drops it from the used list
// {2, 0} and moves Ni from 2 to 1; deleting Ol likewise moves Cpx to 0 with its liquid share of
// 0.8.
TEST(MeltingParameters, StayWithTheirNames) {
  MeltingTables tables = Parse(kParameters);
  tables.DeleteElement(0);
  tables.DeleteMineral(0);
  EXPECT_THAT(tables.usedElements, ElementsAre(1));
  EXPECT_THAT(tables.initialConcentrations, ElementsAre(1, 100));
  EXPECT_THAT(tables.usedMinerals, ElementsAre(0));
  EXPECT_THAT(tables.liquidFractions, ElementsAre(0.8F));
  EXPECT_THAT(tables.kdTable, ElementsAre(ElementsAre(0, 2)));

  tables = Parse(kParameters);
  tables.residualConcentrations = {4, 0, 110};
  // Names are matched without regard to case, so "LA" takes over the 8 of "La". Ni moves from 2 to
  // 0 and La from 0 to 2, which turns the used list {2, 0} into {0, 2} in the same order of
  // choice. Sr and Garnet are new, so they start at 0 and are not used.
  tables.SetCoefficients({{"Ni", "Sr", "LA"}, {"Cpx", "Garnet", "Ol"}, {{2, 0, 0.5F}, {1, 1, 1}, {2, 0, 0}}});
  EXPECT_THAT(tables.usedElements, ElementsAre(0, 2));
  EXPECT_THAT(tables.initialConcentrations, ElementsAre(100, 0, 8));
  EXPECT_THAT(tables.residualConcentrations, ElementsAre(110, 0, 4));
  EXPECT_THAT(tables.usedMinerals, ElementsAre(2, 0));
  EXPECT_THAT(tables.sourceFractions, ElementsAre(0.2F, 0, 0.8F));
  EXPECT_THAT(tables.liquidFractions, ElementsAre(0.8F, 0, 0.2F));

  // A name that stands twice does not double its parameters, and one that is gone takes them along.
  tables.SetCoefficients({{"La"}, {"Ol", "Ol"}, {{1}, {1}}});
  EXPECT_THAT(tables.usedElements, ElementsAre(0));
  EXPECT_THAT(tables.usedMinerals, ElementsAre(0));
  // Only the first Ol receives the 0.8. If both did, the source would add up to 1.6.
  EXPECT_THAT(tables.sourceFractions, ElementsAre(0.8F, 0));
}

TEST(MeltingReports, CrystallisationAgreesWithValuesWorkedByHand) {
  MeltingTables tables = Parse(kParameters);
  // Ni is taken because both minerals hold it with D = 2, Cs because neither holds it, D = 0.
  // These are the two opposite cases of the formulas.
  tables.usedElements = {2, 1};
  const MeltingReport block = CrystallisationBlocks(tables, {50, 100, 50}).at(0);
  EXPECT_EQ(block[3], " 50 (SEQ)     50.000      2.000");  // 100 x 0.5^(2 - 1), 1 x 0.5^(0 - 1)
  // Equilibrium crystallisation gives C0 / (F + D x (1 - F)): for Ni 100 / (0.5 + 2 x 0.5) =
  // 66.667, for Cs 1 / 0.5 = 2.
  EXPECT_EQ(block[4], "    (TEQ)     66.667      2.000");
  // With no liquid left, what the minerals take is gone from it, and what they refuse has no liquid to go to.
  EXPECT_THAT(block[5], testing::MatchesRegex("100 .SEQ.      0.000 +-+"));
  // With F = 0 the equilibrium formula leaves 100 / 2 = 50 for Ni, but 1 / 0 for Cs, which is
  // shown as dashes.
  EXPECT_THAT(block[6], testing::MatchesRegex("    .TEQ.     50.000 +-+"));
  // With D = 1 the exponent D - 1 is 0, and 0^0 counts as 1. Cs thus keeps its concentration of 1
  // even when no liquid is left, and no dashes appear.
  for (std::vector<float>& coefficients : tables.kdTable) coefficients[1] = 1;
  EXPECT_EQ(CrystallisationBlocks(tables, {100, 100, 1}).at(0)[3], "100 (SEQ)      0.000      1.000");
}

// Random tables whose modes add up to between 99 and 101 %, with zeros and small shares among them: whatever
// the run does not refuse melts into a liquid, a residue and a residual mode that a rock can have.
TEST(MeltingModel, PossibleParametersGiveNothingImpossible) {
  // The seed is 1 unless GORVAN_SEED sets another, so a failing run can be repeated.
  std::mt19937 random(Setting("GORVAN_SEED", 1));
  const auto pick = [&](std::vector<float> values) { return values[random() % values.size()]; };
  // Cuts the range from 0 to the total at count - 1 places and takes the gaps as shares, so that
  // none is negative and together they make the total. With a total of 100 and one cut at 30 the
  // shares are 0.3 and 0.7; two equal cuts give a share of 0.
  const auto mode = [&](int count) {
    std::vector<float> cuts{0, pick({99, 100, 101})};
    for (int i = 1; i < count; ++i) cuts.push_back(pick({0, 0.005F, 1, 30, 50, 99}) * cuts[1] / 100);
    std::ranges::sort(cuts);
    std::vector<float> fractions;
    for (int i = 0; i < count; ++i) fractions.push_back((cuts[i + 1] - cuts[i]) / 100);
    // After sorting, the gaps follow the order of the cuts. Shuffling lets the very small or zero
    // share fall on any mineral.
    std::ranges::shuffle(fractions, random);
    return fractions;
  };
  int refused = 0;
  for (int trial = 0; trial < 3000; ++trial) {
    MeltingTables tables;
    const int minerals = 1 + static_cast<int>(random() % 4);
    for (const char* name : {"A", "B"}) tables.AddElement(name);
    // The loop includes its upper bound, so the table has one mineral more than the variable says:
    // two to five. Even when the first is left out, at least one remains in use.
    for (int mineral = 0; mineral <= minerals; ++mineral) tables.AddMineral("M" + std::to_string(mineral));
    for (auto& coefficients : tables.kdTable)
      for (float& kd : coefficients) kd = pick({0, 0.0001F, 0.01F, 0.5F, 1, 3, 50});
    tables.usedElements = {0, 1};
    tables.initialConcentrations = {pick({0, 0.001F, 1, 500}), pick({0.001F, 1, 500})};
    // The first mineral of the table is left out now and then.
    for (int mineral = random() % 2; mineral <= minerals; ++mineral) tables.usedMinerals.push_back(mineral);
    const auto used = std::ssize(tables.usedMinerals);
    const std::vector<float> source = mode(used), liquid = mode(used);
    // The shares are drawn for the used minerals and placed by table index. A mineral left out
    // gets no share.
    for (int i = 0; i < used; ++i) {
      tables.sourceFractions[tables.usedMinerals[i]] = source[i];
      tables.liquidFractions[tables.usedMinerals[i]] = liquid[i];
    }
    // Such a table has no valid degree of melting, as when a mineral gives liquid but is absent
    // from the source. The count is checked at the end, so that the refusal is known to have been
    // exercised.
    if (MeltsFromNothing(tables)) {
      ++refused;
      continue;
    }
    const Exhaustion first = FirstExhaustion(tables);
    ASSERT_THAT(tables.usedMinerals, Contains(first.mineral));
    ASSERT_GT(tables.sourceFractions[first.mineral], 0);
    for (const float wanted : {0.001F, 1.0F, 50.0F, 100.0F}) {
      // The degree stays at or below the first exhaustion, past which a mineral's share would turn
      // negative, and below 100 %, where no residue is left to divide by.
      const float percent = std::min({wanted, first.percent, 99.99F});
      float residue = 0;
      for (const int mineral : tables.usedMinerals) {
        const float share = ResidualFraction(tables, mineral, percent);
        EXPECT_TRUE(share >= 0 && share <= 1.00001F) << share;
        residue += share;
      }
      // The modes may add up to 99 or 101 %, yet the residue must add up to 1 within 0.001. The
      // deviation of the input therefore must not carry over into the residual mode.
      EXPECT_NEAR(residue, 1, 1e-3) << percent;
      for (const int element : tables.usedElements) {
        const BatchMelt melt = MeltBatch(tables, element, percent);
        EXPECT_TRUE(melt.liquid >= 0 && melt.residue >= 0 && std::isfinite(melt.liquid)) << melt.liquid;
        const float f = percent / 100;
        // Mass balance: liquid and residue, weighted by their amounts, give back the source. The
        // tolerance grows with the concentration, since float errors do too; a concentration of 0
        // must come back exactly.
        EXPECT_NEAR(f * melt.liquid + (1 - f) * melt.residue, tables.initialConcentrations[element],
                    1e-4 * tables.initialConcentrations[element]);
      }
      // A hyphen in the report would be a minus sign or a row of dashes in place of a number, and
      // neither may occur for these degrees.
      for (const std::string& line : MeltingStepReport(tables, percent))
        EXPECT_THAT(line, Not(HasSubstr("-")));
    }
  }
  EXPECT_GT(refused, 0);
}

// Runs the dialogs on the test host with A.KDI ready to be opened. Load starts at the opening
// question and ends with the file read; Edit starts at the main menu and ends in the coefficient
// grid.
class Melting : public SuiteTest {
 protected:
  Melting() { WriteFile("A.KDI", kParameters); }

  static Step Load() { return {Type("p"), Choose("Get a Parameter File"), Open("A.KDI")}; }
  static Step Edit() { return {Choose("KD File Handling"), Choose("View/Edit")}; }
};

TEST_F(Melting, TheExampleKeepsItsMassBalance) {
  const MeltingTables tables = Parse(ReadFile("C:\\LHERZ.KDI"));
  // A parameter file is a coefficient file with more lines after it, so the example must begin
  // with the whole text of BASALT.KD.
  EXPECT_TRUE(ReadFile("C:\\LHERZ.KDI").starts_with(ReadFile("C:\\BASALT.KD")));
  ASSERT_EQ(tables.usedElements.size(), 14U);
  const Exhaustion first = FirstExhaustion(tables);
  // About 26.47 %, the degree at which the report below must show Cpx at 0.000.
  EXPECT_NEAR(first.percent, 100 * 18 / 68.0, 1e-4);
  for (const float percent : {0.1F, 10.0F, first.percent}) {
    for (const int element : tables.usedElements) {
      const BatchMelt melt = MeltBatch(tables, element, percent);
      const float f = percent / 100;
      EXPECT_NEAR(f * melt.liquid + (1 - f) * melt.residue, tables.initialConcentrations[element], 1e-5);
      // A second way to the residue: the sum over the minerals of residual share x coefficient x
      // liquid concentration. It ties ResidualFraction to MeltBatch, which the mass balance alone
      // does not.
      float inMinerals = 0;
      for (const int mineral : tables.usedMinerals)
        inMinerals +=
            ResidualFraction(tables, mineral, percent) * tables.kdTable[mineral][element] * melt.liquid;
      EXPECT_NEAR(inMinerals, melt.residue, 1e-5);
    }
  }
  EXPECT_THAT(MeltingStepReport(tables, first.percent), Contains("Cpx                 0.000"));
}

TEST_F(Melting, MeltsNoFurtherThanTheFirstExhaustionAndHandsOnTheResidue) {
  // At 25 % La has 8 / (0.1 + 0.25 x 0.6) = 32 in the liquid and nothing in the residue, as Cpx,
  // its only host, is gone. Ni has 100 / (2 - 0.25) = 57.1429 in the liquid and twice that,
  // 114.2857, in the residue. After the swap these residues stand as the new source
  // concentrations. The -1 leaves the question for the degree.
  Run(MeltingMain, {Load(), Choose("Partial Melting"), Choose("Run the"), Key::Enter, Type("ten"), Key::Enter,
                    Sees("has to be a number"), Type("40"), Key::Enter, Sees("It will be set to  25.00%"),
                    Key::Space, Type("-1"), Key::Enter, Choose("Concentrations"), Choose("Swap"),
                    Choose("Enter new"), Sees("Ni       114.2857"), Sees("La         0.00000")});
  EXPECT_THAT(Printed(), HasSubstr("disappear would be Cpx        at F =  25.00%\r\n"));
  EXPECT_THAT(Printed(), HasSubstr("  La            8.0000         32.0000         0.0000\r\n"));
}

// Where every mineral melts in the share it has, none is used up before the whole source: the run stops short
// of it, and says so.
TEST_F(Melting, TheDegreeOfMeltingAnnouncedIsTheOneUsed) {
  // Both minerals now have equal source and liquid shares, so each lasts until F = 100 %. The
  // limit used is 99.99 %: 99.995 is still cut back to it, while 99.99 itself passes without a
  // message.
  WriteFile("EVEN.KDI", WithLine(12, " .8 , .2 "));
  Run(MeltingMain,
      {Type("p"), Choose("Get a Parameter File"), Open("EVEN.KDI"), Choose("Partial Melting"),
       Choose("Run the"), Key::Enter, Type("150"), Key::Enter, Sees("It will be set to  99.99%"),
       Sees("Degree of melting:  99.99 %"), Key::Space, Type("99.995"), Key::Enter,
       Sees("It will be set to  99.99%"), Key::Space, Type("99.99"), Key::Enter, SeesNo("too large")});
  // Both minerals run out together, and the first of them is the one named.
  EXPECT_THAT(Printed(), HasSubstr("disappear would be Ol         at F = 100.00%\r\n"));
}

TEST_F(Melting, NoLineOfALongReportPassesUnseenOnTwentyFourRows) {
  // With no printer set up, the answer p leads to a choice of file, and the report can be read
  // back from RUN.OUT afterwards.
  shared.config.printerPortName = ConfigRecord::kNoPrinter;
  std::set<std::string> seen;
  const Step readPage = Do([&] {
    // Trailing blanks are cut on both sides of the comparison, because a screen row is padded to
    // its width and a line of the listing need not be.
    for (int row = 2; row <= 25; ++row) seen.insert(TrimRight(RowText(row)));
  });
  Run(MeltingMain,
      {Type("p"), SaveAs("RUN"), Choose("Get a Parameter File"), Open("A.KDI"), Choose("Crystal"), Key::Enter,
       Fill("0"), Sees("The start has to"), Fill("99"), Fill("1"), Fill("2"),
       Times(6, {Sees("Press any key"), readPage, Key::Space}), Sees("Output: D:\\RUN.OUT")});
  ItemReader listing("D:\\RUN.OUT");
  while (!listing.OutOfLines()) EXPECT_THAT(seen, Contains(TrimRight(listing.Line())));
  // At 99 % crystallised a hundredth of the liquid is left, so Ni with D = 2 falls to 100 x 0.01 =
  // 1.000.
  EXPECT_THAT(ReadFile("RUN.OUT"), HasSubstr(" 99 (SEQ)      1.000"));
}

TEST_F(Melting, FractionsThatDoNotAddUpStopTheRunUntilCorrected) {
  const Step start{Choose("Crystal"), Key::Enter, Key::Esc, Key::Esc};
  // Ol is set to 60 while Cpx keeps its 20, so the total is 80 % and the run is refused, also when
  // it is started again with the parameters kept. With Cpx at 39 the total of 99 % is close
  // enough, and the dialog goes on to the concentrations.
  Run(MeltingMain, {Load(),     Choose("Crystal"),
                    Type("n"),  Key::Esc,
                    Key::Esc,   Fill("60"),
                    Key::Esc,   Sees("Total:  80.000%"),
                    Key::Esc,   Sees("source rock does not add up"),
                    Key::Space, Sees("weight fractions do not"),
                    Key::Space, start,
                    Key::Enter, Key::Enter,
                    Key::Down,  Key::Enter,
                    Fill("39"), Sees("Total:  99.000%"),
                    Key::Esc,   Fill("50"),
                    Key::Esc,   Sees("Ni        50.00000"),
                    Key::Esc,   Sees("Enter start")});
}

TEST_F(Melting, ANewTableIsOfferedForStoringEvenAfterASecondLook) {
  // In the new cell for Yb and Gt, 45 loses its last digit and Left enters the 4. The 9 typed in
  // the next cell is dropped by Esc, so La in Gt stays 0. Opening the grid once more and leaving
  // it unchanged must not clear the mark that the table is unsaved.
  Run(MeltingMain, {Type("p"),
                    Edit(),
                    Fill("La"),
                    Fill("Ol"),
                    Type("1.5"),
                    Key::Enter,
                    Type("e"),
                    Fill("Yb"),
                    Type("m"),
                    Fill("Gt"),
                    Type("45"),
                    Key::Backspace,
                    Key::Left,
                    Type("9"),
                    Key::Esc,
                    Type("q"),
                    Choose("View/Edit"),
                    Key::Esc,
                    Key::Esc,
                    SaveAs("NEW"),
                    Sees("KD File: D:\\NEW.KD")});
  EXPECT_EQ(ReadFile("NEW.KD"), " 2 \r\n\"La\", \"Yb\"\r\n 2 \r\n\"Ol\", \"Gt\"\r\n 1.5 , 0 \r\n 0 , 4 \r\n");
}

TEST_F(Melting, AnEmptiedTableTakesNoNumberAndIsNotStored) {
  // Two deletions remove both minerals. The third Alt-M, the number and End then find no row to
  // act on and must do nothing, and storing is refused for want of values.
  Run(MeltingMain, {Load(), Edit(), Times(2, {AltKey('M'), Type("y")}), AltKey('M'), Type("5"), Key::Enter,
                    Key::End, Type("q"), Choose("Save the"), Sees("load/create some KD values")});
}

// While a number is typed, E is its exponent and adds no element.
TEST_F(Melting, ACoefficientIsTypedInExponentForm) {
  const Ending ending =
      Run(MeltingMain, {Load(), Edit(), Type("1e-3"), Key::Enter, Sees("La / Ol : 0.0010"), Type("2E"),
                        Key::Enter, Sees("\"2E\" is not a number."), Key::Esc, Key::Esc, CloseWindow()});
  EXPECT_TRUE(ending.interrupted);
  EXPECT_THAT(ReadFile("C:\\RESCUE1.KD"), HasSubstr(" 3 \r\n\"La\", \"Cs\", \"Ni\"\r\n 2 \r\n"));
  EXPECT_THAT(ReadFile("C:\\RESCUE1.KD"), HasSubstr("\"Cpx\"\r\n .001 , 0 , 2 \r\n"));
}

TEST_F(Melting, ACoefficientThatIsNoPlainNumberWaitsToBeCorrected) {
  const Ending ending =
      Run(MeltingMain, {Load(), Edit(), Type("7,25"), Key::Enter, Sees("\"7,25\" has a comma"), Key::Down,
                        Type("q"), Sees("La / Ol : 0.0000"), Sees("has a comma"), Key::Esc, Type("5-3"),
                        Key::Down, Sees("\"5-3\" is not a number."), Key::Backspace, Key::Backspace,
                        Type("q"), Sees("View/Edit"), CloseWindow()});
  EXPECT_TRUE(ending.interrupted);
  // One tune for each refused key: Enter, Down and q on 7,25, and Down on 5-3.
  EXPECT_EQ(host->tunes.size(), 4U);
  EXPECT_THAT(ReadFile("C:\\RESCUE1.KD"), HasSubstr("\"Cpx\"\r\n 5 , 0 , 2 \r\n"));
}

TEST_F(Melting, EditsAreKeptUntilStoredAndOutliveAClosedWindow) {
  const Step keep{Sees("Save the changes and get a new file? ([y]/n)"), Type("n")};
  Ending ending =
      Run(MeltingMain, {Load(), Edit(), Type("9.99q"), Choose("Get a KD"), keep, Choose("Get a KD"),
                        Type("y"), Key::Esc, Sees("Operations on Kd Files"), Choose("Quit"), Key::Esc,
                        Choose("Get a Parameter File"), keep, Sees("Hasket Main Menu"), CloseWindow()});
  EXPECT_TRUE(ending.interrupted);
  EXPECT_THAT(ReadFile("C:\\RESCUE1.KD"), HasSubstr("\"Cpx\"\r\n 9.99 , 0 , 2 \r\n"));

  // Once they are stored, another file may come, and a refused one takes nothing away.
  WriteFile("BAD.KD", "1\nSr\n1\nPlag\n");
  ending = Run(MeltingMain, {Load(), Edit(), Type("8q"), Choose("Get a KD"), Type("y"), SaveAs("KEPT"),
                             Open("BAD.KD"), Sees("ends too soon"), Key::Space, Sees("KD File: D:\\KEPT.KD"),
                             Choose("View/Edit"), Sees("8.0000"), Type("q"), CloseWindow()});
  EXPECT_TRUE(ending.interrupted);
  EXPECT_THAT(ReadFile("KEPT.KD"), HasSubstr("\"Cpx\"\r\n 8 , 0 , 2 \r\n"));
  // The 8 was stored in KEPT.KD and nothing was changed since, so closing the window has nothing
  // to rescue. RESCUE1.KD is still there from the first run.
  EXPECT_FALSE(std::filesystem::exists(HostPath("C:\\RESCUE2.KD")));
}

// Leaving the coefficient menu offers the store chooser while, and only while, the table holds edits that no
// file has.
TEST_F(Melting, OnlyEditsNotYetStoredAreOfferedForStoringOnTheWayOut) {
  WriteFile("B.KD", kCoefficients);
  const Step leavesAtOnce{Choose("Quit to Main"), Sees("Hasket Main Menu")};
  // A stored table, one just read from B.KD and one where 0 was typed over 0 all count as
  // unchanged. The 9 is a real edit: Esc in the chooser returns to the main menu without storing
  // it, so the next way out must offer the chooser again.
  Run(MeltingMain, {Load(), Edit(), Type("7q"), Choose("Save the KD"), SaveAs("SAVED"), leavesAtOnce, Edit(),
                    Type("8q"), Choose("Get a KD"), Type("y"), SaveAs("FIRST"), Open("B.KD"), leavesAtOnce,
                    Edit(), Type("0q"), leavesAtOnce,
                    // the same number typed again is no edit either
                    Edit(), Type("9q"), Choose("Quit to Main"), Key::Esc, Choose("KD File Handling"),
                    Choose("Quit to Main"), SaveAs("LATER"), Sees("KD File: D:\\LATER.KD")});
  EXPECT_THAT(ReadFile("SAVED.KD"), HasSubstr("\"Cpx\"\r\n 7 , 0 , 2 \r\n"));
  EXPECT_THAT(ReadFile("FIRST.KD"), HasSubstr("\"Cpx\"\r\n 8 , 0 , 2 \r\n"));
  EXPECT_THAT(ReadFile("LATER.KD"), HasSubstr("\"Cpx\"\r\n 9 , 0 , 2 \r\n"));
}

TEST_F(Melting, TypedValuesThatNoRockCanHaveAreRefusedInTheirField) {
  const std::string share = "A share must lie between 0 and 100 %.";
  const std::string ppm = "A concentration must not be below 0.";
  // The bounds 0 and 100 are accepted, values beyond them are not. Concentrations are asked in the
  // order of the used elements, so Ni comes first; Esc after the refused -1 brings back its 100.
  Run(MeltingMain,
      {Load(), Choose("Crystal"), Type("n"), Key::Esc, Key::Esc,
       // the source mode, typed
       Fill("-50"), Sees(share), Fill("150"), Sees(share), Fill("100"), SeesNo(share), Fill("0"),
       // and corrected; Esc keeps the value that was there
       Key::Enter, Fill("-5"), Sees(share), Key::Esc, Sees("Ol         100.000"), Key::Esc,
       // the concentrations, typed and corrected
       Fill("-1"), Sees(ppm), Key::Esc, Key::Enter, Sees("Ni       100.00000"), Key::Enter, Fill("-0.001"),
       Sees(ppm), Fill("0"), Sees("Ni         0.00000"), Key::Esc, Sees("Enter start")});

  // A mineral that gives the liquid a share of itself must be in the source.
  Run(MeltingMain, {Load(), Choose("Partial Melting"), Choose("Run the"), Type("n"), Key::Esc, Key::Esc,
                    Fill("100"), Fill("0"), Key::Esc, Key::Enter, Key::Enter, Key::Esc,
                    Sees("Cpx gives liquid but is not in the source"), Key::Space, Choose("Run the"),
                    Key::Enter, Sees("Choose the minerals")});

  // In the grid the number stays, to be mended or dropped, and goes nowhere.
  Run(MeltingMain,
      {Load(), Edit(), Type("-0.5"), Key::Right, Sees("A partition coefficient must not be below 0."),
       Type("q"), Sees("Element    Mineral >"), Key::Esc, Type("3"), Key::Right, Type("q"), Choose("Quit"),
       SaveAs("K")});
  EXPECT_THAT(ReadFile("K.KD"), HasSubstr("\"Cpx\"\r\n 3 , 0 , 2 \r\n"));
}

}  // namespace
}  // namespace gorvan::models
