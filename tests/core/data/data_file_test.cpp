// Known samples with one row made untidy or damaged: each value must be read under its own variable, or the
// file refused. For a long run, set GORVAN_COPIES.
#include "core/data/data_file.h"

#include <random>
#include <sstream>

#include "console/text.h"
#include "core/data/format_import.h"
#include "support/suite_test.h"

namespace gorvan::test {
namespace {

enum class Change {
  BreakLine,      // a sample may run over several lines
  TrailingComma,  // empty items end the line
  OtherLineEnds,  // CR alone or LF alone
  ExtraItem,      // ",0" or a decimal comma
  LostItem,
  QuotedComma,  // "49,5" for the last value
  TwoInALine,
  Semicolons,
};
constexpr Change kLastChange = Change::Semicolons;

bool Harmless(Change change) { return change <= Change::OtherLineEnds; }

class UntidyRows : public SuiteTest {
 protected:
  std::size_t Below(std::size_t limit) { return random_() % std::max<std::size_t>(limit, 1); }

  // Commas that separate items: the rows of these tests have none within quotes.
  std::vector<std::size_t> CommasOf(const std::string& line) {
    std::vector<std::size_t> commas;
    for (std::size_t at = line.find(','); at != std::string::npos; at = line.find(',', at + 1))
      commas.push_back(at);
    return commas;
  }

  // The lines of a file (ended by CR LF), one of them from `first` on changed.
  std::string Changed(std::vector<std::string> lines, std::size_t first, Change change) {
    std::string& line = lines[first + Below(lines.size() - first)];
    const std::vector<std::size_t> commas = CommasOf(line);
    const std::size_t comma = commas[Below(commas.size())];
    std::string lineEnd = "\r\n";
    switch (change) {
      case Change::BreakLine:  // not after an empty item, whose comma would then say that the sample goes on
        if (line[comma - 1] == ',') return Changed(lines, first, change);
        line.replace(comma, 1, Below(2) == 0 ? "\r\n" : "\n  ");
        break;
      case Change::TrailingComma: line += Below(2) == 0 ? "," : ", ,\"\""; break;
      case Change::OtherLineEnds: lineEnd = Below(2) == 0 ? "\r" : "\n"; break;
      case Change::ExtraItem: line.insert(comma, Below(2) == 0 ? ",0" : ",5"); break;
      case Change::LostItem:
        line.erase(comma, (comma == commas.back() ? line.size() : line.find(',', comma + 1)) - comma);
        break;
      case Change::QuotedComma: line.replace(commas.back() + 1, std::string::npos, "\"49,5\""); break;
      case Change::TwoInALine:
        if (&line == &lines.back()) return Changed(lines, first, change);
        line += ',' + (&line)[1];
        (&line)[1].clear();
        break;
      case Change::Semicolons: std::ranges::replace(line, ',', ';'); break;
    }
    std::string text;
    for (const std::string& each : lines) {
      if (!each.empty()) text += each + lineEnd;
    }
    return text;
  }

  // Each change many times, somewhere in the rows.
  template <typename Read>
  void ExpectRightOrRefused(const std::string& sound, std::size_t firstRow, Read read) {
    std::istringstream soundIn(sound);
    ItemReader soundReader(soundIn, "sound");
    const DataSet expected = read(soundReader);
    std::vector<std::string> lines = Split(sound, "\r\n");
    while (lines.back().empty()) lines.pop_back();
    for (int copy = 0; copy < copies_ && !HasFailure(); ++copy) {
      const auto change = static_cast<Change>(Below(static_cast<int>(kLastChange) + 1));
      const std::string text = Changed(lines, firstRow, change);
      std::istringstream in(text);
      ItemReader reader(in, "changed");
      try {
        const DataSet data = read(reader);
        EXPECT_TRUE(Harmless(change)) << text;
        EXPECT_EQ(data.sampleHeaders, expected.sampleHeaders) << text;
        EXPECT_EQ(data.analysisValues, expected.analysisValues) << text;
      } catch (const FileError& error) {
        EXPECT_FALSE(Harmless(change)) << error.what() << '\n' << text;
      }
    }
  }

 private:
  static std::vector<std::string> Split(const std::string& text, const std::string& end) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at <= text.size();) {
      const std::size_t next = std::min(text.find(end, at), text.size());
      lines.push_back(text.substr(at, next - at));
      at = next + end.size();
    }
    return lines;
  }

  std::mt19937 random_{static_cast<unsigned>(Setting("GORVAN_SEED", 1))};
  const int copies_ = Setting("GORVAN_COPIES", 500);
};

TEST_F(UntidyRows, OfADataFile) {
  LoadDataFile();
  ExpectRightOrRefused(ReadFile(WriteDataFile("A.ROC", shared.data)), 1, [](ItemReader& reader) {
    DataSet data = ReadSamples(reader, ReadSampleCount(reader));
    RequireNoMoreSamples(reader);
    return data;
  });
}

TEST_F(UntidyRows, OfLaboratoryOutput) {
  const std::string rows =
      "lab.fmt\r\n3,0,5,0,S-1,49.5,.02,.8,120,7\r\n4,0,6,0,S-2,50,0,1,,7.1\r\n4,0,7,0,S "
      "3,n.d.,.01,,95,7.2\r\n";
  ExpectRightOrRefused(rows, 1, [&](ItemReader& reader) {
    reader.Line();
    const Import import =
        ReadFormattedRows(reader, {"SiO2", "NiO", "H2O+", "Zr", "MgO"}, shared.variableNames);
    if (!import.notes.empty()) throw FileError("", "told");
    return import.data;
  });
}

}  // namespace
}  // namespace gorvan::test
