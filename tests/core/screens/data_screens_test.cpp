/*
 * Runs the screens that load, store and import data files and that change plot symbols, with
 * scripted keys, against files written by the tests. Most cases write a file, open it through the
 * dialog and look for a message, then check that the loaded samples and their file name are as
 * they should be: replaced after a success, kept after a refusal. Data files are refused whole for
 * one damaged item, while laboratory output is imported without it and the user is told. Saving
 * headers rewrites a file in place, so it is tested above all for what it must leave alone.
 */
#include "core/screens/data_screens.h"

#include "console/cell_value.h"
#include "core/data/data_file.h"
#include "core/screens/symbol_screens.h"
#include "support/suite_test.h"

namespace gorvan::test {
namespace {

using namespace var;

// Each zero brings its comma in front, so the result can be appended straight to a value.
std::string Zeros(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += ",0";
  return text;
}

// A sample's line with its first two values.
std::string Row(const std::string& name, const std::string& values) {
  // Seven header items, the fourth being the symbol and the fifth the colour, then 2 + 106 = 108
  // values, a complete sample.
  return name + ",,,1,1,,1," + values + Zeros(106) + '\n';
}

class DataFiles : public SuiteTest {
 protected:
  // Loads the contents through the file dialog; `then` holds the keys for whatever appears after
  // the file is chosen.
  bool Retrieve(std::string_view contents, const Step& then = Steps{}) {
    WriteFile("IN.ROC", contents);
    return Outcome([&] { return RetrieveDataFile(shared); }, {Open("IN.ROC"), then});
  }
  bool Store(const Steps& steps) {
    return Outcome([&] { return StoreDataFile(shared, shared.data); }, steps);
  }
  bool SaveHeaders(const Steps& steps = {}) {
    return Outcome([&] { return SaveHeaderData(shared); }, steps);
  }

  DataSet& data = shared.data;

