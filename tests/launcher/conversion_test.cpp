/*
 * Checks the conversions between text tables, WK1 worksheets and data files. Some tests play keys
 * into the conversion menu and look at the files it leaves, others call the readers directly.
 * Worksheets are built from bytes: cell helpers make records, and Sheet puts them between a start
 * and an end record. What arrives is mostly compared with a DataSet filled by AddSample. Rows and
 * columns count from 0 in the helpers, but messages count rows from 1, so a cell in row 1 is
 * reported as row 2.
 */
#include <cmath>
#include <cstdlib>
#include <random>
#include <sstream>

#include "console/dos.h"
#include "console/text.h"
#include "core/data/data_file.h"
#include "core/screens/data_screens.h"
#include "launcher/conversion_menu.h"
#include "launcher/text_table.h"
#include "launcher/wk1_file.h"
#include "launcher/worksheet_import.h"
#include "support/suite_test.h"

namespace gorvan::launcher {
namespace {

using namespace test;
using namespace std::string_literals;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// Worksheet records, put together without the program's writer.
std::string Word(int value) { return {static_cast<char>(value), static_cast<char>(value >> 8)}; }
// Copies the bytes as they lie in memory, which fits the file format only where doubles are 8
// bytes, lowest byte first.
std::string Double(double value) { return {reinterpret_cast<const char*>(&value), sizeof value}; }
// The length is taken from the body and stands between opcode and body. Record(0, Word(0x0404))
// gives the bytes 0 0 2 0 4 4.
std::string Record(int opcode, const std::string& body) {
  return Word(opcode) + Word(StringLength(body)) + body;
}
// The file has the column before the row, the reverse of the parameters.
std::string CellRecord(int opcode, int row, int col, const std::string& content, char format = '\xFF') {
  return Record(opcode, format + Word(col) + Word(row) + content);
}
// The apostrophe is the Lotus mark for left-aligned text, and the zero byte ends the string. It is
// added as a char because a literal would stop at it.
std::string Label(int row, int col, const std::string& text) {
  return CellRecord(15, row, col, "'" + text + '\0');
}
std::string Number(int row, int col, double value) { return CellRecord(14, row, col, Double(value)); }
// Word keeps 16 bits, so the value must lie between -32768 and 32767.
std::string Integer(int row, int col, int value) { return CellRecord(13, row, col, Word(value)); }
std::string Sheet(const std::string& records, int version = 0x0404) {
  return Record(0, Word(version)) + records + Record(1, "");
}

// Scripts for the menu and helpers for comparing samples, shared by the tests below.
class Conversion : public SuiteTest {
 protected:
  static Step Import(std::string_view item, std::string_view from, std::string_view to) {
    return {Choose(item), Open(from), SaveAs(to)};
  }
  // Fits only while samples are in memory, because otherwise the menu does not offer the current
  // file. The last key answers the anhydrous question with "y" or "n".
  static Step ExportCurrent(std::string_view to, std::string_view anhydrous) {
    return {Choose("ROC --> WK1"), Sees("Use the current file?"), Key::Enter, SaveAs(to), Type(anhydrous)};
  }

  // Merges the text into old, without the menu or a file on disk.
  DataSet Table(const std::string& text, DataSet old = {}) {
    std::istringstream in(text);
    ItemReader reader(in, "T.PRN");
    return MergeTextTable(reader, shared.variableNames, std::move(old)).data;
  }

