/*
 * Offers the iron options as a menu and turns the answer into one float. Items 0 to 2 are
 * themselves the option, while the split item leads to a question whose ratio becomes the fraction
 * above 3. Help returns to the menu, and Esc gives nothing back.
 */
#include "core/screens/iron_menu.h"

#include "console/text.h"
#include "core/widgets/frame.h"
#include "core/widgets/menu.h"
#include "core/widgets/message_box.h"

namespace gorvan {
namespace {

// These are indices into the `items` of ChooseIronOption, where the rule takes up index 4. They
// must move with the list.
constexpr int kSplitItem = 3;
constexpr int kHelpItem = 5;
constexpr float kUsualRatio = 0.85F;

constexpr const char* kHelp[] = {
    "Please read the following paper:",
    "",
    "  Middlemost, E.A.K., 1989.  Iron oxidation ratios, norms and the",
    "  classification of volcanic rocks.  Chemical Geology, v.70, p.19-26",
    "",
    "  ROCK TYPE                 Fe2O3 RATIO      FeO RATIO",
    "  Andesite                  0.35             0.65",
    "  Basanite/tephrite         0.2-0.3          0.7-0.8",
    "  Basalt                    0.2              0.8",
    "  Basaltic andesite         0.3              0.3",
    "  Basaltic trachyandesite   0.35             0.65",
    "  Dacite                    0.4              0.6",
    "  Foidite                   0.1-0.4          0.6-0.9",
    "  Phonolite                 0.5              0.5",
    "  Phonotephrite             0.35             0.65",
    "  Picrobasalt               0.15             0.85",
    "  Rhyolite                  0.5              0.5",
    "  Tephriphonolite           0.4              0.4",
    "  Trachyandesite            0.4              0.4",
    "  Trachybasalt              0.3              0.3",
    "  Trachyte                  0.5              0.7      Press any key",
};

void ShowHelp(const DisplaySettings& display) {
  Message message;
  for (const char* line : kHelp) message.push_back(PadRight(line, 69));
  Notify(display, message, 1);
}

float AskSplitOption(const DisplaySettings& display) {
  FieldLayout field = NumberField(display, 15, 40, 7, display.bannerAttr);
  field.typingReplaces = true;  // typed over the zeros, 85 would be 8500000
  for (;;) {
    PrintAt("This ratio is:  FeO / (FeO + Fe2O3)", 14, 4, display.headingAttr);
    PrintAt("Enter the desired ratio (% of FeO):", 15, 4, display.headingAttr);
    float ratio = EditField(FormatNumber(0, "#.#####"), field).Number();
    // An untouched field reads as 0 and gets the usual ratio, which makes option 3.85.
    if (ratio == 0) ratio = kUsualRatio;
    // Percentages and fractions are both accepted: 85 becomes 0.85, while 0.7 stays as it is.
    // Exactly 1 is taken as a ratio and not as one percent.
    if (ratio > 1) ratio /= 100;
    // A negative entry falls below 3 and one that is too large passes the limit; either brings the
    // question back. Plain 3 is refused, as it would carry no ratio.
    if (const float option = 3 + ratio; option > 3 && option <= ConfigRecord::kLargestIronOption)
      return option;
  }
}

}  // namespace

std::optional<float> ChooseIronOption(const DisplaySettings& display, float current) {
  constexpr int kWidth = 71;
  const std::vector<std::string> items = {
      "no recalculation (ie. FeO* and Fe2O3* in file) #0",
      "FeO   is total iron (FeO*)                     #1 (FeO + Fe2O3*0.89981)",
      "Fe2O3 is total iron (Fe2O3*)                   #2 (Fe2O3 + FeO*1.11135)",
      "recalculate FeO and Fe2O3 from FeO* or Fe2O3*  #3 (%FeO)",
      Rule(kWidth),
      "Help",
  };
  for (;;) {
    ClearWorkArea(display);
    PrintHeading(display, "Set Iron Recalculation Flag");
    PrintAt("Current Iron Recalculation Option:" + SpacedShortest(current), 20, 4, display.normalAttr);
    const auto [choice, key] = MenuSelect(display, items, {6, 3, kWidth});
    if (key == Key::Esc) return std::nullopt;
    if (key == Key::F1 || choice == kHelpItem) {
      ShowHelp(display);
    } else {
      // The first three items stand in the order of their options, so the index can be returned as
      // it is.
      return choice == kSplitItem ? AskSplitOption(display) : static_cast<float>(choice);
    }
  }
}

}  // namespace gorvan
