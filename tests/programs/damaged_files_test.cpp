// Every file reader against thousands of damaged copies of a sound file. For a long run, set GORVAN_COPIES.
#include <random>
#include <sstream>

#include "cipw/norm_tables.h"
#include "core/data/column_file.h"
#include "core/data/data_file.h"
#include "core/data/element_table.h"
#include "core/data/format_import.h"
#include "core/screens/startup.h"
#include "editor/setup.h"
#include "launcher/text_table.h"
#include "launcher/worksheet_export.h"
#include "launcher/worksheet_import.h"
#include "models/coefficient_files.h"
#include "normplots/normalisation_files.h"
#include "plot/field_file.h"
#include "support/suite_test.h"

namespace gorvan::test {
namespace {

// Deals one to four wounds to the bytes in place. The generator is passed by reference and moves
// on, so successive copies are damaged differently. The loop stops once nothing is left, because a
// wound needs a position inside the text.
void Damage(std::string& bytes, std::mt19937& random) {
  // Separators, stray quotes, control bytes and numbers at the edge of what common types hold:
  // 32768 is one more than a signed 16-bit integer can take, and 1e99 is too large for a float.
  // The pair of null bytes needs its length spelled out, since a plain literal would end at the
  // first of them.
  static const std::string kPoison[] = {"",
                                        ",",
                                        ",,",
                                        "\"",
                                        "\n",
                                        "\r",
                                        " ",
                                        "          ",
                                        "-",
                                        "-1",
                                        "0",
                                        "1e38",
                                        "1e99",
                                        "-3e38",
                                        "1e-45",
                                        "32767",
                                        "32768",
                                        "109",
                                        "36",
                                        "4294967296",
                                        ".5",
                                        "%",
                                        "nan",
                                        "SAMPLE",
                                        "\x1A",
                                        "\xFF\xFF",
                                        "\xF0\x7F",
                                        {"\0\0", 2},
                                        std::string(300, '9')};
  // Gives 0 to limit - 1. A limit of 0 is raised to 1, which avoids a division by zero and gives
  // 0.
  const auto below = [&](std::size_t limit) { return random() % std::max<std::size_t>(limit, 1); };
  for (auto wounds = 1 + below(4); wounds > 0 && !bytes.empty(); --wounds) {
    // Counts and headers come first, and deserve most of the blows.
    const std::size_t at = below(below(2) == 0 ? std::min<std::size_t>(bytes.size(), 60) : bytes.size());
    const std::string& poison = kPoison[below(std::size(kPoison))];
    // Cases 5 and 6 both land in the default, so replacing the rest of a field is twice as likely
    // as each other kind of wound.
    switch (below(7)) {
      case 0: bytes.resize(below(bytes.size())); break;
      case 1: bytes[at] = static_cast<char>(random()); break;
      // A count that runs past the end is clipped by the string, so just the position has to be
      // valid.
      case 2: bytes.erase(at, below(40)); break;
      case 3: bytes.insert(at, bytes.substr(below(bytes.size()), below(200))); break;
      case 4: bytes.replace(at, poison.size(), poison); break;
      // Replaces from the position up to the next separator: "3,0,5" hit at 2 with "nan" becomes
      // "3,nan,5". Without a further separator the count is huge and is clipped to the end of the
      // text. A hit on a separator replaces nothing and inserts the poison before it.
      default: bytes.replace(at, bytes.find_first_of(",\r\n", at) - at, poison);
    }
  }
}

class DamagedFiles : public SuiteTest {
 protected:
  // A reader may take a copy or refuse it with a FileError. Anything else is a fault.
  void TryBytes(const std::string& sound, const std::function<void(const std::string&)>& read) {
    // The undamaged text is read outside the try block, so a reader that refuses it fails the
    // test. Otherwise a reader that refused everything would pass.
    read(sound);
    // Seeded afresh for each call, so a failure comes back under the same settings whichever other
    // tests run.
    std::mt19937 random(Setting("GORVAN_SEED", 1));
    // Stops at the first copy that fails an expectation, which keeps one fault from being reported
    // hundreds of times.
    for (int copies = Setting("GORVAN_COPIES", 500); copies > 0 && !HasFailure(); --copies) {
      std::string bytes = sound;
      Damage(bytes, random);
      try {
        read(bytes);
      } catch (const FileError&) {
      }
    }
  }

