/*
 * Paints one screen of key help inside the main frame and blocks until a key is pressed. Each line
 * of the table pairs a command left of the vertical bar with one right of it. What was on the
 * screen before is not brought back, so the caller has to draw its own screen again.
 */
#include "editor/grid_help.h"

#include "console/keyboard.h"
#include "core/widgets/frame.h"
#include "editor/editor_state.h"

namespace gorvan::editor {

void ShowEditorHelp(SharedData& shared) {
  // From row 6 on. Characters 18 to 1B are the arrows, and B3 is a vertical line.
  constexpr const char* kLines[] = {
      "             move up one sample  \x18     \xB3  PgUp  move up 20 samples",
      "           move down one sample  \x19     \xB3  PgDn  move down 20 samples",
      "          move right one column  \x1A     \xB3    ^\x1A  move right 5 columns",
      "           move left one column  \x1B     \xB3    ^\x1B  move left 5 columns",
      "           move to first sample  ^HOME \xB3  ^END  move to last sample",
      " move to first column in sample  HOME  \xB3   END  move to last column in sample",
      "",
      "             unmark all samples  ALT U \xB3 ALT M  mark all samples",
      "          delete marked samples  D     \xB3     C  copy marked samples to a file",
      "   append sample to end of file  A     \xB3     I  insert sample above cursor",
      "            hide current column  ALT H \xB3 ALT I  unhide column",
      "         clear number in buffer  ESC",
      "     mark/unmark current sample  INS",
      "  edit header of current sample  H",
      "calculate ppm Ti and K from wt%  P",
      "   set number of decimal places  N",
      "              exit to main menu  Q",
  };
  const DisplaySettings& display = shared.display;
  DrawMainFrame(shared, kTitle);
  PrintAt("                Commands for Sample Editor", 4, 3, display.headingAttr);
  // The empty string still advances the row and so leaves a gap. The 17 lines take rows 6 to 22,
  // directly above the prompt on row 23; one more line would be overwritten by it.
  for (int row = 6; const char* line : kLines) PrintAt(line, row++, 3, display.normalAttr);
  PrintAt("Press any key to continue ...", 23, 50, display.headingAttr);
  WaitKey();
}

}  // namespace gorvan::editor