 private:
  // The operation must return by itself on the given keys; if it does not, the result stays false
  // and the expectation fails as well.
  bool Outcome(const std::function<bool()>& operation, const Steps& steps) {
    bool happened = false;
    EXPECT_TRUE(Run([&] { happened = operation(); }, steps).returned);
    return happened;
  }
};

TEST_F(DataFiles, AreWrittenByteForByte) {
  // AddSample returns the new sample's header, which is replaced here, so symbol and colour get
  // their defaults of 15.
  AddSample(data, " A\"1, b", {{SiO2, 50.5}, {TiO2, 0.85}, {108, -0.00001}, {K, 120}}) = {.name = " A\"1, b",
                                                                                          .rockType = "tuff"};
  ASSERT_TRUE(Store({SaveAs("OUT"), Sees("calculate ppm Ti and K"), Key::Enter}));
  // Without K2O, the potassium that was measured stays.
  EXPECT_EQ(ReadFile("OUT.ROC"), "1\r\n\"A'1, b\",\"\",\"\",15,15,\"tuff\",1,50.5,.85" + Zeros(41) + ",120" +
                                     Zeros(11) + ",5096" + Zeros(51) + ",-1E-05\r\n");
  EXPECT_EQ(data.dataFileName, "D:\\OUT.ROC");

  LoadDataFile();
  ASSERT_TRUE(Store({SaveAs("COPY")}));
  EXPECT_EQ(ReadFile("COPY.ROC"), ReadFile("C:\\EXAMPLE.ROC"));
}

TEST_F(DataFiles, AreReadLeniently) {
  // Set beforehand to show that loading clears it.
  data.recalculated = true;
  // The first sample runs over three lines, and its last value is the empty item after the final
  // comma. Marks such as "n.d." or "<0.1" count as no value, so the sum is 49.5 + 7 = 56.5. The
  // name is cut to 20 characters and loses the blank at its end; symbol 0 and colour 99 are out of
  // range and become 15. The third sample is announced but absent, and is loaded empty.
  ASSERT_TRUE(Retrieve(
      " 3 \n\"a name of more than twenty\",x,\"y,z\",0,99,basalt,1,\n49.5,n.d.,<0.1,b.d.l., - ,NA,tr\n7" +
      Zeros(99) + ",\n" + "B,,,2,3,,1" + Zeros(107) + ",8\n"));
  ASSERT_EQ(data.sampleCount(), 3);
  EXPECT_EQ(data.sampleHeaders[0],
            (SampleHeader{"a name of more than", "x", "y,z", "basalt", 15, 15, true, false, 1}));
  EXPECT_EQ(data.analysisValues[0].Sum(1, 108), 56.5);
  EXPECT_EQ(data.analysisValues[1][108], 8);
  EXPECT_EQ(data.analysisValues[2], Analysis{});
  EXPECT_FALSE(data.recalculated);
}

TEST_F(DataFiles, WhatIsNotReadLeavesTheLoadedSamplesAndTheirName) {
  LoadDataFile();
  WriteFile("C:\\UNITS.FMT", "2\nSiO2 (wt%),Zr ppm\n");
  WriteFile("C:\\MORE.FMT", "1\nSiO2,Zr\n");
  // A sample broken off in the middle is refused, unlike one that is absent altogether. "SiO2
  // (wt%)" is not a variable's name, so units.fmt matches nothing. more.fmt announces one name and
  // lists two.
  const std::pair<std::string, const char*> cases[] = {
      {"", "There are no samples"},
      {"-4\n", "There are no samples"},
      {"32768\n", "D:\\IN.ROC, line 1"},
      {"2\nA,,,1,1,,1" + Zeros(108) + "\nB,,,1,1,,1,50", "D:\\IN.ROC, line 3"},
      {"2\nA,,,1,1,,1,\"49,5\"" + Zeros(107), "has a comma"},
      {"2\nA;;;1;1;;1;49,5\n", "Semicolons"},
      {"2;;;;;;\nA;;;1;1;;1;49,5\n", "Semicolons"},
      {"lab.fmt;;;;;\n3;0;5;0;A;49,5\n", "Semicolons"},
      {"none.fmt\n", "C:\\none.fmt"},
      {"..\\D\\A.FMT\n", "without a drive or directory"},
      {"units.fmt\n3,0,5,0,A,49.5,120\n", "No variable got a value from C:\\units.fmt"},
      {"units.fmt\n", "There are no samples"},
      {"more.fmt\n3,0,5,0,A,49.5,120\n", "C:\\more.fmt, line 2"},
  };
  for (const auto& [contents, message] : cases) EXPECT_FALSE(Retrieve(contents, {Sees(message), Key::Enter}));
  Run([&] { EXPECT_FALSE(RetrieveDataFile(shared)); }, {Key::Enter, Key::Esc, Key::Esc});
  EXPECT_EQ(data.sampleCount(), 23);
  EXPECT_EQ(data.dataFileName, "C:\\EXAMPLE.ROC");
}

// The files are edited by hand, and a typing error must not pass for another number.
TEST_F(DataFiles, ADamagedNumberOrNameIsRefusedWithItsLine) {
  LoadDataFile();
  // Among these, 1e39 and 1e999 are too large for a float and 1e-50 too small, which would turn it
  // into zero.
  for (const char* damaged : {"5O.21", "1.2.3", "49.1.2", "1e", "56.42a", "56.42%", "-.-5", "12-", "1e39",
                              "1e999", "-inf", "1e-50", "\"2,5\""}) {
    const std::string file =
        "3\n" + Row("A", "49.5,1") + Row("B", std::string("2,") + damaged) + Row("C", "3,3");
    EXPECT_FALSE(
        Retrieve(file, {Sees("D:\\IN.ROC, line 3"), Sees(std::string(damaged).substr(0, 3)), Key::Enter}))
        << damaged;
  }
  // Read up to the damage, these counts would be 1 or 2, and the file would load without a word.
  for (const char* count : {"1O", "1.0.0", "2e", "1,0"}) {  // of a file of ten samples, with a letter O
    EXPECT_FALSE(Retrieve(count + std::string("\n") + Row("A", "1,1") + Row("B", "2,2"),
                          {Sees("D:\\IN.ROC, line 1"), Sees(WhyDamaged(count)), Key::Enter}))
        << count;
  }
  EXPECT_FALSE(Retrieve("2\n" + Row("A", "1,1") + "B,,,5O,1,,1" + Zeros(108) + '\n',
                        {Sees("D:\\IN.ROC, line 3"), Sees("\"5O\" is not a number."), Key::Enter}));
  EXPECT_FALSE(Retrieve("1\n\"Mauna \"Loa\" 2\",,,1,1,,1" + Zeros(108) + '\n',
                        {Sees("D:\\IN.ROC, line 2"), Sees("holds a double quote"), Key::Enter}));
  // The open quote runs on into the rows below, but the line named is the one where the sample
  // begins.
  EXPECT_FALSE(Retrieve("3\n" + Row("A", "1,1") + "B,,,1,1,\"basalt,1" + Zeros(108) + '\n' + Row("C", "3,3"),
                        {Sees("D:\\IN.ROC, line 3"), Sees("no closing double quote"), Key::Enter}));
  EXPECT_EQ(data.sampleCount(), 23);
  EXPECT_EQ(data.dataFileName, "C:\\EXAMPLE.ROC");
}

TEST_F(DataFiles, AnItemTooManyOrTooFewIsRefusedWithItsLine) {
  WriteFile("C:\\LAB.FMT", "2\nSiO2,Zr\n");
  // Both rows lack their last value. With ",7,," they are complete, as empty items at the end are
  // allowed. The second row is then left one short, given one too many, given one after an empty
  // item, or continued on a new line with one too many.
  const std::pair<std::string, std::string> kinds[] = {{"3", "A,,,1,1,,1" + Zeros(107)},
                                                       {"lab.fmt", "3,0,5,0,A,50"}};
  for (const auto& [firstLine, row] : kinds) {
    for (const char* end : {"", ",7,0", ",7,,x", "\n7,7"}) {
      EXPECT_FALSE(Retrieve(firstLine + '\n' + row + ",7,,\n" + row + end + '\n' + row + ",7\n",
                            {Sees("IN.ROC, line 3"), Sees("too many or too few"), Key::Enter}));
    }
  }
}

TEST_F(DataFiles, AnImportTellsOfDecimalCommasAndSkipsEmptyRows) {
  WriteFile("C:\\LAB.FMT", "2\rSiO2,Zr\r");
  ASSERT_TRUE(Retrieve("lab.fmt,,,\r,,,,,,\r3,0,5,0,A,\"49,5\",120\r,,,,,,\r",
                       {Sees("1, the first is line 3"), Key::Enter, Key::Esc}));
  DataSet expected;
  AddSample(expected, "A", {{Zr, 120}});
  EXPECT_EQ(data.analysisValues, expected.analysisValues);
}

TEST_F(DataFiles, AnImportTellsOfEveryDamagedNumber) {
  WriteFile("C:\\LAB.FMT", "2\nSiO2,Zr\n");
  DataSet expected;
  AddSample(expected, "A", {{SiO2, 50}, {Zr, 120}});
  AddSample(expected, "B", {{Zr, 120}});
  // "1,250" might be a thousand or a decimal fraction, so it is left out like the others.
  for (const char* damaged : {"5O.21", "49.1.2", "56.42%", "12 ppm", "1e39", "###", "1,250"}) {
    ASSERT_TRUE(Retrieve(std::string("lab.fmt\n3,0,5,0,A,50,120\n3,0,5,0,B,\"") + damaged + "\",120\n",
                         {Sees("damaged number"), Sees("1, the first is line 3"), Key::Enter, Key::Esc}))
        << damaged;
    EXPECT_EQ(data.analysisValues, expected.analysisValues) << damaged;
  }
}

// NiO in ppm of Ni: a number that a float holds may grow beyond one on its way to its variable.
TEST_F(DataFiles, AnImportTellsOfANumberTooLargeForItsVariable) {
  WriteFile("C:\\LAB.FMT", "2\nnio,Zr\n");
  DataSet expected;
  AddSample(expected, "A", {{Zr, 120}});
  // 1 of NiO is about 7858 ppm of Ni, so 1e35 becomes some 7.9e38, beyond the 3.4e38 that a float
  // can hold.
  ASSERT_TRUE(
      Retrieve("lab.fmt\n3,0,5,0,A,1e35,120\n",
               {Sees("too large for its variable"), Sees("1, the first is line 2"), Key::Enter, Key::Esc}));
  EXPECT_EQ(data.analysisValues, expected.analysisValues);
}

TEST_F(DataFiles, AStoreThatDoesNotHappenSaysSo) {
  EXPECT_FALSE(Store({Sees("There are no samples in the file!!"), Key::Enter}));
  LoadDataFile();
  EXPECT_FALSE(Store({Key::Esc}));
  WriteFile("OLD.ROC", "old");
  std::filesystem::permissions(HostPath("OLD.ROC"), std::filesystem::perms::owner_read);
  EXPECT_FALSE(Store({Open("OLD.ROC"), Type("y"), Sees("Access is denied."), Key::Enter}));
  // This comes last because recalculated data is refused before any file is chosen.
  data.recalculated = true;
  EXPECT_FALSE(Store({Sees("So it cannot be saved."), Key::Enter}));
  EXPECT_EQ(data.dataFileName, "C:\\EXAMPLE.ROC");
}

TEST_F(DataFiles, LaboratoryOutputIsImportedByItsFormatFile) {
  shared.config.ironOption = 1;
  RecalculateData(shared);
  // The iron option has renamed the variable, and the plain "FeO" of the format file must still
  // find it.
  ASSERT_EQ(shared.variableNames[FeO], "FeO*");
  // The names match in any case of letters. H2O+ and H2O- add up, 1 + .5 = 1.5, and "Unknown" is
  // passed over.
  WriteFile("C:\\LAB.FMT", "6\nsio2,FeO,nio,H2O+,H2O-,Unknown\n");
  const std::string output = "lab.fmt\n3,0,16,0,S-1,50,9,.1,1,.5,7\n";
  ASSERT_TRUE(Retrieve(output, {SaveAs("NEW"), Type("n")}));
  EXPECT_EQ(data.dataFileName, "D:\\NEW.ROC");
  EXPECT_EQ(data.sampleHeaders[0], (SampleHeader{"S-1", "", "", " 3", 15, 15, true, false, 1}));
  // Read back from the stored file, so that the values on disk are tested and not those in memory.
  const Analysis stored = ReadDataFile("NEW.ROC").analysisValues.at(0);
  EXPECT_THAT((std::vector{stored[SiO2], stored[FeO], stored[H2O], stored[Ni]}),
              testing::ElementsAre(50, 9, 1.5, testing::FloatEq(785.78F)));
  RecalculateData(shared);
  EXPECT_TRUE(SaveHeaders());

  ASSERT_TRUE(Retrieve(output, Key::Esc));
  // The import was not stored this time, so there is no data file to take the headers. A new one
  // is offered, and the laboratory's file must stay as it is.
  EXPECT_FALSE(SaveHeaders({Sees("Store Data File"), Key::Esc}));
  EXPECT_EQ(ReadFile("IN.ROC"), output);
}

TEST_F(DataFiles, SavedHeadersStandBesideTheVeryItemsOfTheirFile) {
  // None of these items would survive being read and written again: .512638129 has more digits
  // than a float keeps, and "<0.01" counts as no value. The name in the file is longer than the 20
  // characters kept in memory.
  const std::string values = ",1,100,.512638129,<0.01,\"n.d., lost\"," + Zeros(103) + "\r\n";
  // One sample is missing altogether.
  const auto file = [&](int symbol) {
    return "2\r\n\"Horoman peridotite 17a\",\"\",\"\"," + std::to_string(symbol) + ",1,\"\"" + values;
  };
  for (const bool anhydrous : {false, true}) {
    shared.config.anhydrousOption = anhydrous;
    ASSERT_TRUE(Retrieve(file(1)));
    RecalculateData(shared);
    // Values changed in memory must not reach the file, nor keep the headers from being saved.
    data.analysisValues[0][Zr] = 321;
    data.sampleHeaders[0].anhydrousCoeff = 1;
    // The second save works on the file that the first one wrote.
    for (const int symbol : {13, 14}) {
      data.sampleHeaders[0].symbol = symbol;
      ASSERT_TRUE(SaveHeaders());
      EXPECT_EQ(ReadFile("IN.ROC"), file(symbol));
    }
    EXPECT_EQ(data.recalculated, anhydrous);
  }
}

TEST_F(DataFiles, HeadersAreNotSavedIntoAFileThatHoldsOtherSamples) {
  const std::string rows = Row("A", "50,1") + Row("B", "60,1");
  for (const bool anhydrous : {false, true}) {
    shared.config.anhydrousOption = anhydrous;
    ASSERT_TRUE(Retrieve("2\n" + rows));
    RecalculateData(shared);
    // One value altered, more samples than before, and a file that cannot be read: each must be
    // noticed before anything is written.
    for (const std::string& rewritten :
         {"2\n" + Row("A", "51,1") + Row("B", "60,1"), "4\n" + rows + rows, std::string("2\nno data file")}) {
      WriteFile("IN.ROC", rewritten);
      EXPECT_FALSE(SaveHeaders({Sees("has changed"), Key::Enter}));
      EXPECT_EQ(ReadFile("IN.ROC"), rewritten);
    }

    ASSERT_TRUE(Retrieve("1\n" + rows, {Sees("IN.ROC, line 3"), Sees("more samples"), Key::Enter}));
    EXPECT_EQ(data.sampleCount(), 1);
    RecalculateData(shared);
    EXPECT_FALSE(SaveHeaders({Sees("more samples than were loaded, and is left as it is"), Key::Enter}));
    EXPECT_EQ(ReadFile("IN.ROC"), "1\n" + rows);
  }
}

TEST_F(DataFiles, SymbolsAreSetBySampleByGroupAndBySymbol) {
  // "basalt" and " basalt" form one group, "Basalt" another, so the first choice below changes S0
  // and S2.
  for (const char* rock : {"basalt", "Basalt", " basalt", "tuff"})
    AddSample(data, "S" + std::to_string(data.sampleCount())).rockType = rock;
  // A sample that is not plotted is missing from the individual list, but can still be picked
  // under "Multiple".
  data.sampleHeaders[3].plotFlag = false;
  // Gives symbol/colour for each sample. Every call starts from what the one before it left.
  const auto markers = [&](const Steps& steps) {
    Run([&] { ChangeSymbolsAndColours(shared, HeaderSaving::NotOffered); },
        {SeesNo("Save header data"), steps, Key::Esc});
    std::string text;
    for (const SampleHeader& header : data.sampleHeaders)
      text += std::to_string(header.symbol) + '/' + std::to_string(header.colour) + ' ';
    return text;
  };
  EXPECT_EQ(markers({Choose("Rock Type"), Choose("basalt"), Choose("Asterisk"), Choose("Green"), Key::Esc}),
            "11/2 3/12 11/2 3/12 ");
  EXPECT_EQ(markers({Choose("Individual"), SeesNo("S3"), Choose("S0"), Key::Esc, Choose("S1"), Key::Enter,
                     Key::Down, Key::Esc, Key::Esc}),
            "11/2 1/2 11/2 3/12 ");
  EXPECT_EQ(
      markers({Choose("Multiple"), Choose("S3"), Choose("S0"), Key::Esc, Choose("Cross"), Choose("Red")}),
      "13/4 1/2 11/2 13/4 ");
  // S0 and S3 both had symbol 13 from the step before, so both change together.
  EXPECT_EQ(
      markers({Choose("Symbols"), Choose("Cross"), Sees("Change symbol 13 to:"), Choose(": X"), Key::F1}),
      "12/1 1/2 11/2 12/1 ");
}

}  // namespace
}  // namespace gorvan::test
