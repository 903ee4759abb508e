/*
 * Shows a notice, then runs the main menu until the user quits or picks a separate program. Some
 * tools are called from within the menu, which carries on when they return. The editor,
 * discrimination and CIPW entries instead record a Program and close the menu, and that value is
 * handed back to the caller to start. All the tools called here work on the same SharedData.
 */
#include "launcher/launcher.h"

#include "console/text.h"
#include "core/screens/common_entries.h"
#include "core/widgets/frame.h"
#include "core/widgets/message_box.h"
#include "launcher/conversion_menu.h"
#include "launcher/documentation_menu.h"
#include "models/melting_menu.h"
#include "models/mixing_menu.h"
#include "normplots/column_plot_menu.h"
#include "normplots/mesonorm_menu.h"
#include "normplots/spider_menu.h"

namespace gorvan::launcher {
namespace {

// Counted from 0, with the separator: nine tools, the line and Help come before the documentation
// entry. An entry added or removed above it changes this number.
constexpr int kDocumentationEntry = 11;

// Waits for a key, since the menu that follows would otherwise draw over the notice at once.
void ShowStartupNotice(SharedData& shared) {
  const DisplaySettings& display = shared.display;
  DrawMainFrame(shared, "Gorvan");
  PrintAt("Thank you for using Gorvan.", 4, 4, display.bannerAttr);
  PrintAt("If you have a virus checker loaded, you will have problems.", 6, 4, display.emphasisAttr);
  PrintAt("Please read the documentation - GV.DOC.", display.textLines - 3, 4, display.headingAttr);
  PrintAt("Press any key to continue ...", display.textLines - 1, 50, display.emphasisAttr);
  WaitKey();
}

void ShowKeyHelp(const DisplaySettings& display) {
  Notify(display,
         Lines({"Most menus can use a mouse. Or the following keys:", "",
                "Up, Down, PgUp, PgDn, Home, End and letter keys.", "",
                "Use Enter or Space to choose your selection,", "or push the left mouse button twice.", "",
                "ESC will exit out of menus.", "", "Please read the documentmentation.", "",
                "Press any key to continue"}),
         6);
}

// An empty result means that the user left without choosing a separate program; picking the
// editor, for example, returns Program::Editor.
std::optional<Program> ProgramMenu(SharedData& shared) {
  std::optional<Program> next;
  const auto program = [&](const char* text, Program started) {
    // The action refers to the local next, which is sound because RunMenu returns before next goes
    // out of scope. The program itself is copied, as the parameter does not last that long.
    // Returning true lets the menu close.
    return LeavingEntry(text, [&next, started] {
      next = started;
      return true;
    });
  };
  RunMenu(
      shared,
      {.title = "Main Menu",
       .heading = "Gorvan Program Menu",
       .width = 57,
       .alwaysFrom = kDocumentationEntry},
      [&] {
        return MenuEntries{
            program("1 Tessik   data file editing, table printing", Program::Editor),
            {"2 Veddo    normalized REE plots (Spider plots)", [&] { normplots::NormPlotMain(shared); }},
            program("3 Brenlo   discrimination, X-Y and ternary plots", Program::Discrim),
            program("4 Ostrel   CIPW normative plots and listings", Program::Cipw),
            {"5 Calund   mesonormative plots and listings", [&] { normplots::MesonormMain(shared); }},
            {"6 Firrow   uses Langmuir eqn. for mixing isotopes, etc.", [&] { models::MixingMain(shared); }},
            {"7 Hasket   partial melting and fractional crystallization",
             [&] { models::MeltingMain(shared); }},
            {"8 Jorvel   convert between Lotus 1-2-3 and Gorvan files", [&] { ConversionMain(shared); }},
            {"9 GVCV     CIPW and generic X - Y and ternary plots",
             [&] { normplots::GenericPlotMain(shared); }},
            Separator(),
            HelpEntry("Help", [&] { ShowKeyHelp(shared.display); }),
            {"View documentation file and output files", [&] { DocumentationMenu(shared); }},
            ShellEntry(shared),
            ConfigurationEntry(shared),
            QuitEntry("Quit to DOS"),
        };
      });
  return next;
}

}  // namespace

std::optional<Program> LauncherEntry(SharedData& shared) {
  ShowStartupNotice(shared);
  return ProgramMenu(shared);
}

}  // namespace gorvan::launcher
