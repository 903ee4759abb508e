/*
 * Draws the diagrams of all five families through their menus and checks the .PIC files, the
 * positions of known rocks in their fields, and quantities worked out by hand. Two paths lead to a
 * result. Menu runs go through the screen and are judged by the decoded picture, while PositionOf
 * computes a point directly and InOneField compares it with the boundaries read from the field
 * file. The fixture loads the example data first; tests that count symbols empty it and add their
 * own samples.
 */
#include <set>

#include "core/data/recalculation.h"
#include "discrim/diagram_family.h"
#include "discrim/key_or_click.h"
#include "plot/field_file.h"
#include "support/pic_decoder.h"
#include "support/suite_test.h"

namespace gorvan::test {
namespace {

using namespace discrim;

std::vector<DiagramFamily> Families() {
  return {TraceDiagrams(), MajorDiagrams(), GranitoidDiagrams(), ManiarPiccoliDiagrams(), MiscDiagrams()};
}

// In the units of a field file.
XY PositionOf(const Diagram& diagram, const Analysis& a) {
  // An X-Y diagram already gives field file units. A ternary one gives three amounts, which become
  // fractions of their sum: the top share is the first coordinate and the right share the second.
  if (const auto* xy = std::get_if<XYDiagram>(&diagram.shape)) return PointOf(*xy, a, false);
  const auto [left, top, right] = PointOf(std::get<TernaryDiagram>(diagram.shape), a);
  return {top / (left + top + right), right / (left + top + right)};
}

bool Cross(XY a, XY b, XY c, XY d) {
  const auto leftOf = [](XY from, XY to, XY p) {
    return (to.x - from.x) * (p.y - from.y) > (to.y - from.y) * (p.x - from.x);
  };
  // The segments cross when each has the ends of the other on different sides. A point exactly on
  // a line counts as not left of it.
  return leftOf(a, b, c) != leftOf(a, b, d) && leftOf(c, d, a) != leftOf(c, d, b);
}

// Whether no boundary runs between the two.
bool InOneField(const FieldSection& fields, XY a, XY b) {
  // Joins each vertex to the one before it, hence the start at 1. Pen 0 moves without drawing, so
  // such a step is no boundary. The test follows the straight line from a to b, so in a field with
  // a bend two points may be inside and still count as separated.
  for (std::size_t i = 1; i < fields.vertices.size(); ++i) {
    if (fields.vertices[i].pen != 0 && Cross(a, b, fields.vertices[i - 1].at, fields.vertices[i].at))
      return false;
  }
  return true;
}

class Diagrams : public SuiteTest {
 protected:
  Diagrams() { LoadDataFile(); }

