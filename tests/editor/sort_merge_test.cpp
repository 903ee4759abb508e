/*
 * Checks sorting and merging, through the menu and, for ties, by calling the sort itself. Sorting
 * reorders the loaded data set, where each header has to move together with its analysis. Merging
 * works on files: it asks for two inputs and an output, and its result is read back from the disk.
 * The loaded samples stay as they are unless the output replaces their file.
 */
#include <random>

#include "console/dos.h"
#include "editor/sorting.h"
#include "editor_test.h"

namespace gorvan::test {
namespace {

using namespace var;
using Sorting = EditorTest;
using Merging = EditorTest;

TEST_F(Sorting, ByEachKeyFromTheMenu) {
  shared.data = {.dataFileName = "X.ROC"};
  AddSample(shared.data, "b", {{MgO, 10}, {FeO, 8}, {Fe2O3, 2}, {eNd, 5}}).rockType = "Basalt";
  AddSample(shared.data, " A", {{MgO, 5}, {FeO, 9}, {eNd, -5}}).rockType = "Andesite";
  AddSample(shared.data, "a", {{MgO, 3}, {FeO, 9}}).rockType = "Basalt";
  // Waits for the sorted list, leaves it and compares the order in memory, so that each sort is
  // checked before the next one starts from its result.
  const auto gives = [&](const char* names) {
    return Step{Sees("Sorted samples:"), Key::Space, Do([=, this] { EXPECT_EQ(Names(shared.data), names); })};
  };
  // The Mg numbers are about 37, 50 and 65 for a, A and b, which also settles the tie between the
  // two basalts. For eNd the sample without a value counts as 0, between -5 and 5.
  Visit({Choose("Sort"), Choose("Sample Name"), SeesAt(2, 1, "A              a              b"),
         gives("A a b"), Choose("Mg Number"), gives("a A b"), Choose("Rock Type"), gives("A a b"),
         Choose("Mg Number"), Key::Space, Choose("Element"), Choose("Zr"), Sees("No values for Zr"),
         Key::Space, Choose("eNd"), gives("A a b"), Key::Esc, Key::Esc, Sees("has been modified")});
  EXPECT_NEAR(shared.data.sampleHeaders[2].mgNumber, 64.52, 0.005);
  EXPECT_EQ(Value(2, MgO), 10);
}

TEST_F(Sorting, TiesFallAsWhenWholeSamplesAreExchanged) {
  // The fixed seed repeats the same samples in each run. There are only six rock types and five Mg
  // numbers for 200 samples, so ties are plentiful; Zr holds the original position and shows
  // whether an analysis followed its header.
  std::mt19937 random(1);
  DataSet data;
  for (int i = 0; i < 200; ++i) {
    SampleHeader& header = AddSample(data, std::to_string(i), {{Zr, i}});
    header.rockType = std::string(1 + random() % 2, static_cast<char>('a' + random() % 3));
    header.mgNumber = static_cast<float>(random() % 5);
  }
  DataSet expected = data;
  auto& headers = expected.sampleHeaders;
  // The reference order: a plain exchange sort, which is not stable, so equal samples end up in an
  // order of its own. Headers and analyses are swapped together.
  const auto exchangeWhen = [&](auto before) {
    for (std::size_t i = 0; i < headers.size(); ++i) {
      for (std::size_t j = i + 1; j < headers.size(); ++j) {
        if (!before(headers[j], headers[i])) continue;
        std::swap(headers[i], headers[j]);
        std::swap(expected.analysisValues[i], expected.analysisValues[j]);
      }
    }
  };
  exchangeWhen([](auto& a, auto& b) { return a.rockType < b.rockType; });
  // The second pass exchanges only within a rock type, and so leaves the groups of the first pass
  // in place.
  exchangeWhen([](auto& a, auto& b) { return a.rockType == b.rockType && a.mgNumber < b.mgNumber; });
  editor::SortByRockTypeAndMgNumber(data);
  EXPECT_EQ(Names(data), Names(expected));
  EXPECT_EQ(data.analysisValues, expected.analysisValues);
}

TEST_F(Sorting, EscCutsALongListShort) {
  for (int i = 0; i < 400; ++i) AddSample(shared.data, "S" + std::to_string(i));
  // The list shows 115 names at a time, so the second screen begins with the 116th sample: three
  // from the fixture, then S0 to S112. Esc ends one list; the sorted one still follows.
  Visit({Choose("Sort"), Choose("Sample Name"), Sees("Unsorted"), Key::Space, SeesAt(2, 1, "S112 "), Key::Esc,
         SeesAt(2, 1, "A-2"), Key::Esc, Sees("Sort File")});
}

Step MergeWith(std::string_view second) { return {Choose("Merge"), Key::Space, Open("ROCKS"), Open(second)}; }

TEST_F(Merging, WritesBothFilesAndRefusesAnInputUnderAnotherName) {
  DataSet more;
  // Assigning to the returned header replaces all of it, so the fields that are not named take
  // their defaults.
  AddSample(more, "", {{Zr, 0.5}}) = {.name = "M-1"};
  WriteDataFile("MORE.ROC", more);
  std::filesystem::create_symlink(HostPath("ROCKS.ROC"), HostPath("LINK.ROC"));
  // LINK.ROC is ROCKS.ROC under a second name. It is turned down as the second input, and again as
  // the output, where writing would destroy a file that is still to be read.
  Visit({MergeWith("LINK"), Sees("select second file"), Open("MORE"), Open("LINK"), Type("y"),
         Sees("SELECT OUTPUT FILE"), SaveAs("BOTH"), Sees(kMainMenu)});
  EXPECT_THAT(ReadFile("BOTH.ROC"), testing::StartsWith(" 4 \r\n\"B-1\",\"\",\"\",3,12,\"\",1,50,.85,"));
  EXPECT_THAT(ReadFile("BOTH.ROC"), testing::HasSubstr("\r\n\"M-1\",\"\",\"\",1,7,\"\",1,0,"));
  EXPECT_EQ(ReadDataFile("BOTH.ROC").analysisValues.at(3)[Zr], 0.5F);
  EXPECT_EQ(Names(shared.data), "B-1 A-2 C-3");
}

TEST_F(Merging, TellsOfSamplesLeftOutAndUnloadsTheFileThatItReplaces) {
  WriteFile("TWO.ROC", '2' + ReadFile("ROCKS.ROC").substr(1));
  LoadDataFile(WriteDataFile("OLD.ROC", shared.data));
  Visit({MergeWith("TWO"), Open("OLD"), Type("y"), Sees("TWO.ROC, line 4"), Sees("more samples"), Key::Space,
         Sees(kMainMenu), SeesNo("OLD.ROC")});
  EXPECT_EQ(Names(ReadDataFile("OLD.ROC")), "B-1 A-2 C-3 B-1 A-2");
  // The loaded samples came from the file that was just replaced, so they no longer match it and
  // are unloaded.
  EXPECT_EQ(shared.data.sampleCount(), 0);
}

TEST_F(Merging, BadInputWritesNothing) {
  // A count of 4 above three samples shows only while reading, after the output has been chosen,
  // and even then no output file may remain. HUGE is refused by its count alone: 3 + 32765 is one
  // more than 32,767.
  WriteFile("SHORT.ROC", '4' + ReadFile("ROCKS.ROC").substr(1));
  WriteFile("HUGE.ROC", "32765\r\n");
  WriteFile("TEXT.ROC", "Dear colleague\r\n");
  Visit({MergeWith("SHORT"), SaveAs("OUT"), Sees("ends too soon"), Key::Space,  //
         MergeWith("HUGE"), Sees("32,767"), Key::Space, MergeWith("TEXT"), Sees("no samples"), Key::Space,
         Sees(kMainMenu)});
  EXPECT_FALSE(FileExists("OUT.ROC"));
}

}  // namespace
}  // namespace gorvan::test
