// The frame around every screen, and what is drawn within it again and again.
#pragma once

#include <string_view>

#include "console/field_editor.h"
#include "console/screen.h"
#include "core/data/shared_data.h"

namespace gorvan {

inline constexpr char kVersion[] = "94.01.07";

// Switches to the text screen, clears it, and draws the title, the loaded data file and the status line.
void DrawMainFrame(SharedData& shared, std::string_view title);

// Clears all inside the frame.
void ClearWorkArea(const DisplaySettings& display);

// Clears a row from the first column to the last.
void ClearRow(int row, Attr colour);

// The heading of a screen, at row 4, column 4.
void PrintHeading(const DisplaySettings& display, std::string_view heading);

// Darkens what lies right of and below a box.
void DrawShadow(Area box);
inline Area WithShadow(Area box) { return {box.top, box.left, box.bottom + 1, box.right + 2}; }

// An input field in the suite's input colour, for EditField:
//   const float ratio = EditField(Shortest(old), NumberField(display, 7, 16, 10,
//   display.bannerAttr)).Number();
FieldLayout TextField(const DisplaySettings& display, int row, int col, int width, Attr doneColour);
FieldLayout CapitalsField(const DisplaySettings& display, int row, int col, int width, Attr doneColour);
FieldLayout NumberField(const DisplaySettings& display, int row, int col, int width, Attr doneColour);

// Of a path that is too long for its room the end says most, behind "...".
std::string ShortenedPath(const std::string& path, int room);

}  // namespace gorvan
