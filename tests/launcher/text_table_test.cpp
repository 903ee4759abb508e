// Known values in many layouts. Each must arrive under its own variable, or the user must be told.
// For a long run, set GORVAN_COPIES and GORVAN_SEED. Now and then that makes a sheet in which a name takes in
// the cell behind it, as the README says.
#include "launcher/text_table.h"

#include <random>
#include <sstream>

#include "console/number_text.h"
#include "console/text.h"
#include "support/suite_test.h"

namespace gorvan::launcher {
namespace {

using namespace test;
using testing::HasSubstr;

enum class Set { Left, Right, Centre, Point };        // the last on the decimal point
using Sheet = std::vector<std::vector<std::string>>;  // the titles, then the rows

struct Layout {
  Set titles, numbers, texts;
  int between;  // blanks; a spreadsheet puts none
};

class TextTable : public SuiteTest {
 protected:
  struct Outcome {
    std::string samples, told;
    std::string leftOut{};  // the line of the box that names the columns left out
  };

  // As in "A: SiO2 49.5 Zr 120; B:; ".
  std::string Listed(const DataSet& data) {
    std::string text;
    for (int i = 0; i < data.sampleCount(); ++i) {
      text += data.sampleHeaders[i].name + ':';
      for (int v = 1; v <= kVariableCount; ++v) {
        if (data.analysisValues[i][v] != 0)
          text += ' ' + shared.variableNames[v] + ' ' + Shortest(data.analysisValues[i][v]);
      }
      text += "; ";
    }
    return text;
  }

  Outcome Read(const std::string& text, DataSet old = {}) {
    std::istringstream in(text);
    ItemReader reader(in, "T.PRN");
    const auto [data, notes] = MergeTextTable(reader, shared.variableNames, std::move(old));
    std::string told, leftOut;
    for (const std::string& line : notes.Text("")) {
      told += line;
      if (line.starts_with("Columns left out")) leftOut = line;
    }
    return {Listed(data), told, leftOut};
  }

  int Below(int limit) { return static_cast<int>(random_() % limit); }
  std::string OneOf(const std::vector<std::string>& texts) { return texts[random_() % texts.size()]; }

  std::string Number(int digits, int decimals) {
    std::string text = digits == 0 ? "0" : std::to_string(1 + Below(9));
    for (int more = Below(std::max(digits, 1)); more > 0; --more) text += std::to_string(Below(10));
    if (decimals > 0) text += '.';
    for (int more = decimals - Below(2); decimals > 0 && more >= 0; --more)
      text += std::to_string(1 + Below(9));
    return text;
  }

  std::string Cell(const std::string& title, int gapsInTen) {
    if (Below(10) < gapsInTen) return OneOf({"", "", "", "n.d.", "<0.5", "-"});
    if (title == "Rock Type" || title == "Description")
      return OneOf({"tuff", "alkali basalt", "S", "flow 3", "1985 flow"});
    if (title.find("r/") != std::string::npos || title.find("d/") != std::string::npos) return Number(0, 5);
    return title.size() > 2 ? Number(2, 1) : Number(4, 0);
  }

  Sheet UntidySheet() {
    std::vector<std::string> titles = {"SiO2",  "TiO2",  "Al2O3",     "Fe2O3",      "MgO",         "Zr",
                                       "Y",     "Nd",    "eNd",       "87Sr/86Sr",  "143Nd/144Nd", "Total",
                                       "Mg No", "La/Yb", "Rock Type", "Description"};
    std::ranges::shuffle(titles, random_);
    titles.resize(6 + Below(9));
    titles.insert(titles.begin(), OneOf({"Sample", "Sample No.", "Sample name", "SAMPLE"}));
    const std::string stem = OneOf({"KV ", "KV-", "", "Sample", "Kilauea Iki ", "88"});
    const int gapsInTen = Below(4);
    Sheet sheet{titles};
    for (int row = 8 + Below(25); row > 0; --row) {
      sheet.push_back({stem + std::to_string(row * 7)});
      for (const std::string& title : std::span(titles).subspan(1))
        sheet.back().push_back(Cell(title, gapsInTen));
    }
    return sheet;
  }

  // A sheet of one to eight rows under any titles: variables, texts and numbers that no variable takes.
  Sheet SmallSheet() {
    std::vector<std::string> titles(shared.variableNames.begin() + 1, shared.variableNames.end());
    std::ranges::shuffle(titles, random_);
    titles.resize(1 + Below(8));
    if (Below(4) == 0) titles.insert(titles.begin() + Below(titles.size()), OneOf({"Rock Type", "Locality"}));
    if (Below(4) == 0)
      titles.insert(titles.begin() + Below(titles.size() + 1), OneOf({"FeOT", "Mg No", "LOI%", "Sr87/Sr86"}));
    titles.insert(titles.begin(), OneOf({"Sample", "Name"}));
    const int gapsInTen = Below(4);
    const bool lastEmpty = Below(3) == 0, firstRowShort = Below(3) == 0;
    Sheet sheet{titles};
    for (int row = 1 + Below(8); row > 0; --row) {
      sheet.push_back({OneOf({"A-", "B-x", "KV", "D-xx"}) + std::to_string(row)});
      for (std::size_t column = 1; column < titles.size(); ++column) {
        const bool last = column + 1 == titles.size();
        const bool empty = last && (lastEmpty || (firstRowShort && sheet.size() == 2));
        sheet.back().push_back(empty ? "" : Cell(titles[column], gapsInTen));
      }
    }
    return sheet;
  }

