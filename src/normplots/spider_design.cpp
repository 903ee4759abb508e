/*
 * Lets the user design, edit, store and retrieve a normalisation of their own. The menu works on a
 * CustomNormalisation that the caller owns: the set, the name of its file and a copy as last
 * stored or retrieved. Designing anew and retrieving replace it, so they first ask MayDrop;
 * editing changes the entries in place; storing and retrieving bring the copy up to date. Norms
 * typed here are kept without their sign and 0 is not accepted, because they are divisors.
 */
#include "normplots/spider_design.h"

#include <cmath>

#include "console/speaker.h"
#include "console/text.h"
#include "core/widgets/file_chooser.h"
#include "core/widgets/frame.h"
#include "core/widgets/menu.h"
#include "core/widgets/menu_loop.h"
#include "core/widgets/message_box.h"
#include "normplots/normalisation_files.h"

namespace gorvan::normplots {
namespace {

constexpr char kExtension[] = ".NRM";
constexpr int kSetNameLength = 15;
constexpr int kValueLength = 10;
constexpr int kPromptColumn = 40;
constexpr int kFieldColumn = 60;

void ClearPrompts(const DisplaySettings& display) {
  ClearBox({display.textLines - 9, kPromptColumn, display.textLines - 4, kScreenColumns - 1},
           display.normalAttr);
}

// The variable of that name or else the last whose name holds the text.
std::optional<int> FindElement(const VariableNames& names, const std::string& typed) {
  if (const auto variable = FindVariable(names, typed)) return variable;
  // Counted down, so a text found in the names of variables 5 and 20 gives 20.
  for (int variable = kVariableCount; variable >= 1; --variable) {
    if (Upper(names[variable]).find(Upper(typed)) != std::string::npos) return variable;
  }
  return std::nullopt;
}

std::optional<int> AskElement(const SharedData& shared) {
  const DisplaySettings& display = shared.display;
  const int row = display.textLines - 9;
  for (;;) {
    ClearPrompts(display);
    PrintAt("Enter Element Name: ", row, kPromptColumn, display.headingAttr);
    const FieldResult field = EditField("", TextField(display, row, kFieldColumn, 8, display.bannerAttr));
    // Esc and an empty field both mean that no further element is wanted, which Design learns from
    // the missing result.
    if (field.Cancelled() || field.text.empty()) return std::nullopt;
    if (const auto variable = FindElement(shared.variableNames, TrimBoth(field.text))) return variable;
    PrintAt("Element not allowed!", row + 3, kPromptColumn, display.warningAttr);
    PrintAt("Press any key to continue...", row + 4, kPromptColumn, display.normalAttr);
    PlayTune(kWarningTune);
    WaitKey();
  }
}

FieldLayout NormField(const DisplaySettings& display) {
  return NumberField(display, display.textLines - 8, kFieldColumn, kValueLength, display.bannerAttr);
}

std::optional<NormEntry> AskEntry(const SharedData& shared) {
  const auto variable = AskElement(shared);
  if (!variable) return std::nullopt;
  PrintAt("Enter Norm Value:   ", shared.display.textLines - 8, kPromptColumn, shared.display.headingAttr);
  const FieldResult field = EditField("", NormField(shared.display));
  // A norm of 0 cannot divide, so it ends the entry as Esc does; a minus sign is dropped, and -2.5
  // is kept as 2.5.
  if (field.Cancelled() || field.Number() == 0) return std::nullopt;
  return NormEntry{NormEntryName(shared.variableNames[*variable]), *variable, std::abs(field.Number())};
}

// Into the set, which is empty, element by element, so that what is typed is never only on the screen.
void Design(const SharedData& shared, Normalisation& set) {
  const DisplaySettings& display = shared.display;
  ClearWorkArea(display);
  PrintAt("     Veddo: Design of Customized Plot", 4, 3, display.headingAttr);
  PrintAt("Enter elements in the order that you want them to appear in.", 6, 3, display.normalAttr);
  const int rows = display.textLines - 10;
  for (int i = 0; i < kMostNormEntries; ++i) {
    const auto entry = AskEntry(shared);
    // Whatever ends the entry, the elements taken so far stay in the set.
    if (!entry) break;
    set.entries.push_back(*entry);
    PrintAt(Fit(entry->name, kNormNameLength) + SpacedShortest(entry->norm), 7 + i % rows,
            3 + 20 * (i / rows), display.normalAttr);
  }
  ClearPrompts(display);
  PrintAt("Enter Name for Normalization: ", display.textLines - 9, kPromptColumn, display.headingAttr);
  const FieldLayout field =
      TextField(display, display.textLines - 8, kPromptColumn, kSetNameLength, display.bannerAttr);
  set.name = Fit(EditField("", field).text, kSetNameLength);
}

std::string EntryItem(const NormEntry& entry) {
  return Fit(entry.name, kNormNameLength) + ' ' + FormatNumber(entry.norm, "#####.#####");
}

void ChangeNorm(const DisplaySettings& display, NormEntry& entry) {
  PrintAt("Enter Norm Value: ", display.textLines - 8, kPromptColumn, display.inputAttr);
  PrintAt("Press <ESC> to cancel.", display.textLines - 6, kPromptColumn, display.inputAttr);
  PrintAt("Alt-C clears line.", display.textLines - 5, kPromptColumn, display.inputAttr);
  PrintAt("Alt-R restores.", display.textLines - 4, kPromptColumn, display.inputAttr);
  // Every value divides, as a file's must: 0 is asked again rather than stored as another number.
  for (float offered = entry.norm;;) {
    const EditedNumber field = EditNumber(offered, NormField(display));
    if (field.cancelled) break;
    if (field.value != 0) {
      entry.norm = std::abs(field.value);
      break;
    }
    Warn(display, {"A norm value must not be 0. Press any key to continue... "});
    offered = 0;
  }
  ClearPrompts(display);
}

bool ConfirmDeletion(const DisplaySettings& display) {
  // Named, so that it lasts until the key is pressed; an unnamed box would be destroyed at the end
  // of its own statement.
  const MessageBox box(display, {"Are you sure? (y/[n]) "});
  return WaitChoice("YN", 'N', 'N') == 'Y';
}

// Lets the user change values until an entry is to be deleted, which is the result, or until Esc.
std::optional<int> EditValues(const DisplaySettings& display, std::vector<NormEntry>& entries, int choice) {
  std::vector<std::string> items;
  for (const NormEntry& entry : entries) items.push_back(EntryItem(entry));
  // The items stand in the order of the entries, so the menu's choice is also the index into
  // entries. Nothing is erased here: Edit erases the entry and calls again, which builds a new
  // menu with matching places.
  Menu menu(display, std::move(items), {6, 3, 18, display.textLines - 3}, choice);
  for (Key key = menu.NextKey(); key != Key::Esc; key = menu.NextKey()) {
    if (key == Key::Del && ConfirmDeletion(display)) return menu.choice();
    if (key == Key::Ins) PrintAt("<Ins> pressed", display.textLines - 2, 50, display.inputAttr);
    if (key == Key::Enter) {
      ChangeNorm(display, entries[menu.choice()]);
      // The item is text made beforehand and has to be made again to show the new norm.
      menu.SetItem(menu.choice(), EntryItem(entries[menu.choice()]));
    }
  }
  return std::nullopt;
}

void Edit(const DisplaySettings& display, std::vector<NormEntry>& entries) {
  ClearWorkArea(display);
  PrintHeading(display, "Edit the customized plot");
  PrintAt("Press <ESC> when finished.", 4, 44, display.headingAttr);
  PrintAt("Press <DEL> to delete element.", 5, 44, display.headingAttr);
  PrintAt("Press <ENTER> to change norm value.", 6, 44, display.headingAttr);
  for (int choice = 0; !entries.empty();) {
    const auto unwanted = EditValues(display, entries, choice);
    if (!unwanted) return;
    entries.erase(entries.begin() + *unwanted);
    // The choice stays at the same place, where the next entry has moved up, or goes to the new
    // last one: of five entries, deleting 1 leaves 1 and deleting 4 gives 3. Deleting the only
    // entry gives -1, but then the loop ends before it is used.
    choice = std::min(*unwanted, static_cast<int>(entries.size()) - 1);
  }
}

void Store(const SharedData& shared, CustomNormalisation& custom) {
  std::optional<std::string> path;
  // Leaving the file chooser without a path asks for confirmation, and anything but a yes leads
  // back to the chooser.
  while (!(path = ChooseFileToWrite(shared, kExtension, "Store Customized REE's Plot"))) {
    PlayTune(kWarningTune);
    if (AskYesNo(shared.display, {"Are you sure that you don't want to save this file? (y/[n]) "},
                 Default::No))
      return;
  }
  OutputFile file(*path);
  WriteNormalisation(file.stream(), custom.set);
  file.Commit();
  // Set after Commit, so that an exception while writing leaves the earlier name and stored copy
  // in place.
  custom.fileName = *path;
  custom.saved = custom.set;
}

void Retrieve(const SharedData& shared, CustomNormalisation& custom) {
  if (!MayDrop(shared.display, custom)) return;
  const auto path = ChooseFileToRead(shared, kExtension, "Retrieve Customized REE's Plot");
  if (!path) return;
  ItemReader reader(*path);
  // Read into a set of its own: if the file is refused, the exception passes before custom is
  // touched.
  Normalisation set = ReadNormalisation(reader, shared.variableNames);
  custom = {.set = set, .fileName = *path, .saved = set};
}

void DesignAnew(const SharedData& shared, CustomNormalisation& custom) {
  if (!MayDrop(shared.display, custom)) return;
  // The old file name and stored copy go with the old set, and Design counts on an empty one.
  custom = {};
  Design(shared, custom.set);
}

}  // namespace

bool MayDrop(const DisplaySettings& display, const CustomNormalisation& custom) {
  // True lets the caller replace the design. With nothing unsaved the question is left out;
  // otherwise the default answer keeps the design.
  return !custom.Unsaved() ||
         AskYesNo(display,
                  {"The customized plot has not been saved. ", "Throw it away? (y/[n])                  "},
                  Default::No);
}

void CustomNormMenu(SharedData& shared, CustomNormalisation& custom) {
  const DisplaySettings& display = shared.display;
  const MenuScreen screen{.title = "Veddo",
                          .heading = "Customized Normalized Plot",
                          .width = 26,
                          .margin = 3,
                          .alwaysFrom = 0,
                          .decorate = [&] {
                            // Of a path longer than 75 characters the end is shown, because that
                            // is where the file's own name stands.
                            PrintAt(RightPart(custom.fileName, 75), display.textLines - 2, 4,
                                    display.normalAttr);
                          }};
  RunMenu(shared, screen, [&] {
    return MenuEntries{
        {"Design the plot", [&] { DesignAnew(shared, custom); }},
        {"Edit the design", [&] { Edit(display, custom.set.entries); }},
        {"Save the design", [&] { Store(shared, custom); }},
        {"Get a customized plot file", [&] { Retrieve(shared, custom); }},
        Separator(),
        QuitEntry("Return to main menu"),
    };
  });
}

}  // namespace gorvan::normplots