  const Analysis& Rock(std::string_view name) {
    const auto& headers = shared.data.sampleHeaders;
    // Headers and analyses run in parallel, so the position of the name is the index of its
    // values. An unknown name gives the index past the end, and at() throws instead of returning
    // some other rock.
    return shared.data.analysisValues.at(std::ranges::find(headers, name, &SampleHeader::name) -
                                         headers.begin());
  }
};

// The read-out is offered only when a sample is in the plot.
const Action kSkipReadOut{"the read-out question", [](std::optional<Event>& event) {
                            // Supplies Esc only if the question is on the screen. The step is done
                            // in either case, so the same script serves plots with and without
                            // samples.
                            if (ScreenText().find("one at a time") != std::string::npos) event = Key::Esc;
                            return Action::Outcome::Done;
                          }};

TEST_F(Diagrams, All52AreDrawnOnTheScreenAndIntoAFile) {
  int count = 0;
  std::set<std::string> keys;
  for (const DiagramFamily& family : Families()) {
    for (int item = 0; const Diagram& diagram : family.diagrams) {
      SCOPED_TRACE(diagram.menuText);
      // Each run opens the menu afresh with its first item selected, so the diagram's position in
      // the family is the number of Down keys needed.
      Run([&] { FamilyMenu(shared, family); },
          {Times(item++, Key::Down), Key::Enter, Type("y"), Sees(diagram.caption), kSkipReadOut, Type("ps"),
           SaveAs("D"), Sees(family.heading)});
      const PicPicture picture = DecodePic(ReadFile("D.PIC"));
      // Otherwise the next SaveAs would meet an existing file, and the picture of an earlier
      // diagram could be decoded in place of a missing one.
      RemoveFile("D.PIC");
      ++count;
      // Diagrams without fields still count towards the 52, but have no section to look up.
      if (diagram.fieldKey.empty()) continue;
      keys.insert(diagram.fieldKey);
      ItemReader reader("C:\\" + family.fieldFile);
      const FieldSection fields = ReadFieldSection(reader, diagram.fieldKey);
      EXPECT_GE(fields.vertices.size(), 2U);
      EXPECT_NO_THROW(picture.Find(fields.labels.at(0).text));
    }
  }
  EXPECT_EQ(count, 52);
  EXPECT_EQ(keys.size(), 45U);
}

TEST_F(Diagrams, KnownRocksFallInTheirKnownFields) {
  // The one rock here that is judged by isotopes; the others are looked up in the example data.
  AddSample(shared.data, "limestone", {{var::d13C, 1}, {var::d18O, 26}});
  struct Case {
    const char *key, *rock, *field, *otherField;
  };
  const Case cases[] = {
      {"LeMaitB14", "BHVO-2", "Basalt", "Andesite"},
      {"LeMaitB14", "RGM-1", "Rhyolite", "Dacite"},
      {"LeMaitB14", "STM-1", "Phonolite", "Trachyte"},
      {"IrvBar1", "BHVO-2", "Tholeiitic", "Calc-alkaline"},
      {"Jensen", "GOR128-G", "Komatiite", "HMT"},
      {"Mullen", "BHVO-2", "OIT", "MORB"},
      {"PearceCann2", "BHVO-2", "D", "B"},
      {"PearceNorry", "BHVO-2", "WPB", "MORB"},
      {"Wood", "AGV-2", "CAB", "WPA"},
      {"WinFlo1", "STM-1", "Phonolite", "Trachyte"},
      {"Debon1", "G-2", "ad", "to"},
      {"PearceEt1", "ATHO-G", "WPG", "VAG"},
      {"Whalen5a", "ATHO-G", "A-type", "OGT"},
      {"Man2", "STM-1", "Peralkaline", "Metaluminous"},
      {"Man10d", "StHs6/80-G", "IAG+CAG+CCG", "RRG+CEUG"},
      {"Man10e", "STM-1", "RRG+CEUG", "IAG+CAG+CCG"},
      {"Kerrich510", "limestone", "Marine limestone", "Carbonatite, mantle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + ' ' + c.rock);
    int found = 0;
    for (const DiagramFamily& family : Families()) {
      const auto diagram = std::ranges::find(family.diagrams, c.key, &Diagram::fieldKey);
      if (diagram == family.diagrams.end()) continue;
      ItemReader reader("C:\\" + family.fieldFile);
      const FieldSection fields = ReadFieldSection(reader, c.key);
      for (const FieldSection::Label& label : fields.labels) {
        if (label.text != c.field && label.text != c.otherField) continue;
        // The rock must reach the label of its own field without crossing a boundary, and must
        // cross at least one on the way to the other label. BHVO-2 thus reaches Basalt but not
        // Andesite.
        EXPECT_EQ(InOneField(fields, PositionOf(*diagram, Rock(c.rock)), label.at), label.text == c.field)
            << label.text;
        ++found;
      }
    }
    // Both labels must have been met exactly once. A misspelt key or label would otherwise pass
    // with nothing compared.
    EXPECT_EQ(found, 2);
  }
}

TEST_F(Diagrams, QuantitiesAgreeWithHandCalculation) {
  using namespace var;
  AddSample(shared.data, "A",
            {{SiO2, 60.08},
             {TiO2, 1.5},
             {Al2O3, 15.294},
             {FeO, 5},
             {MgO, 4.031},
             {CaO, 5.608},
             {Na2O, 3.099},
             {K2O, 2},
             {Zr, 150}});
  const auto expectAt = [&](const Diagram& diagram, float x, float y) {
    const XY at = PositionOf(diagram, Rock("A"));
    // The tolerance is relative, one part in ten thousand of the expected value.
    EXPECT_NEAR(at.x, x, std::abs(x) * 1e-4) << diagram.caption;
    EXPECT_NEAR(at.y, y, std::abs(y) * 1e-4) << diagram.caption;
  };
  // 1.5 % TiO2 times 5995 gives 8992.5 ppm Ti.
  expectAt(TraceDiagrams().diagrams[6], 150, 8992.5F);              // Ti from TiO2
  // The ratio 0.01 is plotted as its logarithm, -2.
  expectAt(TraceDiagrams().diagrams[11], kMissing, -2);             // no Nb or Y; 150 / 15000
  // The oxides are chosen for round cation numbers: 1000 Si, 100 Na, 100 Mg, 100 Ca and 300 Al. So
  // 4 x 1000 is the 4000, 142.463 is Na + K and 88.363 is Fe + Ti. The second value is 6 x 100 Ca
  // + 2 x 100 Mg + 300 Al = 1100.
  expectAt(GranitoidDiagrams().diagrams[0], 2256.18F, 1100);        // 4000 - 11 x 142.463 - 2 x 88.363
  // 10.195 is Al2O3 less the alkalis, 15.294 - 3.099 - 2. The sum is 19.226, of which MgO makes
  // 20.966 % and FeO 26.006 %.
  expectAt(ManiarPiccoliDiagrams().diagrams[3], 20.966F, 26.006F);  // of 10.195 + 5 + 4.031 by weight
  // CaO joins the sum, now 24.834: 5.608 is 22.582 % of it, and FeO + MgO, 9.031, is 36.365 %.
  expectAt(ManiarPiccoliDiagrams().diagrams[4], 22.582F, 36.365F);
  EXPECT_TRUE(std::isnan(PositionOf(ManiarPiccoliDiagrams().diagrams[3], Analysis{}).x));

  const auto mullen = std::get<TernaryDiagram>(MajorDiagrams().diagrams[10].shape);
  Analysis a = Rock("A");
  // Both limits, 45 and 54, belong to the range that is plotted.
  for (const float silica : {44.99F, 45.0F, 54.0F, 54.01F}) {
    a[SiO2] = silica;
    EXPECT_EQ(PointOf(mullen, a).top > 0, silica == 45 || silica == 54);
  }
}

TEST_F(Diagrams, WhatWasNotDeterminedIsNotDrawnAsAMeasurement) {
  using namespace var;
  // The order matters, as the values are compared with >= below: a symbol drawn Always is also
  // expected on request, one drawn Never in neither file.
  enum Drawn { Never, OnRequest, Always };
  struct Case {
    void (*menu)(SharedData&);
    const char* diagram;
    std::initializer_list<std::pair<int, double>> rock;
    Drawn drawn;
  };
  const Case cases[] = {
      {MiscDiagramMenu, "fig 5.7", {{d18O, 6}, {dD, -80}}, Always},
      {MiscDiagramMenu, "fig 5.7", {{d18O, 6}}, OnRequest},
      {MiscDiagramMenu, "fig 5.7", {{dD, -80}}, OnRequest},
      {MiscDiagramMenu, "fig 5.10B", {{d18O, 6}}, OnRequest},
      {MajorDiagramMenu, "FeO*/MgO - SiO2", {{SiO2, 60}, {FeO, 5}}, Never},
      {MajorDiagramMenu, "FeO*/MgO - SiO2", {{SiO2, 60}, {MgO, 5}}, OnRequest},
      {GranitoidDiagramMenu, "Q - B - F", {{Zr, 100}}, Never},
      {GranitoidDiagramMenu, "Q - B - F", {{TiO2, 1}}, Never},
      {GranitoidDiagramMenu, "P - Q", {{SiO2, 60}}, OnRequest},
      {GranitoidDiagramMenu, "P - Q", {{SiO2, 60}, {K2O, 94.2 / 32}, {Na2O, 61.98 / 32}}, Always},  // P is 0
      {GranitoidDiagramMenu, "B - A", {{MgO, 5}}, OnRequest},
      {GranitoidDiagramMenu, "B - A", {{MgO, 5}, {Al2O3, 101.96 / 8}, {K2O, 94.2 / 8}}, Always},  // A is 0
      {GranitoidDiagramMenu, "Peacock", {{SiO2, 60}, {Na2O, 3}}, OnRequest},  // the filled diamond of CaO
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.diagram << ", case " << &c - cases);
    shared.data = {};
    AddSample(shared.data, "A", c.rock);
    const auto save = [&](const char* file) {
      return Step{Choose(c.diagram), Type("y"), kSkipReadOut, Type("ps"), SaveAs(file)};
    };
    // The first file is saved before the option is switched on, the second after it. Home takes
    // the selection back to the top of the menu.
    Run(c.menu, {save("PLAIN"), Choose("Plot symbols that"), Key::Home, save("ASKED")});
    for (const auto& [file, least] : {std::pair("PLAIN.PIC", Always), {"ASKED.PIC", OnRequest}}) {
      // Each case has a single sample, so there is one polygon or none. A computed 0, as with P
      // from equal K and Na, counts as measured and is drawn in both files.
      EXPECT_EQ(DecodePic(ReadFile(file)).polygons.size(), c.drawn >= least ? 1U : 0U) << file;
      RemoveFile(file);
    }
  }
}

// In the .PIC box, 600 to 2900 across and 270 to 2041 up, a d18O of 6 lies 26/50 along and a dD of -80
// half-way up. The read-out gives what the sample holds, not where it is drawn.
TEST_F(Diagrams, WhatWasNotDeterminedIsAskedForOnTheFrame) {
  shared.data = {};
  AddSample(shared.data, "dD only", {{var::SiO2, 50}, {var::dD, -80}});
  AddSample(shared.data, "d18O only", {{var::SiO2, 50}, {var::d18O, 6}});
  AddSample(shared.data, "neither", {{var::SiO2, 50}});
  Run(MiscDiagramMenu, {Choose("Plot symbols that"), Choose("fig 5.7"), Type("yy"),
                        Sees("dD only:  X:0.00  Y:-80.00"), Key::Esc, Type("ps"), SaveAs("K")});
  const PicPicture picture = DecodePic(ReadFile("K.PIC"));
  std::vector<Point> drawn;
  for (const auto& polygon : picture.polygons) drawn.push_back(polygon.Middle());
  // A missing value puts the symbol on the left or lower edge: the first sample lacks d18O, the
  // second dD, and the third, lacking both, falls in the corner.
  EXPECT_THAT(drawn, testing::ElementsAre(Point{600, 270 + 885}, Point{600 + 1196, 270}, Point{600, 270}));
}

TEST_F(Diagrams, PeacockShowsBothSeriesOfEverySample) {
  shared.data = {};
  // The sample is switched off for plotting, yet both of its symbols are expected.
  AddSample(shared.data, "A", {{var::SiO2, 60}, {var::CaO, 7.5}, {var::Na2O, 3}}).plotFlag = false;
  Run(GranitoidDiagramMenu, {Choose("Peacock"), Type("ypl"), SaveAs("P")});
  const PicPicture picture = DecodePic(ReadFile("P.PIC"));
  // Both symbols stand at half the width, for 60 % SiO2. CaO of 7.5 lies half-way up, so the axis
  // ends at 15, and Na2O of 3 lies a fifth of 1771 up, which is 354. The first corner of the CaO
  // diamond is 14 to the left of its middle.
  EXPECT_EQ(picture.lines.back().Middle(), (Point{1750, 270 + 354}));
  EXPECT_EQ(picture.polygons.at(0).points.at(0), (Point{1750 - 14, 270 + 885}));
}

TEST_F(Diagrams, BrenloRecalculatesReloadsAndHandsItsSamplesBack) {
  Run(Program::Discrim, {Choose("Set System"),
                         Choose("anhydrous"),
                         Key::Esc,
                         Sees("reload the file"),
                         Key::Enter,
                         Type("c"),
                         Key::Enter,
                         Choose("EXAMPLE.ROC"),
                         Choose("4 Maniar"),
                         Key::F1,
                         Sees("Oceanic Plagiogranites"),
                         Key::Space,
                         Choose("Plot symbols that"),
                         Sees("DO NOT Plot"),
                         Key::Esc,
                         Choose("Set BLACK"),
                         Sees("Set BLUE"),
                         Key::Esc,
                         Sees("Thank you"),
                         Sees("C:\\EXAMPLE.ROC")});
  // Rock reads shared.data, so the total of 100 shows that the recalculated samples came back from
  // the program.
  EXPECT_NEAR(Rock("JP-1").Sum(var::SiO2, var::P2O5), 100, 1e-3);
}

TEST_F(Diagrams, AClickEndsTheHelpOnlyAfterAMouseReset) {
  const auto wait = [] { WaitKeyOrClick(); };
  // Without a reset the click goes unnoticed, and the wait is still running when the script ends.
  EXPECT_FALSE(Run(wait, {Mouse(3, 4, Pointer::kLeft)}).returned);
  MouseReset();
  // Both buttons together are no click either; only the single right button below ends the wait.
  EXPECT_FALSE(Run(wait, {Mouse(3, 4, Pointer::kLeft | Pointer::kRight), Mouse(3, 4, 0)}).returned);
  Run([] { EXPECT_EQ(std::get<Click>(WaitKeyOrClick()).button, MouseButton::Right); },
      {Mouse(3, 4, Pointer::kRight)});
}

}  // namespace
}  // namespace gorvan::test