  std::string Print(const Sheet& sheet, const Layout& layout) {
    std::vector<std::string> lines(sheet.size());
    for (std::size_t column = 0; column < sheet[0].size(); ++column) {
      // On the decimal point, the digits before it are made as many in each cell.
      int before = 0;
      const auto digitsBefore = [](const std::string& cell) {
        return static_cast<int>(std::min(cell.find('.'), cell.size()));
      };
      for (const auto& row : sheet) {
        if (ParseNumber(row[column])) before = std::max(before, digitsBefore(row[column]));
      }
      std::vector<std::string> cells;
      for (std::size_t row = 0; row < sheet.size(); ++row) {
        const std::string& cell = sheet[row][column];
        const bool number = row > 0 && ParseNumber(cell).has_value();
        cells.push_back(number && layout.numbers == Set::Point ? Blanks(before - digitsBefore(cell)) + cell
                                                               : cell);
      }
      int width = 0;
      for (const std::string& cell : cells) width = std::max(width, StringLength(cell));
      width += Below(2) == 0 ? Below(3) : Below(15);
      for (std::size_t row = 0; row < sheet.size(); ++row) {
        const std::string& cell = cells[row];
        const Set set = row == 0 ? layout.titles : ParseNumber(cell) ? layout.numbers : layout.texts;
        const int room = width - StringLength(cell);
        lines[row] += PadRight(Blanks(set == Set::Right    ? room
                                      : set == Set::Centre ? room / 2
                                                           : 0) +
                                   cell,
                               width + layout.between);
      }
    }
    std::string text;
    const std::string lineEnd = OneOf({"\n", "\r\n", "\r"});
    const bool trimmed = Below(2) == 0;
    for (std::size_t row = 0; row < lines.size(); ++row) {
      text += (trimmed ? TrimRight(lines[row]) : lines[row]) + lineEnd;
      if (row == 20) text += '\f' + (trimmed ? TrimRight(lines[0]) : lines[0]) + lineEnd;
    }
    return text;
  }

  // A row with nothing in it but a name may be taken for a caption, and loses no value.
  static std::string WithValues(const std::string& listed) {
    std::string kept;
    for (std::size_t from = 0, end; (end = listed.find("; ", from)) != std::string::npos; from = end + 2) {
      const std::string sample = listed.substr(from, end - from + 2);
      if (!sample.ends_with(":; ")) kept += sample;
    }
    return kept;
  }

  // The line of the box that names the columns that hold more than text and whose numbers no variable takes.
  // A column whose only marks, such as "<0.5", may have gone to the variable beside it may go unnamed.
  std::string LeftOut(const Sheet& sheet, bool marksCount = true) {
    std::string text;
    for (std::size_t column = 1; column < sheet[0].size(); ++column) {
      const std::string& title = sheet[0][column];
      const bool values = std::ranges::any_of(std::span(sheet).subspan(1), [&](const auto& row) {
        const std::string& cell = row[column];
        return ParseNumber(cell) ||
               (marksCount && std::ranges::any_of(cell, IsDigit) && cell.find(' ') == std::string::npos);
      });
      if (values && !FindVariable(shared.variableNames, title)) text += (text.empty() ? "" : ", ") + title;
    }
    return text.empty() ? text : "Columns left out: " + text;
  }

  // Each sheet must arrive cell for cell, or the box must tell of more than the columns left out.
  int CheckSheet(const Sheet& sheet, const Layout& layout) {
    const std::string text = Print(sheet, layout);
    const auto [samples, told, leftOut] = Read(text);
    if (told != LeftOut(sheet) && told != LeftOut(sheet, false)) return 1;
    EXPECT_EQ(WithValues(samples), WithValues(Expected(sheet))) << text;
    return 0;
  }

  std::string Expected(const Sheet& sheet) {
    DataSet data;
    for (const auto& row : std::span(sheet).subspan(1)) {
      AddSample(data, row[0]);
      for (std::size_t column = 1; column < row.size(); ++column) {
        if (const auto variable = FindVariable(shared.variableNames, sheet[0][column]))
          data.analysisValues.back()[*variable] = ParseNumber(row[column]).value_or(0);
      }
    }
    return Listed(data);
  }

  const int copies = Setting("GORVAN_COPIES", 500) / 10;