  // Compares names and values but no other header fields, and allows for float rounding. A
  // differing count returns from this helper only, so a caller that goes on to index the samples
  // must check for the failure itself.
  static void ExpectSamples(const DataSet& actual, const DataSet& expected) {
    ASSERT_EQ(actual.sampleCount(), expected.sampleCount());
    for (int i = 0; i < actual.sampleCount(); ++i) {
      EXPECT_EQ(actual.sampleHeaders[i].name, expected.sampleHeaders[i].name);
      for (int v = 1; v <= kVariableCount; ++v)
        EXPECT_FLOAT_EQ(actual.analysisValues[i][v], expected.analysisValues[i][v]) << i << ", " << v;
    }
  }
};

TEST_F(Conversion, ADataFileSurvivesTheWayThroughAWorksheet) {
  DataSet data = ReadDataFile("C:\\EXAMPLE.ROC");
  // Negative values are real for these two variables and must not be lost as missing ones.
  data.analysisValues[0][var::dD] = -85;
  data.analysisValues[1][var::eNd] = -7.25F;
  data.analysisValues[2][var::TiO2] = .0045F;  // more decimals than a foreign worksheet's numbers keep
  data.analysisValues[3][var::SiO2] = 49.1234F;
  data.analysisValues[4][var::Zr] = 123.4567F;
  // Both files compared at the end come from the program's own writer, so they can be compared
  // byte for byte.
  LoadDataFile(WriteDataFile("ROCKS.ROC", data));
  // This file shares the base name of the output and must survive the import.
  WriteFile("BACK.TTT", "mine");
  // The import leaves no current samples behind, so the next export goes straight to choosing a
  // file.
  Run(ConversionMain, {ExportCurrent("ROCKS", "n"), Import("WK1 --> ROC", "ROCKS.WK1", "BACK"),
                       Choose("ROC --> WK1"), SeesNo("Use the current file?"), Sees("Retrieve Data File")});
  EXPECT_EQ(ReadFile("BACK.ROC"), ReadFile("ROCKS.ROC"));
  EXPECT_EQ(ReadFile("BACK.TTT"), "mine");
}

TEST_F(Conversion, GnumericReadsEveryCellOfAnExport) {
  LoadDataFile();
  const DataSet data = shared.data;
  Run(ConversionMain, {ExportCurrent("OUT", "n"), Key::Esc});
  WriteFile("OUT.TXT", "");
  const std::string command = "LC_ALL=C.UTF-8 ssconvert -O 'separator=| format=raw quoting-mode=never' '" +
                              HostPath("OUT.WK1").string() + "' -T Gnumeric_stf:stf_assistant '" +
                              HostPath("OUT.TXT").string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << "ssconvert (package gnumeric) must be installed";

  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(ReadFile("OUT.TXT"));
  for (std::string line; std::getline(lines, line);) {
    std::istringstream cells(line);
    rows.emplace_back();
    // Exported texts are padded with blanks, which are trimmed before comparing. An empty last
    // cell would be missing from the row and fail the size check below.
    for (std::string cell; std::getline(cells, cell, '|');) rows.back().push_back(TrimRight(cell));
  }
  ASSERT_EQ(rows.size(), data.sampleHeaders.size() + 1);
  const std::vector<std::string>& titles = rows.front();
  EXPECT_EQ(std::vector(titles.begin(), titles.begin() + 7),
            (std::vector<std::string>{"Sample Name", "Locality 1", "Locality 2", "Rock Type", "Symbol",
                                      "Colour", "Mg Number"}));
  for (int i = 0; i < data.sampleCount(); ++i) {
    const std::vector<std::string>& row = rows[i + 1];
    const SampleHeader& h = data.sampleHeaders[i];
    ASSERT_EQ(row.size(), titles.size());
    EXPECT_EQ(std::vector(row.begin(), row.begin() + 6),
              (std::vector{h.name, h.locality1, h.locality2, h.rockType, std::to_string(h.symbol),
                           std::to_string(h.colour)}));
    Analysis a;
    // Variables are found by their titles, so their order is free, but an unknown title throws.
    // The comparison after the loop is exact, so the export may not lose a digit that a float
    // holds.
    for (std::size_t col = 7; col < row.size(); ++col)
      a[FindVariable(shared.variableNames, titles[col]).value()] = std::stof(row[col]);
    EXPECT_EQ(a, data.analysisValues[i]) << h.name;
    const double magnesium = a[var::MgO] / 40.304;
    // Iron is counted in moles of Fe. Fe2O3 holds two of them, so its molar mass of 159.688 is
    // halved. With 40.304 MgO and 71.844 FeO there is one mole of each, and the number is 50.
    const double iron = a[var::FeO] / 71.844 + a[var::Fe2O3] / 79.844;
    EXPECT_NEAR(std::stod(row[6]), 100 * magnesium / (magnesium + iron), 0.02) << h.name;
  }
}

TEST_F(Conversion, EachExportStartsFromTheRawValues) {
  DataSet data;
  // The oxides add up to 80, so the anhydrous factor is 100 / 80 = 1.25 and each 40 becomes 50.
  AddSample(data, "AB", {{var::SiO2, 40}, {var::MgO, 40}, {var::Cr, -5}});
  LoadDataFile(WriteDataFile("AB.ROC", data));
  RemoveFile("C:\\talmex.dat");
  // The dry export comes first, so that a factor left in the samples would show up in the wet one.
  Run(ConversionMain, {Sees("'TALMEX.DAT' is missing!!"), Key::Enter, ExportCurrent("DRY", "y"),
                       ExportCurrent("WET", "n"), Key::Esc});
  const std::string dry = ReadFile("DRY.WK1"), wet = ReadFile("WET.WK1");
  // The factor 1.25 takes column 6 and moves the rest right by one: the Mg number, 100 as there is
  // no iron, is in column 7 and SiO2 in column 8.
  EXPECT_THAT(
      dry, HasSubstr(CellRecord(14, 1, 6, Double(1.25), '\x84') + CellRecord(14, 1, 7, Double(100), '\x82') +
                     CellRecord(14, 1, 8, Double(50), '\x82')));
  // The suffix s is needed because the literal holds zero bytes, at which a plain C string would
  // end.
  EXPECT_THAT(wet, StartsWith("\0\0\2\0\6\4"s + Label(0, 0, "Sample Name") + Record(8, Word(0) + '\x14')));
  // Names are padded to 20 characters, and an empty locality is written as 20 blanks.
  EXPECT_THAT(wet, HasSubstr(Label(1, 0, "AB" + Blanks(18)) + Label(1, 1, Blanks(20))));
  // Without the factor SiO2 is back in column 7. The end record follows MgO directly, so the
  // negative Cr gets no cell.
  EXPECT_THAT(wet, EndsWith(CellRecord(14, 1, 7, Double(40), '\x82') +
                            CellRecord(14, 1, 8, Double(40), '\x82') + "\1\0\0\0"s));
  EXPECT_EQ(shared.data.sampleCount(), 0);
}

TEST_F(Conversion, RawValuesAreNotTakenFromAFileThatHoldsOthers) {
  shared.config.anhydrousOption = true;
  // Recalculating replaces the raw values in memory, so the export has to turn to the file for
  // them. Each case spoils that way beforehand: first samples edited but not stored, then a file
  // altered after loading.
  const auto refused = [&](const char* reason) {
    RecalculateData(shared);
    Run(ConversionMain, {Choose("ROC --> WK1"), Key::Enter, Sees(reason), Key::Space, Key::Esc});
  };
  LoadDataFile();
  shared.data.origin.Note(Edits::Samples);
  refused("never stored");
  LoadDataFile();
  WriteFile("C:\\EXAMPLE.ROC", ' ' + ReadFile("C:\\EXAMPLE.ROC"));
  refused("has changed");
}

TEST_F(Conversion, CellsOfAForeignWorksheetGoToTheSampleOfTheirRow) {
  // Row 2 holds the titles, below a caption, and the cells come by column, so values arrive before
  // the title of the name column. Zr to the left of the names and Nb in column 301 are passed
  // over, and "Sample Type" must not be taken for the names. Row 4 has no name, so its 77 is
  // dropped. "n.d.", NAN and 1e300 give no value, while the result of the formula in row 6 counts.
  const std::string byColumns =
      Record(6, "any range") + Label(0, 1, "Analyses of 1988") + Label(2, 0, "Zr") + Number(3, 0, 9) +
      Label(2, 2, " sio2 ") + Number(3, 2, 50.12345) + Number(4, 2, 77) + Label(5, 2, "n.d.") +
      Number(6, 2, NAN) + Label(2, 3, "E nd") + Integer(3, 3, -4) + Number(5, 3, 1e300) +
      CellRecord(16, 6, 3, Double(2.5) + Word(2) + "\1\3") + Label(2, 4, "Symbol") + Label(3, 4, "7") +
      CellRecord(12, 5, 4, "") + Label(2, 5, "Sample Type") + Label(3, 5, "core") + Label(2, 6, "Area") +
      Label(3, 6, "East\nRift") + Label(2, 301, "Nb") + Number(3, 301, 5) + Label(2, 1, "Sample No.") +
      Label(3, 1, "A") + CellRecord(12, 4, 1, "") + Integer(5, 1, 1234) + Number(6, 1, 19880412.5);
  const DataSet data = ReadWorksheet(Sheet(byColumns), "", shared.variableNames, WorksheetLayout::Plain).data;
  // SiO2 arrives rounded from 50.12345 to 50.123, and numbers serve as names, with or without
  // decimals.
  DataSet expected;
  AddSample(expected, "A", {{var::SiO2, 50.123}, {var::eNd, -4}});
  AddSample(expected, "1234");
  AddSample(expected, "19880412.5", {{var::eNd, 2.5}});
  // The headers are indexed next, so the test must stop here if the count was wrong.
  ASSERT_NO_FATAL_FAILURE(ExpectSamples(data, expected));
  // "Area" fills the first locality, with the line break turned into a blank, and the symbol is
  // read from the text "7". An empty symbol cell leaves 15, as the next check shows.
  EXPECT_EQ(
      data.sampleHeaders[0],
      (SampleHeader{.name = "A", .locality1 = "East Rift", .symbol = 7, .colour = 15, .anhydrousCoeff = 1}));
  EXPECT_EQ(data.sampleHeaders[1].symbol, 15);
}

TEST_F(Conversion, TheZemLayoutHasOxidesAsFractions) {
  WriteFile("XRF.WK1", Sheet(Label(0, 0, "SAMPLE") + Label(0, 1, "SiO2") + Label(0, 2, "Cr") +
                             Label(1, 0, "Z") + Number(1, 1, 0.5012) + Number(1, 2, 31)));
  Run(ConversionMain, {Import("ZEM XRF", "XRF.WK1", "XRF"), Key::Esc});
  DataSet expected;
  // 0.5012 becomes 50.12 per cent, but Cr is a trace element and keeps its 31.
  AddSample(expected, "Z", {{var::SiO2, 50.12}, {var::Cr, 31}});
  ExpectSamples(ReadDataFile("XRF.ROC"), expected);
}

TEST_F(Conversion, AWorksheetKeepsItsLastDigitsAndTellsOfNumbersStoredAsText) {
  std::string cells = Label(0, 0, "Sample") + Label(0, 1, "87Sr/86Sr") + Label(0, 2, "Ba") +
                      Label(0, 3, "Ir") + Label(1, 2, "12.5") + Label(2, 2, "nd");
  DataSet expected;
  for (int row = 1; row <= 300; ++row) {
    // The ratios run from 0.70201 to 0.70500 and need all five decimals. Ba starts in row 3
    // because rows 1 and 2 hold texts in its column.
    const double ratio = (70200 + row) / 1e5, barium = row > 2 ? (61000 + row) / 1e2 : 0;
    cells += Integer(row, 0, row) + Number(row, 1, ratio) + Number(row, 3, 0.00004);
    if (barium > 0) cells += Number(row, 2, barium);
    AddSample(expected, std::to_string(row), {{var::Sr87_86, ratio}, {var::Ba, barium}, {var::Ir, 0.00004}});
  }
  WriteFile("A.WK1", Sheet(cells));
  // Only "12.5" is counted as a number stored as text, while "nd" is an ordinary mark for no
  // value. Neither gives a Ba value.
  Run(ConversionMain, {Import("WK1 --> ROC", "A.WK1", "A"), Sees("stored as text"),
                       Sees("1, the first is row 2"), Key::Enter, Key::Esc});
  EXPECT_EQ(ReadDataFile("A.ROC").analysisValues, expected.analysisValues);
}

TEST_F(Conversion, AWorksheetTellsOfDamagedNumbersAndOfNumbersAFloatCannotHold) {
  std::string cells = Label(0, 0, "Sample") + Label(0, 1, "SiO2") + Label(0, 2, "Zr");
  // Rows 1 and 4 are damaged numbers, the first with a letter O for a zero. Rows 2, 3 and 5 lie
  // outside the range of a float, which ends near 3.4e38. "n.d." is no fault, so the counts must
  // be 2 and 3.
  const std::string values[] = {Label(1, 1, "5O.21"), Number(2, 1, 1e39),  Number(3, 1, 1e-50),
                                Label(4, 1, "-.-5"),  Number(5, 1, -1e39), Label(6, 1, "n.d.")};
  DataSet expected;
  for (int row = 1; row <= 6; ++row) {
    cells += Label(row, 0, std::string(1, 'A' + row - 1)) + values[row - 1] + Number(row, 2, 100 + row);
    AddSample(expected, std::string(1, 'A' + row - 1), {{var::Zr, 100 + row}});
  }
  WriteFile("A.WK1", Sheet(cells));
  Run(ConversionMain, {Import("WK1 --> ROC", "A.WK1", "A"), Sees("stored as text, or is damaged"),
                       Sees("2, the first is row 2"), Sees("too large or too small"),
                       Sees("3, the first is row 3"), Key::Enter, Key::Esc});
  EXPECT_EQ(ReadDataFile("A.ROC").analysisValues, expected.analysisValues);
}

TEST_F(Conversion, AWorksheetTellsOfTitlesWithUnitsAndOfNamesWithoutValues) {
  WriteFile("A.WK1",
            Sheet(Label(0, 0, "Sample") + Label(0, 1, "SiO2 (wt%)") + Label(0, 2, "Zr") +
                  Label(0, 3, "Total") + Label(1, 0, "units") + Label(1, 1, "wt%") + Label(1, 2, "ppm") +
                  Label(2, 0, "A") + Number(2, 1, 49.5) + Number(2, 2, 120) + Number(2, 3, 99.8)));
  // "SiO2 (wt%)" is reported and its column left out, but "Total" resembles no variable and is
  // passed over silently. The row of units becomes a sample without values.
  Run(ConversionMain, {Import("WK1 --> ROC", "A.WK1", "A"), Sees("not quite a variable's name"),
                       Sees("1, the first is row 1"), Sees("a name but no value"),
                       Sees("1, the first is row 2"), Key::Enter, Key::Esc});
  DataSet expected;
  AddSample(expected, "units");
  AddSample(expected, "A", {{var::Zr, 120}});
  ExpectSamples(ReadDataFile("A.ROC"), expected);
}

TEST_F(Conversion, AWorksheetTellsOfTwoValuesForOneVariable) {
  WriteFile("A.WK1", Sheet(Label(0, 0, "Sample") + Label(0, 1, "SiO2") + Label(0, 2, "MgO") +
                           Label(0, 3, "SiO2") + Label(1, 0, "KV 1") + Number(1, 1, 49.1) +
                           Number(1, 2, 7.2) + Number(1, 3, 50) + Label(2, 0, "KV 2") + Number(2, 2, 5.5) +
                           Number(2, 3, 47) + Label(3, 0, "KV 3") + Number(3, 1, 48) + Number(3, 3, 48)));
  // Only KV 1 is told of, where 50 replaces 49.1. KV 2 has a single value, and the two of KV 3 are
  // equal.
  Run(ConversionMain,
      {Import("WK1 --> ROC", "A.WK1", "A"), Sees("two values for one variable, the last one kept"),
       Sees("1, the first is row 2"), Key::Enter, Key::Esc});
  DataSet expected;
  AddSample(expected, "KV 1", {{var::SiO2, 50}, {var::MgO, 7.2F}});
  AddSample(expected, "KV 2", {{var::SiO2, 47}, {var::MgO, 5.5F}});
  AddSample(expected, "KV 3", {{var::SiO2, 48}});
  ExpectSamples(ReadDataFile("A.ROC"), expected);
}

// Known values in cells of every kind and order, some rows damaged. Each value must arrive under its own
// variable, or the worksheet be refused, or the user told. For a long run, set GORVAN_COPIES.
TEST_F(Conversion, AnUntidyOrDamagedWorksheetIsReadRightRefusedOrTold) {
  // Last must name the final kind, as the draw below takes its range from it.
  enum class Damage { None, NumberAsText, SecondTitles, CaptionAbove, UnitInTitle, Last = UnitInTitle };
  struct Column {
    std::string title;
    int variable;
    std::vector<double> values;
  };
  // A value of 0 means that the sample has none for this variable. SiO2 has no 0, so the damage
  // aimed at column 1 finds a number in every copy.
  const Column columns[] = {{"SiO2", var::SiO2, {49.5, 50.123, 73.06}},
                            {"TiO2", var::TiO2, {0, 1.2, 0.288}},
                            {"Zr", var::Zr, {120, 611.84, 7.5}},
                            {"87Sr/86Sr", var::Sr87_86, {0, 0.7024, 0.512638}},
                            {"Ir", var::Ir, {0.00004, 0.0012, 0.0003}}};
  // The same seed draws the same numbers, so a failing run can be repeated.
  std::mt19937 random(Setting("GORVAN_SEED", 1));
  const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
  for (int copy = Setting("GORVAN_COPIES", 500); copy > 0 && !HasFailure(); --copy) {
    const auto damage = static_cast<Damage>(below(static_cast<int>(Damage::Last) + 1));
    // The damage falls on sample 2 to 5 of 6, so there are sound rows before and after it. The
    // titles start in row 0, 1 or 2.
    const int damagedRow = 2 + below(4), top = below(3);
    std::vector<std::string> cells;
    DataSet expected;
    int row = top;
    const auto titles = [&](int at, bool unit) {
      cells.push_back(Label(at, 0, below(2) == 0 ? "Sample" : "Sample No."));
      for (const Column& column : columns) {
        const bool withUnit = unit && column.variable == var::Zr;
        cells.push_back(
            Label(at, 1 + static_cast<int>(&column - columns), column.title + (withUnit ? " ppm" : "")));
      }
    };
    titles(row++, damage == Damage::UnitInTitle);
    for (int sample = 1; sample <= 6; ++sample, ++row) {
      // The second titles take a row of their own, and the remaining samples move down by one.
      if (sample == damagedRow && damage == Damage::SecondTitles) titles(row++, false);

      SampleHeader& header = AddSample(expected, "KV " + std::to_string(sample));
      cells.push_back(Label(row, 0, header.name));
      for (const Column& column : columns) {
        const int col = 1 + static_cast<int>(&column - columns);
        const double value = column.values[below(3)];
        // Half of the missing values get no cell at all, the others a text or a blank cell.
        if (value == 0) {
          if (below(2) == 0)
            cells.push_back(below(2) == 0 ? Label(row, col, "n.d.") : CellRecord(12, row, col, ""));
          continue;
        }
        expected.analysisValues.back()[column.variable] = static_cast<float>(value);
        if (sample == damagedRow && col == 1 && damage == Damage::NumberAsText) {
          cells.push_back(Label(row, col, std::to_string(value)));
        } else if (value == std::floor(value)) {
          cells.push_back(Integer(row, col, static_cast<int>(value)));
        } else if (below(3) == 0) {
          // The factor shifts the result by about the last bit of a double, as a computed cell
          // might be. The conversion to float must hide it.
          cells.push_back(CellRecord(16, row, col, Double(value * (1 + 2e-16)) + Word(1) + "\x03"));
        } else {
          cells.push_back(Number(row, col, value));
        }
      }
    }
    // The caption stands above the titles or in their own row, where it is a second record for the
    // cell of the sample title.
    if (damage == Damage::CaptionAbove) cells.push_back(Label(below(top + 1), 0, "Samples of batch 7"));
    // In half of the copies the cells come in random order, so the reader may not rely on titles
    // coming first.
    if (below(2) == 0) std::ranges::shuffle(cells, random);
    std::string sheet;
    for (const std::string& cell : cells) sheet += cell;

    try {
      const auto [data, notes] =
          ReadWorksheet(Sheet(sheet), "A.WK1", shared.variableNames, WorksheetLayout::Plain);
      // Without notes the sheet must be undamaged and every value right. A note on an undamaged
      // sheet fails too, so false alarms are caught as well.
      if (notes.empty()) {
        EXPECT_EQ(damage, Damage::None);
        EXPECT_EQ(data.analysisValues, expected.analysisValues);
        for (int i = 0; i < expected.sampleCount(); ++i)
          EXPECT_EQ(data.sampleHeaders.at(i).name, expected.sampleHeaders[i].name);
      } else {
        EXPECT_NE(damage, Damage::None) << notes.Text("A.WK1")[1];
      }
    } catch (const FileError& error) {
      // Only extra titles or a caption can confuse the layout enough to justify a refusal.
      EXPECT_TRUE(damage == Damage::SecondTitles || damage == Damage::CaptionAbove) << error.what();
    }
  }
}

TEST_F(Conversion, ADoubtfulTableIsToldOfBeforeItIsStored) {
  WriteFile("A.PRN", "Sample SiO2 TiO2\nA 49.5 1.2\nB 50\n");
  Run(ConversionMain,
      {Choose("PRN --> ROC"), Open("A.PRN"), Key::Enter, Sees("D:\\A.PRN"), Sees("1, the first is line 3"),
       Sees("Press any key to continue"), Key::Enter, Sees("Store Data File"), Key::Esc, Key::Esc, Key::Esc});
}

TEST_F(Conversion, ABadWorksheetLeavesTheOutputAsItWas) {
  // Column 1 has a number but no title, so the sheet is well formed and still gives no variable a
  // value.
  const std::string good = Sheet(Label(0, 0, "Sample") + Label(1, 0, "A") + Number(1, 1, 2));
  const std::string titles = Label(1, 0, "Sample") + Label(1, 1, "SiO2") + Label(2, 0, "A");
  const std::string block = titles + Number(2, 1, 50);
  // Cutting 4 bytes removes just the end record. The last two cases are a number of 3 bytes
  // instead of 8, and a formula that announces 9 bytes but has none.
  const std::pair<std::string, std::string> cases[] = {
      {"Sample,SiO2\n", "This is not a Lotus file!"},
      {Sheet("", 0x0400), "This is not a Lotus file!"},
      {good.substr(0, good.size() - 4), "ends too soon"},
      {Sheet(Label(0, 0, "Name") + Label(1, 0, "A")), "No samples"},
      {Sheet(Label(0, 0, "Results for samples of batch 7") + block), "Row 1 was taken for the titles"},
      {Sheet(block + Label(4, 0, "No.") + Label(4, 1, "Zr") + Label(5, 0, "A") + Number(5, 1, 9)),
       "row 5 holds titles"},
      {Sheet(titles + Label(2, 1, "49.5")), "No variable got a value. Row 2 was taken"},
      {good, "No variable got a value. Row 1 was taken"},
      {Sheet(CellRecord(14, 0, 0, "abc")), "is damaged"},
      {Sheet(CellRecord(16, 0, 0, Double(1) + Word(9))), "is damaged"},
  };
  WriteFile("OLD.ROC", "precious");
  for (const auto& [bytes, message] : cases) {
    WriteFile("BAD.WK1", bytes);
    // OLD.ROC exists, so "y" agrees to replace it, and the failure must still leave it untouched.
    Run(ConversionMain, {Import("WK1 --> ROC", "BAD.WK1", "OLD"), Type("y"), Sees(message), Key::Enter,
                         Sees("File Conversion Module"), Key::Esc});
    EXPECT_EQ(ReadFile("OLD.ROC"), "precious");
    // Just OLD.ROC and BAD.WK1 may be there, so a failed import leaves no partial file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(HostPath("OLD.ROC").parent_path()), {}), 2);
  }
  // Every shorter piece of a good sheet must be refused, down to the empty one.
  for (std::size_t size = 0; size < good.size(); ++size)
    EXPECT_THROW(ReadWk1Cells(good.substr(0, size), ""), FileError) << size;
}

TEST_F(Conversion, TheBlocksOfATextTableAreMergedByName) {
  DataSet old, expected;
  AddSample(old, "R1", {{var::SiO2, 1}, {var::Sr, 300}});
  // Ten blanks after 52.1 stand for a missing TiO2, so the 2 belongs to K2O, while nine blanks
  // leave 1.2 in TiO2. The 99 lies beyond the last title and is dropped. Long names are cut to 20
  // characters in both blocks, so their rows still meet.
  const DataSet data = Table(
      "Analyses of 1988\nby XRF\n\n"
      "Sample" +
          Blanks(12) +
          "SIO2 TiO2 K2O Remark\n"
          "R1  52.1" +
          Blanks(10) +
          "2\n"
          "r1  52.1" +
          Blanks(9) +
          "1.2\n"
          "ABCDEFGHIJKLMNOPQRSTUVWXY 48 n.d. 1 x 99\n" +
          Blanks(12) +
          "sample Ti K\n"
          "r1 -9\nR1 5 -9\nABCDEFGHIJKLMNOPQRSTUVWXY 7\n",
      old);
  // The -9 asks for the element to be worked out from its oxide: K is 2 * 8301 = 16602 and, for
  // r1, Ti is 1.2 * 5995 = 7194. R1 and r1 remain two samples. The old SiO2 of 1 is replaced, but
  // Sr is kept because the table does not mention it.
  AddSample(expected, "R1",
            {{var::SiO2, 52.1}, {var::K2O, 2}, {var::Sr, 300}, {var::Ti, 5}, {var::K, 16602}});
  AddSample(expected, "r1", {{var::SiO2, 52.1}, {var::TiO2, 1.2}, {var::Ti, 7194}});
  AddSample(expected, "ABCDEFGHIJKLMNOPQRST", {{var::SiO2, 48}, {var::K2O, 1}, {var::Ti, 7}});
  ExpectSamples(data, expected);
}

TEST_F(Conversion, ATextTableMayFillADataFileButNoMore) {
  std::string text = "Sample Zr\n";
  for (int i = 0; i < kMaxSamples; ++i) text += std::to_string(i) + " 1\n";
  EXPECT_EQ(Table(text).sampleCount(), kMaxSamples);
  // The table that just fits is taken whole, and one more sample is refused instead of being cut
  // off.
  EXPECT_THROW(Table(text + "more 1\n"), FileError);
}

TEST_F(Conversion, TheExampleTableIsStoredAndBecomesTheCurrentFile) {
  WriteFile("GLASSES.PRN", ReadFile("C:\\GLASSES.PRN"));
  // The exports at the end work only because the stored table has become the current file.
  Run(ConversionMain,
      {Key::F1, Sees("*** ONLY ONE COLUMN CAN HAVE 'SAMPLE' ANYWHERE AT THE TOP ***"), Key::Enter,
       Choose("PRN --> ROC"), Open("GLASSES.PRN"), Sees("to an old file?"), Key::Enter, SaveAs("GLASSES"),
       Sees("Select a PRN file"), Key::Esc, ExportCurrent("DRY", "y"), ExportCurrent("WET", "n"), Key::Esc});
  const DataSet data = ReadDataFile("GLASSES.ROC");
  ASSERT_EQ(data.sampleCount(), 6);
  EXPECT_EQ(data.sampleHeaders[1].name, "KL2-G");
  EXPECT_FLOAT_EQ(data.analysisValues[1][var::FeO], 10.7F);
  EXPECT_FLOAT_EQ(data.analysisValues[1][var::Zr], 152);
  // Ti is derived from 2.56 per cent TiO2 with the factor 5995, which gives 15347.2.
  EXPECT_NEAR(data.analysisValues[1][var::Ti], 2.56 * 5995, 0.01);
}

}  // namespace
}  // namespace gorvan::launcher
