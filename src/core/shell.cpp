/*
 * Clears the screen, shows how to return and starts a shell, or reports that there is no terminal
 * for one.
 */
#include "core/shell.h"

#include "console/dos.h"
#include "console/screen.h"
#include "core/message_box.h"

namespace gorvan {

void DosShell(const DisplaySettings& display) {
  ClearScreen(display.normalAttr);
  PrintAt("  Type      to return to Gorvan", 2, 1, display.normalAttr);
  // Fills columns 8 to 11, left blank above.
  PrintAt("EXIT", 2, 8, display.headingAttr);
  MoveCursor(4, 1);
  if (!RunShell())
    ReportProblem(display,
                  {"There is no terminal for a shell.", "Start Gorvan from a terminal to have one."});
}

}  // namespace gorvan