 private:
  std::mt19937 random_{static_cast<unsigned>(Setting("GORVAN_SEED", 1))};
};

TEST_F(TextTable, SheetsThatLineUpArriveCellForCell) {
  using enum Set;
  // Cells that touch can be beyond telling apart, though seldom as a spreadsheet sets them by itself. Under
  // centred titles, a number that overlaps neither its title nor a number of another row that does may be
  // either title's: the share of such tables that are told of is not bounded.
  enum Boxes { Seldom, Sometimes, Often };
  const std::pair<Layout, Boxes> layouts[] = {
      {{Left, Right, Left, 0}, Seldom},      {{Right, Right, Left, 0}, Sometimes},
      {{Right, Right, Right, 0}, Sometimes}, {{Centre, Right, Left, 0}, Often},
      {{Left, Right, Left, 1}, Seldom},      {{Right, Right, Left, 2}, Seldom},
      {{Right, Right, Right, 2}, Seldom},    {{Centre, Right, Left, 2}, Often},
      {{Left, Left, Left, 1}, Seldom},       {{Centre, Centre, Centre, 2}, Seldom},
      {{Centre, Left, Left, 1}, Often},      {{Left, Centre, Centre, 1}, Sometimes},
      {{Right, Left, Left, 1}, Sometimes},   {{Left, Point, Left, 1}, Seldom}};
  for (const auto& [layout, expected] : layouts) {
    int boxes = 0;
    for (int copy = 0; copy < copies && !HasFailure(); ++copy) boxes += CheckSheet(UntidySheet(), layout);
    if (expected != Often) {
      EXPECT_LE(boxes, expected == Seldom ? copies / 25 : copies / 4)
          << "titles, numbers, texts, blanks: " << int(layout.titles) << int(layout.numbers)
          << int(layout.texts) << layout.between;
    }
  }
  // Few rows under any titles, set in any way, may be beyond telling apart; but none is read wrong unseen.
  for (const Set titles : {Left, Right, Centre}) {
    for (const Set numbers : {Left, Right, Centre, Point}) {
      for (int copy = 0; copy < 2 * copies && !HasFailure(); ++copy)
        CheckSheet(SmallSheet(), {titles, numbers, Below(2) == 0 ? Left : Right, 1 + Below(2)});
    }
  }
}

TEST_F(TextTable, FieldsThatDoNotLineUpAreRightOrTold) {
  for (int copy = 0; copy < 4 * copies && !HasFailure(); ++copy) {
    Sheet sheet{{"Sample", "SiO2", "TiO2", "Zr", "MgO", "Y"}};
    for (int row = 2 + Below(5); row > 0; --row) {
      sheet.push_back({OneOf({"A", "KV-", "Sample", "GOR128-"}) + std::to_string(row)});
      for (const std::string& title : std::span(sheet[0]).subspan(1)) sheet.back().push_back(Cell(title, 0));
    }
    const bool damaged = Below(2) == 0;
    if (damaged) sheet.back()[1 + Below(5)] = OneOf({"", "49,3", "1 250", "1.5\t2", "###"});
    const int widestGap = 1 + Below(2) * Below(damaged ? 4 : 14);  // ten blanks would be an empty field
    std::string text;
    for (const auto& row : sheet) {
      for (const std::string& field : row)
        text += field + Blanks(&row == &sheet[0] ? 1 : 1 + Below(widestGap));
      text = TrimRight(text) + '\n';
    }
    const auto [samples, told, leftOut] = Read(text);
    if (damaged && !told.empty()) continue;
    EXPECT_EQ(samples, Expected(sheet)) << text;
    EXPECT_EQ(told, "") << text;
  }
}

TEST_F(TextTable, UntidyTablesComeInWithoutABox) {
  const std::pair<std::string, std::string> cases[] = {
      {"Sample  SiO2  TiO2   MgO\nKV 1    49.5         7.1\nKV 2           1.2   7.2\n",
       "KV 1: SiO2 49.5 MgO 7.1; KV 2: TiO2 1.2 MgO 7.2; "},
      {"Sample  SiO2  TiO2\nKV 1    49.5\n", "KV 1: SiO2 49.5; "},
      {"Sample SiO2 TiO2 MgO\nA1 49.5 1.20 7.10\nA2 50.1 1.30 7.20\n",
       "A1: SiO2 49.5 TiO2 1.2 MgO 7.1; A2: SiO2 50.1 TiO2 1.3 MgO 7.2; "},
      {"Sample SiO2 TiO2\n            A            49.5             1.2\n", "A: SiO2 49.5 TiO2 1.2; "},
      {"Sample SiO2 TiO2 MgO\nR1  52.1          0.8\n", "R1: SiO2 52.1 MgO .8; "},
      {"Sample Zr Y\nSample7 1 2\nSample8 n.d. ND\nB ND ND\nC 3 4\n",
       "Sample7: Zr 1 Y 2; Sample8:; B:; C: Zr 3 Y 4; "},
      {"Table 1\n\nName  SiO2  TiO2\n----------------\n       wt%   wt%\nA     49.5\n\fName    Zr\nA      "
       "120\n",
       "A: SiO2 49.5 Zr 120; "},
      {"      SiO2  TiO2\nA           1.25\nB     49.5\n", "A: TiO2 1.25; B: SiO2 49.5; "},
      {"Sample   SiO2      Zr\nA       49.512   120\nB        9.5       3.25\nC               1200.5\n",
       "A: SiO2 49.512 Zr 120; B: SiO2 9.5 Zr 3.25; C: Zr 1200.5; "},
      // As `column -t` prints it, with a number that is longer than its title.
      {"Sample  Site        Sr    Y\nA       Site 504 B  944   n.d.\nB       Hawaii      1271  12\n",
       "A: Sr 944; B: Sr 1271 Y 12; "},
      // The end of a name is no value of iodine, nor of the column behind it.
      {"Sample ID     Zr\nHSDP-103     120\nHSDP-104      12\n", "HSDP-103: Zr 120; HSDP-104: Zr 12; "},
      {"Sample   Rock Type    Zr\nMD 9 9      basalt   120\nMD 9 10       tuff    12\n",
       "MD 9 9: Zr 120; MD 9 10: Zr 12; "},
      // Wide gaps make the count of fields come out even, and the last column is empty.
      {"   Sample      SiO2     MgO       U\nA                 49.5     7.1\nB                 50.5     "
       "7.2\n",
       "A: SiO2 49.5 MgO 7.1; B: SiO2 50.5 MgO 7.2; "},
      {"       Sample SiO2Reference   Zr\nKV 1          49.5[1234]     120\n", "KV 1: SiO2 49.5 Zr 120; "},
      {"Sample  SiO2   Zr\nA\u030As     49.5\u00A0\u00A0120\n", "A?s: SiO2 49.5 Zr 120; "},
      // Counted, the 2 would be Reference's; but it stands under eNd, not under Reference, so the line reads
      // one way only.
      {"Sample 207Pb/204PbeNd  Reference\nA             15.5 -4.51985 cruise\nB             15.6    2\n",
       "A: eNd -4.5 207Pb/204Pb 15.5; B: eNd 2 207Pb/204Pb 15.6; "},
      {"\"Sample No.\" SiO2 eNd\n\"KV 1\" 49.5(2) \u22124.5\n", "KV 1: SiO2 49.5 eNd -4.5; "},
      // As a spreadsheet saves it: each title where its column begins, each number against the next title, or
      // against the end of the header's blanks; a name that ends in a number stands apart from the column
      // behind it.
      {"Sample   147Sm/144Nd    eHf     Sr      \nR919             9.01019   10.07   20.10\n",
       "R919: Sr 20.1 eHf 10.07 147Sm/144Nd 9.01019; "},
      {"SAMPLE          Se       \nKil 54               2212\nKL7-W              599.16\nMauna Iki 94        "
       "47.87\n",
       "Kil 54: Se 2212; KL7-W: Se 599.16; Mauna Iki 94: Se 47.87; "},
      // Numbers far from their titles: a text that begins with its title and runs past it shows that the
      // columns run on to the right of their titles.
      {"Name  Zr       Nb       Rock\nA1         120       15 tuff\nA2          95        7 alkali basalt\n",
       "A1: Nb 15 Zr 120; A2: Nb 7 Zr 95; "},
  };
  for (const auto& [text, samples] : cases) {
    const Outcome outcome = Read(text);
    EXPECT_EQ(outcome.samples, samples) << text;
    EXPECT_EQ(outcome.told, "") << text;
  }
}

TEST_F(TextTable, WhatIsDoubtfulIsTold) {
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"Sample SiO2 TiO2\nA 1 2\n\nB 3\nC 4 5 6\n", "A: SiO2 1 TiO2 2; B: SiO2 3; C: SiO2 4 TiO2 5; ",
       "their titles:  2, the first is line 4"},
      {"Sample SiO2 TiO2 MgO\nKL2-G 50.3  7.34\n", "KL2-G: SiO2 50.3 TiO2 7.34; ", "their titles:  1"},
      {"Sample Zr\nA 1\nA 2\n", "A: Zr 2; ",
       "twice in a block, merged into one sample:  1, the first is line 3"},
      // Two columns for one variable, as from two instruments: where both hold a number, the second is kept.
      {"Sample  SiO2  MgO  SiO2\nKV 1    49.1  7.2  50.0\nKV 2    48.0  6.1  48.0\nKV 3          5.5  47.0\n",
       "KV 1: SiO2 50 MgO 7.2; KV 2: SiO2 48 MgO 6.1; KV 3: SiO2 47 MgO 5.5; ",
       "two values for one variable, the last one kept:  1, the first is line 2"},
      // The numbers do not keep to columns, so the fields are counted.
      {"Sample SiO2 TiO2 Zr MgO Y\nKV-3  70.2 1.99  25 1.2  5728\nA2   4.4   6.56 2720 51.66  9290\n"
       "KV-1   6.7  46.79   88      4150\n",
       "KV-3: SiO2 70.2 TiO2 1.99 MgO 1.2 Zr 25 Y 5728; A2: SiO2 4.4 TiO2 6.56 MgO 51.66 Zr 2720 Y 9290; "
       "KV-1: SiO2 6.7 TiO2 46.79 MgO 4150 Zr 88; ",
       "their titles:  1, the first is line 4"},
      // The box names the title by which a line's fields, counted, no longer match, as far as the line shows
      // it: the first variable's under which a text stands, or the first that has no field.
      {"Sample SiO2 TiO2 MgO Zr\nA 49.5 1.2 7.5 120\nB 50.1  8.1 130\n", "",
       "their titles:  1, the first is line 3Titles by which those fields no longer match: Zr"},
      {"Sample Rock SiO2 TiO2 Zr MgO Y\nKV-3 tuff  70.2 1.99  25 1.2  5728\nA2  dyke  4.4   6.56 2720 51.66  "
       "9290\n"
       "KV-1 sill   6.7  46.79   88      4150\n",
       "", "their titles:  1, the first is line 4Titles by which those fields no longer match: Y"},
      // Texts with blanks before the analyses: a place among texts proves nothing.
      {"Sample Locality Unit Rock SiO2 TiO2 Zr\nA Hekla B tuff 49.5 1.2 120\nB Mauna Loa flow alkali basalt "
       "50.1 "
       "1.3 130\nC Kilauea Iki lower flow basalt 48.0 2.1 140\nD Etna C dyke 51.2 1.1\n",
       "", "their titles:  3, the first is line 3Titles by which those fields no longer match: SiO2, Zr"},
      {"Sample  SiO2     Zr\nA       49,3  1,250\nB        ###      7\n", "A:; B: Zr 7; ",
       "damaged number like 49,3 or 5O.21 or ###, left not determined:  2"},
      {"Sample  SiO2\nA       49.5\n        50.5\n", "A: SiO2 49.5; ", "no name, left out:  1"},
      {"Sample Zr\nA 1\nSamples from Iceland\nB 2\n", "A: Zr 1; ", "name no variable, left out:  1"},
      {"Sample   Nd       87Sr/86Sr143Nd/144\nA               12          0.511387\n", "A: Nd 12; ",
       "between two titles or under another's (Nd)"},
      {"Sample  Nd     Rb     P2O5\nA0 11.2      16.6  0.214\n", "A0: P2O5 .214 Rb 16.6 Nd 11.2; ",
       "their titles:  1"},
      // A value cannot be a 143Nd/144Nd of 19, and the first value of a cut title is no value at all;
      // the 49.5 stands against the next title, as a spreadsheet sets it.
      {"Sample nameRock Type  SiO2       Zr         143Nd/144Nd206Pb/204PbRemark     \n"
       "KV 1       alkali basa       49.5n.d.          0.512638     18.512fresh glass\n"
       "Gr\u00EDmsv\u00F6tn 2basalt                        12019.12345678           2 km north \n",
       "KV 1: SiO2 49.5 143Nd/144Nd .512638 206Pb/204Pb 18.512; Gr\xA1msv\x94tn 2: Zr 120 143Nd/144Nd "
       "19.12346; ",
       "between two titles or under another's (Zr):  1, the first is line 3"},
      // Each number ends where its title ends; the first row lacks its last value.
      {"Name           Hf  SiO2       Nb 138La/142Ce  Br Na2O       Ag     Zr\n"
       "B-x          4.64 705.9      557       745.5 3.8 55.2    904.9\n"
       "D-xx         52.8 204.4    576.5         270 <0.5  2.3   404.77  106.7\n",
       "", "between two titles or under another's"},
      {"Sample    176Lu/177Hf Rb      Os      Ir\nB-xx           311.96    <0.5   663.4   887.2\n", "",
       "between two titles or under another's (Os, Ir):  1"},
      {"Name      W      I     Lu     As\nA-xx 345.9  332    <0.5\n", "",
       "between two titles or under another's"},
      // The 39 stands against the title of Zr, as a spreadsheet sets the numbers of Nd; no other row shows
      // where the column behind the last title ends.
      {"Sample nameNd         Zr\nKV 1                39        120\n", "", "(Zr)"},
      // Cells that touch, where the other rows show where each column ends: "111.52" may be Y's 1 and an
      // Fe2O3 of 11.52. The rows whose fields are counted show the columns as well as those that are cut.
      {" Sample    Y    Fe2O3 87Sr/86Sr\nKV-77          9 31.6    0.2979\n"
       "KV-70          111.52   0.51127\nKV-63          193.25    0.1785\nKV-56         1822.84   0.28143\n"
       "KV-49          6 54.8    0.9389\n",
       "", "between two titles or under another's (Y, Fe2O3):  5"},
      // Neither a number against the title before its own nor a piece of one against the next title keeps
      // to an edge as a spreadsheet sets it.
      {"Sample No.   Tm     Type   Ce Location\nMauna Loa 37     Hawaii  1603 andesite\n", "", "(Tm)"},
      {"Sample name  Sample site         Co\nMauna Kea 83                      1476\n"
       "ML 21        Site 12            1718.0\n",
       "", "between two titles or under another's (site)"},
      // A title's end parts a number only where the rest stands under the next title or its column.
      {"Sample   Cu   Rock Type    S\nKV3     6967 flow 3\nB-x2      92 tuff         67\nKV1      838 flow 3 "
       "     960\n",
       "", "a number under no title"},
      {"  Sample    Co      Rock Type        dD\nB-x5          8 S\nD-xx4         4 S                   850\n"
       "B-x3        775 alkali basalt       197\nA-2          87 alkali basalt        25\n",
       "", "a number under no title"},
      {"Sample  SiO2   Zr     Nb     Y\nA       49.5   15O    7.4O   12-\nB       .5.    5O.21  49.1.2 3\n",
       "A: SiO2 49.5; B: Y 3; ",
       "damaged number like 49,3 or 5O.21 or ###, left not determined:  2, the first is line 2"},
      {"Sample  SiO2  87Sr/8\nA       49.5     ###\nB       ###      ###\nC       50.1  0.7031\n",
       "A: SiO2 49.5; B:; C: SiO2 50.1; ",
       "damaged number like 49,3 or 5O.21 or ###, left not determined:  2, the first is line 2"},
      // Calc's ### for a number too wide for its cell is counted wherever it falls.
      {"Sample    Zr  Sr87/SrPb206/Pb207/Pb204\nKIL 27   780    ###             15.683\n", "KIL 27: Zr 780; ",
       "Columns left out: Sr87/SrPb206/Pb207/Pb204Lines with a number under no title, left out:  1, the "
       "first is "
       "line 2Lines with a damaged number like 49,3 or 5O.21 or ###, left not determined:  1"},
      {"Sample  SiO2   Zr\nA       basalt 120\nB       49.5   130\n", "A: Zr 120; B: SiO2 49.5 Zr 130; ",
       "text under a variable, left not determined (SiO2):  1, the first is line 2"},
      {"Sample  SiO2   FeOT   Sr87/Sr86  H2O+  LOI%  Rock Type\nA       49.5   12.1   0.7031     1.2   0.5   "
       "tuff\n",
       "A: SiO2 49.5; ", "Columns left out: FeOT, Sr87/Sr86, H2O+, LOI%"},
      {"Sample    87Sr/86S   Zr\nA     7.120.703456  120\n", "A: Zr 120; ", "Columns left out: 87Sr/86S"},
      {"Name               Fe2O3T         Ce\nKV-209              7.00       705.1\n"
       "Kilauea Loa 64      7.82       304.1\nC-xxx               12.71      61.79\n",
       "KV-209: Ce 705.1; Kilauea Loa 64: Ce 304.1; C-xxx: Ce 61.79; ", "Columns left out: Fe2O3T"},
      {"Sample      87Sr/86SSiO2\nA           7.120.703456.5\n", "",
       "Columns left out: 87Sr/86SLines whose values stand so that they may be read in two ways"},
      {"Sample  Mg No Locality           Re\n    KV7 8.78  73.11              3282\n    KV5 95.5             "
       "   <0.5 469\n",
       "KV7: Re 3282; KV5:; ", "text under a variable, left not determined (Re):  1, the first is line 3"},
      {"Sample 87Sr/86Sr Latitude  Zr\nA                   -21.1 120\n", "A: Zr 120; ",
       "Columns left out: Latitude"},
      {"Sample  Epsilon Nd   Zr\nA              4.5   12\n", "A: Zr 12; ", "Columns left out: Epsilon Nd"},
      {"Sample   87Sr/86Sr143Nd/144Zr\nA           0.7024  0.51263       12\n", "A: Zr 12 87Sr/86Sr .7024; ",
       "between two titles or under another's (Zr)"},
      // A cut within a word leaves a number at the head of a longer cell: the digits of a name or of a number
      // go to the column behind.
      {"Name    Os   Hg  LOI%\nA-1     16   365 8.52\n", "", "a number under no title"},
      {" Name   Locality  Pd\n  B-x1 1.19       86\n", "", "a number under no title"},
      {"Name   FeOT SiO2\n   A-1 53.9 5.37\n", "", "a number under no title"},
      {"Sample No.   Ni\nD-xx         0.7O3\n", "", "a number under no title"},
      {"Name Tm  Sr87/Sr86 206Pb/204Pb\nB-x1 565 <0.5\n", "", "a number under no title"},
      // A variable's title taken into that of a text has no column: its numbers stand in the texts.
      {"  Sample No.   SiO2  Al2O387Sr/86Sr  Rock Type           TiO2             Mg No           Zr    Y    "
       "            Nd           Description MgO Total143Nd/144Nd\n"
       "       KV-63   85.1    4.7  0.66158  1985 flow          99.31               4.6                 5    "
       "           530                  n.d. 1.5 12.15   0.215714\n"
       "       KV-56  18.73        0.465183     flow 3            1.5             85.95           24   85    "
       "           276                  tuff9.94  3.11   0.878742\n"
       "       KV-49   70.6   9.67 0.239979          -           9.65               9.4         2836  268    "
       "          7550                     Sn.d.  <0.5   0.152361\n",
       "", "a number under no title"},
      {"Sample  DescriptionSiO2  Zr\nKV-1      1985 flow29.4 120\nKV-2              S8.27  12\n", "",
       "a number under no title"},
      {"Sample nameeNd Nd  87Sr/86Sr       SiO2            Fe2O3Mg No Description  Y           143Nd/144Nd   "
       "     MgO   Total\n"
       "      8812618.9             0.89568             6.5 83.8  5.271985 flow    n.d.                   "
       "0.393143                75.12\n"
       "      88119n.d.7646        0.256161n.d.              7.5      tuff                                 "
       "0.33852 96.93           76.4\n"
       "      8811272.6 345         0.28838           29.31 14.7      tuff                   57<0.5\n",
       "", "a number under no title"},
      // A name does not end in a mark of a value: it has taken in the cell behind it.
      {"Sample     Al2O3       Nd   SiO2  Total   143Nd/144Nd        Y             MgO\n"
       "KV-140                   63   64.2 44.6         0.468194         205             64.93\n"
       "KV-133-                   4   7.27                      <0.5                     97.94\n"
       "KV-126           1.75    57   51.9 5.54         0.729623          89              33.7\n"
       "KV-84 <0.5           -         7.4              0.997116<0.5\n"
       "KV-77           79.77  9713         6.7         0.379229        1730              78.4\n",
       "", "a number under no title"},
      // Only numbers show which way the columns of numbers go: here the texts have taken in the numbers of
      // Cr.
      {"       Sample  Rock Type     Cr          Ho         CO2 207Pb/206Pb\n"
       "          KV3       tuff 7033   2           39.2        9.58\n"
       "        D-xx2  1985 flow 4      448         9.57        54.6\n"
       "          A-1       tuff 5      80          78.9        69.33\n",
       "", "between two titles or under another's (Cr, Ho)"},
      // Numbers set left under centred titles stand between two: only a number that runs well past its
      // title's end, and none that begins before its title, shows which way the columns go.
      {"Sample       S          Y     CO2  SiO2  \n    KV2 248         48             22.72 \n"
       "    KV1 4612        9886      n.d.       \n",
       "", "between two titles or under another's (S"},
      // A title naming a variable may be taken into one that names none; its numbers are still told of.
      {"          Name             Rock Type Ba \nD-xx2          flow 3                   \n"
       "B-x1           n.d.                  48 \n",
       "", "name no variable, left out"},
      // Between the names and a column of texts only the titles show where a name ends.
      {"Name       Rock Type         Au  \nB-x2 flow 3                 9588 \nB-x1 alkali basalt           "
       "73  \n",
       "", "between two titles or under another's (names"},
      // Only a title's edge may part a word between two cells.
      {"Sample name  Mg#    V      Desc    \nB-xxx        43.26  56.42% picrite \n", "",
       "a number under no title"},
      {"Name   Location     FeO\nKL4-W trachyte    14.16\n", "",
       "between two titles or under another's (Location"},
      // A title's end parts a word only where the rest stands under the next title or its column.
      {"Sample ID  Rock name  87Rb/86Sr\n     MK-74 basalt         9.057\n   77-H-12 dyke          8.7705\n",
       "", "a number under no title"},
      {"Name    Comment     Ta\n52513 lava flow 11.059\n", "", "a number under no title"},
      {"Sample No.     Rock Type Ru\n         12781 lava flow 21\n", "", "a number under no title"},
      {"SAMPLE       Desc Ga    \n    77-KL-21 dyke 263.1 \n", "", "a number under no title"},
      {"Sample           Unit Zn\n    75-MK-11 trachyte 711\n", "", "a number under no title"},
      // A name set right, one blank before numbers set left under a title set right, takes them in.
      {"Sample name     F\n       KV-7 887.3\n      KV-82 36.4 \n", "",
       "between two titles or under another's (names"},
      {"  Name         Zn     \n  DR-26a 2.14E+03     \n   KV 22 601.00       \n", "",
       "between two titles or under another's (names"},
      // A name does not end in a piece of a number whose rest another cell took.
      {"Sample name     F\n      96658 346.4\n       7067 887.3\n      82315 36.4 \n", "",
       "a number under no title"},
      {"  Name         Zn     \n80-KL-19 6.94E+01     \n  DR-26a 2.14E+03     \n   KV 22 601.00       \n", "",
       "a number under no title"},
      // A damaged number is in a cell, and a number too wide for its cell is not taken into a text.
      {"Sample ID   As     207Pb/206Pb   \nB8-x         66.11            O.5\n", "",
       "a number under no title"},
      {"Sample   Th       Type      206Pb/20\nKV-211  796  pillow lava    ###     \n", "",
       "a number under no title"},
      // A number in a column that is left out stands under its title too; a mark and a number are two cells.
      {"Name   Hg   138Ce/142Ce    Ba    LOI%         Cs          Rb   Ce   La\n"
       " B-x1 30                         <0.5 9806               n.d. 299  23\n",
       "", "between two titles or under another's (LOI%"},
      // A title that is not a variable's takes in one that is; a text takes in the number before it; a name
      // is cut between two of its letters.
      {"Sample 147Sm/144Nd 143Nd/144Nd Fe2O Na2 TiO2 CO2    As   207Pb/204Pb 187Os/188Os 3He/4He Tb\n"
       "ML3B   14.8117     0.512095    1063     3.95 4663.5 0.09 18.05       28.9543     26.6669 0.074\n",
       "", "a number under no title"},
      {"SAMPLE d13C Locality  LOI  187Os/188Os  CaO   87Rb/86Sr Pb206/Pb204 Type   Dy     Ni   176Hf/177Hf\n"
       "A-xx   7.9   Iceland 3.651    6.73     76.27   34.259      0.01     tuff  0.42\n"
       "96-12  0.9     Piton 1.487   34.9283   2911.3  15.394      0.33     dyke  0.04  54.900  0.282841\n"
       "ML3B   -1.0    Piton 33.15   34.2812   472.5   31.088       66      tuff 15.660  0.01   0.282791\n",
       "", "a number under no title"},
      {"SAMPLE             Total   142Nd/144Nd       Fe2O      d18O     In           Th    87Sr/8\n"
       "Kilauea Iki 63                0.513082          5      62.0   9.86         3523    606.73\n"
       "KV 1                0.90                    17.30        44  0.093         0.92   826.004\n"
       "HK 07a              0.03      0.512177         74       183   0.11       753.13         5\n",
       "", "a number under no title"},
  };
  for (const auto& [text, samples, told] : cases) {
    const Outcome outcome = Read(text);
    if (!samples.empty()) {
      EXPECT_EQ(outcome.samples, samples) << text;
    }
    EXPECT_THAT(outcome.told, HasSubstr(told)) << text;
  }
  // Each of the numbers in the column of Fe2O3 runs into a text, and some of those texts begin with digits.
  const char* touching =
      " Sample name  87Sr/86Sr   143Nd/144Nd Total  Al2O3  Fe2O3      Rock Type\n"
      "Sample63         0.879254      0.21166   3.4    77.2 63.61tuff\n"
      "Sample56          0.48943      0.94552   1.8    97.1  8.521985 flow\n"
      "Sample49         0.164181      0.69915  13.2    88.5      tuff\n"
      "Sample42         0.495251      0.82415<0.5       6.6  19.81985 flow\n"
      "Sample35         0.757739      0.96266  58.7   25.82 60.441985 flow\n";
  EXPECT_THAT(Read(touching).told, HasSubstr("their titles:  5, the first is line 2"));
  // A cut that leaves a variable's column without a number has put its numbers into the text beside it: the
  // numbers of Nd, set right under a centred title, touch the texts behind them; those of Zr, set left,
  // follow names that end in a number.
  const std::tuple<std::string, std::string, std::string> intoText[] = {
      {"Sample No.143Nd/144Nd TiO2       Nd            Rock Type       87Sr/86Sr Zr\n"
       "KV-56         0.54758  4.79          8327                       0.125442<0.5\n"
       "KV-49     <0.5         29.1           791                        0.63685  976\n"
       "KV-35         0.74957 91.87           1021985 flow              0.531361    5\n"
       "KV-21        0.295729   9.7          6601tuff                    0.46485\n"
       "KV-14        0.528422 47.44             21985 flow              0.313928-\n"
       "KV-7         0.795573  9.26            141985 flow                       8833\n",
       "KV-56: TiO2 4.79 Nd 8327 87Sr/86Sr .125442 143Nd/144Nd .54758; "
       "KV-49: TiO2 29.1 Zr 976 Nd 791 87Sr/86Sr .63685; "
       "KV-35: TiO2 91.87 Zr 5 Nd 102 87Sr/86Sr .531361 143Nd/144Nd .74957; "
       "KV-21: TiO2 9.7 Nd 6601 87Sr/86Sr .46485 143Nd/144Nd .295729; "
       "KV-14: TiO2 47.44 Nd 2 87Sr/86Sr .313928 143Nd/144Nd .528422; "
       "KV-7: TiO2 9.26 Zr 8833 Nd 14 143Nd/144Nd .795573; ",
       "their titles:  6, the first is line 2"},
      {"        SAMPLE     Zr   Nd  Total    SiO2\n"
       "Kilauea Iki 21 992    65   <0.5   9.8\n"
       "Kilauea Iki 14 n.d.               78.32\n"
       "Kilauea Iki 7         901  9.94   41.8\n",
       "Kilauea Iki 21: SiO2 9.8 Zr 992 Nd 65; Kilauea Iki 14: SiO2 78.32; Kilauea Iki 7: SiO2 41.8 Nd 901; ",
       "their titles:  1, the first is line 2"},
      // Where a number runs into a text that begins with digits, the rest of the text shows that it does not
      // keep to its column.
      {"Sample  Nd    Rock Type     Zr  SiO2\n"
       "KV-1    555612 km N         3715\n"
       "KV-8        alkali basalt <0.5\n"
       "KV-15    32912 km N       <0.5\n"
       "KV-22       S               1.9552.76\n",
       "KV-1: Zr 3715 Nd 5556; KV-8:; KV-15: Nd 329; KV-22: SiO2 52.76 Zr 1.95; ",
       "their titles:  4, the first is line 2"},
  };
  for (const auto& [text, samples, told] : intoText) {
    const Outcome outcome = Read(text);
    if (outcome.told.empty()) {
      EXPECT_EQ(outcome.samples, samples) << text;
    } else {
      EXPECT_THAT(outcome.told, HasSubstr(told)) << text;
    }
  }
  for (const char* text :
       {"Sample\tSiO2\nA\t49.5\n", "Sample;SiO2\nA;49,5\n", "Sample, SiO2, Zr\nA, 49.5, 7\n"})
    EXPECT_THROW(Read(text), FileError) << text;
}

