/*
 * Checks the printed tables down to their bytes. Most tests go through the menu, choosing a
 * device, options and ratios, and read the result from a file or from what the printer received;
 * others call WriteTable directly with a device of their choice. Printouts are then searched for
 * single rows, or decoded into sheets and lines when the layout matters. The data come from the
 * editor fixture, and the printing masks and decimal places from the element table on drive C.
 */
#include "editor/table.h"

#include <regex>
#include <sstream>

#include "console/number_text.h"
#include "core/data/recalculation.h"
#include "editor/table_values.h"
#include "editor_test.h"
#include "support/printout_decoder.h"

namespace gorvan::test {
namespace {

using namespace var;
using namespace editor;
using testing::ContainsRegex;
using testing::HasSubstr;

class Tables : public EditorTest {
 protected:
  // Enter passes the question that comes between the menu and the choice of device.
  static Step Enter(std::string_view device) { return {Choose("Print a Table"), Key::Enter, Choose(device)}; }
  static Step Answer(std::string_view text) { return {Type(text), Key::Enter}; }

  // Reads the table anew from the disk at each call, independently of the copy that the program
  // uses.
  ElementTable Elements() {
    ItemReader reader("C:\\talmex.dat");
    return ReadElementTable(reader);
  }
};

TEST_F(Tables, AWholePageInAFile) {
  // Both texts are longer than a column allows and are cut to ten characters in the table.
  shared.data.sampleHeaders[0].name = "LONGER-THAN-TEN";
  shared.data.sampleHeaders[0].rockType = "alkali basalt";
  // As a numerator, -1 stands for 1, so -1 over 45 is 1/Rb = 1 / 30. It is entered with three
  // decimals and raised to four under "Defaults", hence 0.0333; Sr is set to two there and prints
  // as 400.00.
  Visit({Enter("F - "),
         SaveAs("OUT"),
         Sees("Output: D:\\OUT.TAB"),  //
         Choose("Print Options"),
         Answer("2"),
         Answer("3"),
         Answer("4"),
         Answer("5"),
         Answer("16"),
         Answer("7"),
         Answer("8"),
         Answer("9"),
         Answer("10"),
         Answer("11"),
         Answer("12"),
         Sees("12 - R/S Ratios          :  0"),
         Answer("0"),
         Choose("Ratios"),
         Answer("-1"),
         Answer("45"),
         Answer("3"),
         Answer("0"),  //
         Choose("Defaults"),
         Choose("Low Field"),
         Choose("Sr"),
         Type("2"),
         Key::Esc,
         Choose("Other Ratios"),
         Answer("1"),
         Answer("4"),
         Answer("0"),
         Key::Esc,  //
         Choose("Print table"),
         Type("ny"),
         Sees("Printer Selection"),
         Key::Esc,
         Sees("Keep the same")});
  // By hand, the first density is 72.05 / 28.105; pure silica has 60.084 / 26.90.
  EXPECT_EQ(ReadFile("OUT.TAB"),
            "File Name   D:\\ROCKS.ROC\r\n"
            "Sample       LONGER-THA        A-2        C-3\r\n"
            "Locality 1                                   \r\n"
            "Locality 2                                   \r\n"
            "Plot Symbol       3          3          3    \r\n"
            "Plot Colour      12         12         12    \r\n"
            "Rock Type    alkali bas                      \r\n\r\n"
            "SiO2              50.00      60.00      70.00\r\n"
            "TiO2               0.85     -          -     \r\n"
            "Fe2O3              2.00     -          -     \r\n"
            "FeO                8.00     -          -     \r\n"
            "MgO               10.00     -          -     \r\n"
            "K2O                1.20     -          -     \r\n"
            "Total             72.05      60.00      70.00\r\n\r\n\r\n"
            "Mg #              64.52     -          -     \r\n\r\n"
            "Rb               -            30.0     -     \r\n"
            "Sr               -          400.00     -     \r\n\r\n"
            "1/Rb             -          0.0333     -     \r\n\r\n\r\n"
            "Density            2.56       2.23       2.23\r\n\f");
}

// The characters that an Epson printer puts on the widest row: its codes take no room.
std::size_t WidestRow(const std::string& job) {
  // Removes condensed type, form feeds, the margin, scripts and line spacing. Margin and script
  // codes carry one byte after their letter, which must go too, or it would be counted as a
  // character.
  const std::string text = std::regex_replace(job, std::regex("\x0F|\f|\x1BQ.|\x1BS.|\x1B[02T]"), "");
  std::size_t widest = 0;
  for (std::size_t start = 0, end; start < text.size(); start = end + 2) {
    // Without a final line end, find gives npos, and min turns that into the end of the text. The
    // next start then lies beyond it and ends the loop.
    end = std::min(text.find("\r\n", start), text.size());
    widest = std::max(widest, end - start);
  }
  return widest;
}

TEST_F(Tables, EachPrinterHasItsPagesAndItsCodes) {
  // With 31 samples the page counts tell how many fit: a row is 12 characters plus 11 a sample, so
  // 132 characters hold 10 samples (4 pages) and 177 hold 15 (3 pages).
  for (int i = 4; i <= 31; ++i) AddSample(shared.data, "S");
  // The digit 0 is written as \x30, since a plain 0 after \x1B would be read as part of the same
  // escape.
  const std::string eighths = "\x1B\x30";  // lines of 1/8 inch
  const std::string epson = "\x0F\x1BQ\x84" + eighths;
  // Device, pages, opening codes and right margin. A margin of 0 stands for a device that sets
  // none; its labels are expected without lowered digits.
  const std::tuple<const char*, int, std::string, int> cases[] = {
      {"E - ", 4, epson, 132},
      {"G - ", 6, "", 0},
      {"L - ", 4, epson, 132},
      {"W - ", 3, "\x0F\x1BQ" + std::string(1, static_cast<char>(12 + 15 * 11)) + eighths, 12 + 15 * 11},
      {"H - ", 4, "\033E\033&l8D\033(s16.66H", 0},
      {"I - ", 4, "\033E\033&l3a84P\033&l8D\033&l2H\033(s16.66H", 0}};
  for (const auto& [device, pages, codes, margin] : cases) {
    // The printer's output grows from one device to the next, so only what this job added is
    // examined.
    const std::size_t before = Printed().size();
    Visit({Enter(device), Sees("Output: LPT1:"), Choose("Print table"), Type("nny")});
    const std::string job = Printed().substr(before);
    EXPECT_EQ(std::ranges::count(job, '\f'), pages) << device;
    EXPECT_THAT(job, HasSubstr(codes + "File Name")) << device;
    EXPECT_THAT(job, HasSubstr(margin ? "SiO\033S12\033T " : "SiO2 ")) << device;
    if (margin) {
      EXPECT_LE(WidestRow(job), margin) << device;
    }
  }
}

// Every variable of every sample has a value, so that no page fits on one sheet.
TEST_F(Tables, APageGoesOnOverAsManySheetsAsItNeedsAndLeavesThePrinterAsItWas) {
  for (int i = 4; i <= 12; ++i) AddSample(shared.data, "S-" + std::to_string(i));
  for (int sample = 0; sample < shared.data.sampleCount(); ++sample) {
    // The tenths make the samples differ, so that a value in the wrong column would show.
    for (int v = 1; v <= kVariableCount; ++v) shared.data.analysisValues[sample][v] = 1 + v + sample / 10.0F;
  }
  const ElementTable elements = Elements();
  const TableOptions options{.headerData = true};
  // Prints into a string and decodes it as the printer would, in the language given by the first
  // letter of the device's menu text.
  const auto print = [&](const TableDevice& device) {
    std::ostringstream out;
    WriteTable(out, shared, elements, device, options);
    return DecodePrintout(out.str(), device.menuText.starts_with("H") || device.menuText.starts_with("I")
                                         ? PrinterLanguage::LaserJet
                                         : PrinterLanguage::Epson);
  };
  for (const TableDevice& device : kTableDevices) {
    if (!device.form) continue;
    const Printout printout = print(device);
    EXPECT_THAT(printout.faults, testing::IsEmpty()) << device.menuText;
    // The same device without a form prints each page in one piece, which is the standard that the
    // broken pages are compared with.
    TableDevice unbroken = device;
    unbroken.form.reset();
    const std::vector<Sheet> pages = print(unbroken).sheets;
    EXPECT_GT(printout.sheets.size(), pages.size()) << device.menuText;

    // The sheets of a page, less the row of names at the top of each but the first, are the page.
    std::vector<std::vector<std::string>> joined;
    for (const Sheet& sheet : printout.sheets) {
      EXPECT_LT(sheet.inches, sheet.room) << device.menuText;  // the form feed is given on the sheet
      ASSERT_FALSE(sheet.lines.empty()) << device.menuText;
      // "File Name" opens a page. Other sheets continue one and must begin with its row of sample
      // names, the second line of the page; that repeated row is dropped before joining.
      if (sheet.lines[0].starts_with("File Name")) {
        joined.push_back(sheet.lines);
      } else {
        ASSERT_FALSE(joined.empty()) << device.menuText;
        EXPECT_EQ(sheet.lines[0], joined.back()[1]) << device.menuText;
        joined.back().insert(joined.back().end(), sheet.lines.begin() + 1, sheet.lines.end());
      }
    }
    ASSERT_EQ(joined.size(), pages.size()) << device.menuText;
    for (std::size_t page = 0; page < pages.size(); ++page) EXPECT_EQ(joined[page], pages[page].lines);
    // At the end of the job the line spacing has to be back at six lines an inch, or the next
    // printout would come out cramped.
    if (device.scripts || device.initialisation.empty()) {
      EXPECT_DOUBLE_EQ(printout.lineInches, 1.0 / 6) << device.menuText;
    }
  }
}

TEST_F(Tables, MassNumbersAreRaisedAndOtherDigitsLowered) {
  // S0 raises, S1 lowers and T ends either. A leading number is raised as a mass number in 3He,
  // but not in 1/TiO2, where it is the numerator. Labels are padded to 12 visible characters, so
  // Fe2O3 gets seven spaces; the codes are not counted.
  const std::pair<const char*, const char*> cases[] = {{"Fe2O3", "Fe\033S12\033TO\033S13\033T       "},
                                                       {"3He/K2O", "\033S03\033THe/K\033S12\033TO     "},
                                                       {"1/TiO2", "1/TiO\033S12\033T      "}};
  for (const auto& [label, bytes] : cases) {
    std::ostringstream out;
    PrintColumnLabel(out, label, kTableDevices[0]);
    EXPECT_EQ(out.str(), bytes);
  }
}

TEST_F(Tables, AnAnhydrousDatedTableWithValuesThatCancel) {
  shared.config.anhydrousOption = true;
  // The two eNd values add up to 0, yet the row must be printed, and without the anhydrous
  // coefficient. That coefficient brings the total to 100: 100 / 72.05 = 1.38793 and 100 / 60 =
  // 1.66667.
  shared.data.analysisValues[0][eNd] = 4;
  shared.data.analysisValues[1][eNd] = -4;
  Visit({Enter("G - "), Choose("Print table"), Type("yny")});
  EXPECT_THAT(Printed(), ContainsRegex("ROC    Anhydrous\r\n..-..-20.. ..:..:..\r\nSample"));
  EXPECT_THAT(Printed(), HasSubstr("Anhyd Coeff     1.38793    1.66667"));
  EXPECT_THAT(Printed(), HasSubstr("Total            100.00     100.00"));
  EXPECT_THAT(Printed(), HasSubstr("eNd                4.00      -4.00"));
}

TEST_F(Tables, RatiosAreCheckedLimitedAndForgottenOnRequest) {
  // 45 is Rb and 48 is Sr, with two decimals. Before ten of these are entered, the script tries
  // 86, one past the end of the list, on either side, and then Rb over itself, which starts the
  // ratio again.
  const Step ratio = {Answer("45"), Answer("48"), Answer("2")};
  Visit({Enter("G - "),           Choose("Ratios"),  Answer("86"),
         Sees("on top"),          Answer("45"),      Answer("86"),
         Sees("on bottom"),       Answer("45"),      Sees("on top"),
         SeesNo("already"),       Times(10, ratio),  Sees("10 - Rb/Sr"),
         Sees(" 1 - SiO2"),       Sees("85 - d34S"), Answer("45"),
         Sees("no more than 10"), Key::Space,  //
         Choose("Print table"),   Type("nnn"),       Choose("Ratios"),
         SeesNo("already")});
}

// A ratio without a divisor or of a concentration below detection, and a total, Mg number or density of a
// sample that lacks what they are made of, were not determined: they must not pass for a measured value.
TEST_F(Tables, WhatCannotBeWorkedOutPrintsADashAsAnUndeterminedValueDoes) {
  std::vector<Analysis>& values = shared.data.analysisValues;
  values[0][Ba] = 350;
  values[0][Zr] = -3.5;  // below detection
  values[1][Ba] = 420;   // and no Zr
  values[2][Ba] = 500;
  values[2][Zr] = 125;
  values[2][SiO2] = 0;
  values[2][Rb] = 12;
  values[0][Sr] = -10;     // below detection, which is no measure of the ratio
  values[0][d18O] = -7.5;  // a result like any other
  // The values were changed directly and not through the editor, so what depends on them has to be
  // worked out again before printing.
  Recalculate(shared.data, shared.config);
  // Sr/Zr of the first sample is the trap: -10 / -3.5 would give a plausible 2.86 from two values
  // below detection. A negative d18O is a real result, and -7.5 / 350 = -0.0214 is printed.
  const Ratio ratios[] = {{"Ba", "Zr", 2}, {"1", "Zr", 4},  {"Ba", "Rb", 1},
                          {"Sr", "Zr", 2}, {"Sr", "Ba", 3}, {"d18O", "Ba", 4}};
  std::ostringstream out;
  WriteTable(out, shared, Elements(), kTableDevices[1], {.ratios = ratios});
  const std::string dash = "     -     ";
  for (const std::string& row :
       {"Total             72.05      60.00" + dash, "Mg #              64.52" + dash + dash,
        "Ba/Zr       " + dash + dash + "       4.00", "1/Zr        " + dash + dash + "     0.0080",
        "Ba/Rb       " + dash + "       14.0       41.7", "Sr/Zr       " + dash + dash + dash,
        "Sr/Ba       " + dash + "      0.952" + dash, "d18O/Ba         -0.0214" + dash + dash,
        "Density            2.56       2.23" + dash})
    EXPECT_THAT(out.str(), HasSubstr(row + "\r\n"));
}

TEST_F(Tables, NeitherAMissingPrinterNorAnUnusedFileDoesHarm) {
  UnplugPrinter();
  WriteFile("OLD.TAB", "last week's");
  // Space tries the printer again and Esc goes back to the devices. Agreeing to replace OLD.TAB
  // must not touch it yet, as the script leaves without printing.
  Visit({Enter("E - "), Sees("turn the printer on"), Key::Space, Sees("turn the printer on"), Key::Esc,
         Choose("F - "), Open("OLD"), Type("y"), Key::Esc, Sees(kMainMenu)});
  EXPECT_EQ(ReadFile("OLD.TAB"), "last week's");
  // With no printer configured, the choice of a device leads straight to an output file, and
  // declining that is reported.
  shared.config.printerPortName = ConfigRecord::kNoPrinter;
  Visit({Enter("E - "), Sees("Select an Output file"), Key::Esc, Sees("No printer connected"), Key::Esc,
         Sees(kMainMenu)});
}

TEST_F(Tables, TheElementTableHasMasksOfOneWidthAndDensitiesOfMelts) {
  const ElementTable elements = Elements();
  // Each mask gives 11 characters, whatever its decimals: ten spaces and 1, or for two decimals
  // seven spaces and 1.00. Without decimals there is no point, which is why 0 is a case of its
  // own.
  for (int decimals = 0; decimals < 8; ++decimals) {
    EXPECT_EQ(
        FormatListing(elements.printMasks[decimals], {1}),
        decimals == 0 ? "          1" : std::string(9 - decimals, ' ') + "1." + std::string(decimals, '0'));
  }
  EXPECT_EQ(elements.decimalPlaces[Nd143_144], 6);

  // Diopside melt, CaMgSi2O6, takes 81.8 cm3 for 216.55 g at 1400 C (Lange & Carmichael 1987).
  Analysis diopside;
  // An empty analysis has no volume to divide by, and its density is 0.
  EXPECT_EQ(MeltDensity(diopside, elements), 0);
  // One mole of diopside in weight percent: SiO2 is 2 * 60.09 / 216.55 = 55.49 %, and MgO and CaO
  // follow likewise.
  diopside[SiO2] = 55.49F;
  diopside[MgO] = 18.61F;
  diopside[CaO] = 25.90F;
  EXPECT_NEAR(MeltDensity(diopside, elements), 216.55 / 81.8, 0.002);
}

TEST_F(Tables, TheDecimalPlacesBeginAtLineNineAndADamagedElementTableCountsAsMissing) {
  ItemReader reader("C:\\talmex.dat");
  // The eight lines before the decimal places are skipped unread. AtEnd below then proves that
  // there is one number for each variable and nothing after them.
  for (int line = 1; line <= 8; ++line) reader.Line();
  DecimalPlaces decimals{};
  for (int variable = 1; variable <= kVariableCount; ++variable) decimals[variable] = reader.Integer(0, 6);
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(decimals, Elements().decimalPlaces);

  const std::string whole = ReadFile("C:\\talmex.dat");
  // Losing the last ten bytes is enough to count as missing: the program says so at the start and
  // ends with code 3 when a table is asked for.
  WriteFile("C:\\talmex.dat", whole.substr(0, whole.size() - 10));
  EXPECT_EQ(Visit({Sees("'TALMEX.DAT' is missing"), Key::Space, Enter("G - ")}).exitCode, 3);
  EXPECT_EQ(shared.decimalPlaces[Cr], 2);
}

}  // namespace
}  // namespace gorvan::test
