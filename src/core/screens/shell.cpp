/*
 * Prints how to come back and runs a shell; if none could run, it clears those hints and tells the
 * reason.
 */
#include "core/screens/shell.h"

#include "console/dos.h"
#include "console/screen.h"
#include "core/widgets/message_box.h"

namespace gorvan {

void DosShell(const DisplaySettings& display) {
  ClearScreen(display.normalAttr);
  // The gap in columns 7 to 12 is left for the word EXIT, which is printed over it in the heading
  // colour.
  PrintAt("  Type      to return to Gorvan", 2, 1, display.normalAttr);
  PrintAt("EXIT", 2, 8, display.headingAttr);
  PrintAt("  The shell is in the terminal from which Gorvan was started: type there.", 3, 1,
          display.normalAttr);
  MoveCursor(4, 1);
  const ShellOutcome outcome = RunShell();
  if (outcome == ShellOutcome::Ran) return;
  ClearScreen(display.normalAttr);
  if (outcome == ShellOutcome::NoTerminal) {
    ReportProblem(display, {"There is no terminal for a shell.",
                            "Start Gorvan in a terminal, and not in the background."});
  } else {
    ReportProblem(display, {"The shell cannot be started.", "The setting SHELL must name a program."});
  }
}

}  // namespace gorvan