// The box names each column of numbers that no variable takes by its whole title, as the lines read without a
// fault show it, and nothing else: no piece of a title, no title of names or of texts.
TEST_F(TextTable, TheBoxNamesTheColumnsLeftOut) {
  const std::pair<std::string, std::string> cases[] = {
      {"    No.   Dy   Sn    LOI%     FeOt\n   KV-1 1282 8881  41.1    21.78\n", "LOI%, FeOt"},
      {"Sample    Sr 207Pb/204Pb eps_Nd\n  KV 1  8531               92.7\n", "eps_Nd"},
      // Titles that touch, each over numbers of its own, are two.
      {"Sample   Mg NoLa/Yb  Zr\nKV 7      80.6 22.7  120\nKV 8      81.2 19.1  130\n", "Mg No, La/Yb"},
      // The one line is at fault, and shows nothing of what the text's column holds.
      {"   Name   Rock Type     Co  Cr2O3\n     A1      flow 3 7083   37.1\n", ""},
      // A line whose fields do not match its titles puts a name's digits under the next title.
      {"Sample No.   Zr   Rock Type  LOI%\nKV 1        120   tuff       1.2\nKV 2        130   basalt     "
       "0.8\n"
       "KV 3  7 140   dyke       0.5\n",
       "LOI%"},
      {"Sample  Rock Type   SiO2  FeOT\nA 1     tuff        49.5  12.1\nA 2     basalt      50.1  11.9\n"
       "A 3     alkali basalt 3 48.2 10.2\n",
       "FeOT"},
      // Where a line has more fields than titles, texts hold blanks, and a line that has as many proves
      // nothing.
      {"Sample Locality Year Rock Zr\nA Mauna Loa 1985 tuff 120\nB2 Kilauea Iki 1985 130\n", ""},
  };
  for (const auto& [text, leftOut] : cases)
    EXPECT_EQ(Read(text).leftOut, leftOut.empty() ? "" : "Columns left out: " + leftOut) << text;
}

TEST_F(TextTable, OnlyANumberReplacesAnOldValue) {
  DataSet old;
  AddSample(old, "KV 1", {{var::SiO2, 1}, {var::TiO2, 2}, {var::MgO, 3}, {var::Zr, 4}});
  EXPECT_EQ(Read("Sample  SiO2  TiO2   MgO    Zr\nKV 1          n.d.     0   120\n", old).samples,
            "KV 1: SiO2 1 TiO2 2 Zr 120; ");
}

}  // namespace
}  // namespace gorvan::launcher