  // Gives each copy its own stream and reader, so no position or error state carries over from the
  // copy before.
  void TryItems(const std::string& sound, const std::function<void(ItemReader&)>& read) {
    TryBytes(sound, [&](const std::string& bytes) {
      std::istringstream in(bytes);
      ItemReader reader(in, "damaged");
      read(reader);
    });
  }

  // Whatever is taken in as samples can be stored and read again.
  static void ExpectStorable(const DataSet& data) {
    // An empty set and one of more than 100 samples are passed over, so this check says nothing
    // about them.
    if (data.sampleCount() == 0 || data.sampleCount() > 100) return;
    std::stringstream file;
    WriteSamples(file, data);
    ItemReader reader(file, "stored");
    EXPECT_NO_THROW(ReadSamples(reader, ParseSampleCount(reader.Line(), reader)));
    // Reading without an error is not enough: an item left over would mean that writer and reader
    // disagree about the layout.
    EXPECT_TRUE(reader.AtEnd());
  }

  void LoadThreeSamples() {
    LoadDataFile();
    // Headers and values belong together by index, so both are cut to the same length.
    shared.data.sampleHeaders.resize(3);
    shared.data.analysisValues.resize(3);
  }

  const VariableNames& names = shared.variableNames;
};

TEST_F(DamagedFiles, DataFile) {
  LoadThreeSamples();
  TryItems(ReadFile(WriteDataFile("A.ROC", shared.data)), [](ItemReader& reader) {
    ExpectStorable(ReadSamples(reader, ParseSampleCount(reader.Line(), reader)));
  });
}

TEST_F(DamagedFiles, FormatImport) {
  TryItems("3\nSiO2,NiO,H2O+\n", [](ItemReader& reader) { ReadFormatColumns(reader); });
  TryItems("3,0,5,0,\"S-1\",49.5,.02,.8\n4,0,6,0,S-2,50,0,1\n", [&](ItemReader& reader) {
    ExpectStorable(ReadFormattedRows(reader, {"SiO2", "NiO", "H2O+"}, names).data);
  });
}

TEST_F(DamagedFiles, Worksheet) {
  LoadThreeSamples();
  std::ostringstream sheet;
  launcher::WriteWorksheet(sheet, shared, {});
  const launcher::ImportProgress quietly{[] {}, [](const SampleHeader&, const Analysis&) {}};
  TryBytes(sheet.str(), [&](const std::string& bytes) {
    ExpectStorable(
        launcher::ReadWorksheet(bytes, "damaged", names, launcher::WorksheetLayout::Zem, quietly).data);
  });
}

TEST_F(DamagedFiles, TextTable) {
  TryItems(ReadFile("C:\\GLASSES.PRN"),
           [&](ItemReader& reader) { ExpectStorable(launcher::MergeTextTable(reader, names, {}).data); });
}

TEST_F(DamagedFiles, ColumnFile) {
  // The sound text itself holds the item %1020.00. TryBytes reads it undamaged first, so
  // ReadColumnFile has to accept such an item.
  TryItems(
      "2,5\n\"Sample\",\"Symbol\",\"Colour\",\"Q\",\"Or\"\n\"one\", 3, 4, 10.00,%1020.00\n\"two\", 4, 1, "
      "30.00,  0.00\n",
      ReadColumnFile);
}

TEST_F(DamagedFiles, FieldFile) {
  TryItems(ReadFile("C:\\gvd5.dat"), [](ItemReader& reader) { ReadFieldSection(reader, "Kerrich510"); });
}

TEST_F(DamagedFiles, Normalisation) {
  TryItems(ReadFile("C:\\MANTLE95.NRM"),
           [&](ItemReader& reader) { normplots::ReadNormalisation(reader, names); });
}

TEST_F(DamagedFiles, NormalisationTable) {
  TryItems(ReadFile("C:\\veddo.dat"),
           [&](ItemReader& reader) { normplots::ReadNormalisationTable(reader, names); });
}

TEST_F(DamagedFiles, Coefficients) { TryItems(ReadFile("C:\\BASALT.KD"), models::ReadKdFile); }

TEST_F(DamagedFiles, MeltingParameters) { TryItems(ReadFile("C:\\LHERZ.KDI"), models::ReadKdParameterFile); }

TEST_F(DamagedFiles, SystemTable) {
  TryItems(ReadFile("C:\\gorvan.dat"), [&](ItemReader& reader) { ReadSystemTable(reader, shared); });
}

TEST_F(DamagedFiles, ElementTable) { TryItems(ReadFile("C:\\talmex.dat"), ReadElementTable); }

TEST_F(DamagedFiles, NormTables) { TryItems(ReadFile("C:\\ostrel.dat"), cipw::ReadNormTables); }

TEST_F(DamagedFiles, Setup) {
  std::ostringstream file;
  editor::WriteSetup(file, {.maskList = {1, 4, 20}, .ratios = {{"La", "Yb", 2}}}, shared.decimalPlaces);
  TryItems(file.str(), [&](ItemReader& reader) { editor::ReadSetup(reader, shared.decimalPlaces); });
}

TEST_F(DamagedFiles, ADecimalCommaInATableOfConstantsIsRefusedWhereverItStands) {
  const std::pair<std::string, std::function<void(ItemReader&)>> tables[] = {
      {"BASALT.KD", models::ReadKdFile},
      {"LHERZ.KDI", models::ReadKdParameterFile},
      {"MANTLE95.NRM", [&](ItemReader& reader) { normplots::ReadNormalisation(reader, names); }},
      {"ostrel.dat", cipw::ReadNormTables},
      {"talmex.dat", ReadElementTable},
      {"veddo.dat", [&](ItemReader& reader) { normplots::ReadNormalisationTable(reader, names); }}};
  for (const auto& [name, read] : tables) {
    const std::string sound = ReadFile("C:\\" + name);
    // Starts at 1 and stops before the last character, so that both neighbours of a point exist.
    for (std::size_t at = 1; at + 1 < sound.size(); ++at) {
      // Takes just points between two digits; the one in ".5" is passed over.
      if (sound[at] != '.' || !std::isdigit(sound[at - 1]) || !std::isdigit(sound[at + 1])) continue;
      // Works on a fresh copy, so each pass has a single comma. It turns 1.25 into 1,25, which can
      // be taken for two items and would then shift all that follow by one; the reader has to
      // notice that wherever it happens.
      std::istringstream in(std::string(sound).replace(at, 1, ","));
      ItemReader reader(in, name);
      EXPECT_THROW(read(reader), FileError) << name << " at " << at;
    }
  }
  std::string table = ReadFile("C:\\ostrel.dat");
  // The 7 is the length of the text replaced. Should the table no longer hold that weight, find
  // gives npos and replace throws, so the test cannot pass by changing nothing.
  std::istringstream in(table.replace(table.find("79.8658"), 7, "0"));
  ItemReader reader(in, "no weight");
  EXPECT_THROW(cipw::ReadNormTables(reader), FileError);
}

TEST_F(DamagedFiles, Font) {
  machine.video.SetGraphicsMode(*FindGraphicsMode(12), 30, 80);
  TryBytes(ReadFile("C:\\COURA.FON"), [&](const std::string& bytes) {
    // An empty result counts as a refusal. A font that is taken is also drawn, because a bad size
    // or offset in it may do no harm until its glyphs are used.
    if (const auto fonts = DecodeFonts(bytes))
      FontDrawText(machine.video, fonts->at(0), "\1\2\3 SiO2", {630, 5}, 7, TextDirection::Upward);
  });
}

TEST_F(DamagedFiles, Configuration) {
  TryBytes(EncodeConfig({.dataDir = "D:\\", .ironOption = 3.85F}), [](const std::string& bytes) {
    // A configuration that is accepted must still be accepted once it has been encoded again.
    // Whether the values are equal is not compared.
    if (const auto config = DecodeConfig(bytes)) {
      EXPECT_TRUE(DecodeConfig(EncodeConfig(*config)));
    }
  });
}

}  // namespace
}  // namespace gorvan::test
