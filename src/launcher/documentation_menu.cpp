/*
 * Shows manuals and output listings in a viewer, and prints the manuals. The menu entries hold
 * small functions that are built from a file name, or an extension and a title, and that do their
 * work when chosen. Manuals are looked for in shared.homeDir, while listings are picked by the
 * user.
 */
#include "launcher/documentation_menu.h"

#include "console/dos.h"
#include "console/text.h"
#include "console/viewer.h"
#include "core/widgets/file_chooser.h"
#include "core/widgets/frame.h"
#include "core/widgets/menu_loop.h"
#include "core/widgets/message_box.h"

namespace gorvan::launcher {
namespace {

constexpr char kManual[] = "gv.doc";
constexpr char kReferences[] = "gv-ref.doc";
constexpr char kFormats[] = "gv-roc.doc";

void View(const DisplaySettings& display, const std::string& path) {
  if (!FileExists(path)) {
    Notify(display, {path + " is missing!! ", "Press any key... "});
    return;
  }
  // Rows are counted from the bottom line. On a screen of 25 lines the text takes rows 5 to 23,
  // between rules at 4 and 24, with the key hints on 25.
  const int last = display.textLines;
  ClearWorkArea(display);
  ClearBox({last, 3, last, 78}, display.normalAttr);
  PrintAt(RightPart(path, 76), 3, 3, display.headingAttr);
  for (const int row : {4, last - 1}) PrintAt(Rule(76), row, 3, display.headingAttr);
  PrintAt("Use arrow keys, PgUp, PgDn, Home, End to move.  ESC quits. ", last, 4, display.headingAttr);
  // A table fills the frame from side to side: indented, it would lose the last digit of its sixth sample.
  const int left = Upper(path).ends_with(".TAB") ? 2 : 3;
  ViewTextFile(path, {{5, left, last - 2, 79}, display.normalAttr});
}

// A printer returns its carriage, and feeds the paper, only when told to. A line may end in LF, CR or both.
void PrintManual(int port, const std::string& path) {
  std::string job;
  for (const char c : ReadWholeFile(path)) {
    // "a\nb" and "a\rb" both become "a\r\nb", and a pair that is already complete passes
    // unchanged. Two CRs in a row give two line ends.
    if (c == '\n' && !job.ends_with('\r')) job += '\r';
    if (c != '\n' && job.ends_with('\r')) job += '\n';
    job += c;
  }
  // The loop completes a CR only when it meets the next character, so one at the very end is
  // completed here.
  if (job.ends_with('\r')) job += '\n';
  PrintJob(port, job);
}

}  // namespace

void DocumentationMenu(SharedData& shared) {
  // The returned function copies the name pointer, because this parameter is gone by the time the
  // entry is chosen.
  const auto view = [&](const char* name) {
    return [&shared, name] { View(shared.display, shared.homeDir + name); };
  };
  const auto viewChosen = [&](const char* extension, const char* title) {
    return [&shared, extension, title] {
      if (const auto path = ChooseFileToRead(shared, extension, title)) View(shared.display, *path);
    };
  };
  // Without a configured printer port, the job goes to port 1.
  const auto print = [&](const char* name) {
    return [&shared, name] { PrintManual(shared.config.PrinterPort().value_or(1), shared.homeDir + name); };
  };
  RunMenu(shared, {.title = "View Documentation", .heading = "Gorvan Documentation", .width = 17}, [&] {
    return MenuEntries{
        HelpEntry("Main Docs", view(kManual)),
        {"References", view(kReferences)},
        {".ROC file format", view(kFormats)},
        {"View .OUT files", viewChosen(".OUT", "Retrieve Hasket output file")},
        {"View .PRN files", viewChosen(".PRN", "Retrieve Firrow output file")},
        {"View .CIP files", viewChosen(".CIP", "Retrieve CIPW output file")},
        {"View .TAB files", viewChosen(".TAB", "Retrieve Table output file")},
        Separator(18),
        {"Print Main Docs", print(kManual)},
        {"Print References", print(kReferences)},
        {"Print File Format", print(kFormats)},
        Separator(18),
        QuitEntry("Quit to Main Menu"),
    };
  });
}

}  // namespace gorvan::launcher
