// What the grid shows: its part of the samples, its cursor, the marks and the number being typed.
#pragma once

#include <optional>
#include <string>

#include "core/widgets/grid_axis.h"
#include "editor/editor_state.h"
#include "editor/samples.h"

namespace gorvan::editor {

class GridView {
 public:
  explicit GridView(const EditorState& state);

  int Sample() const { return rows.current(); }

  // Of the cursor's column; nothing while every column is hidden.
  std::optional<int> Variable() const;

  // The row of the number being typed, and of prompts.
  int EntryRow() const { return state_.shared.display.textLines - 2; }
  int StatusRow() const { return EntryRow() + 1; }

  void Draw() const;

  GridAxis rows;
  GridAxis columns;
  SampleMarks sampleMarks;
  std::string entry;      // typed for the current cell, and not yet stored
  std::string complaint;  // why the entry was not stored, shown on the status line until the next key

 private:
  std::string ValueText(int sample, int variable) const;
  void DrawHeadings() const;
  void DrawSample(int sample) const;
  void DrawCurrentCell() const;

  const EditorState& state_;
};

}  // namespace gorvan::editor
