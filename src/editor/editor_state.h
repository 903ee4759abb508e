// What the editor's screens share, and the questions that stand between an edit and its loss.
#pragma once

#include "core/data/shared_data.h"
#include "editor/setup.h"

namespace gorvan::editor {

inline constexpr char kTitle[] = "Tessik";

struct EditorState {
  SharedData& shared;
  Setup setup{};
  bool setupChosen = false;  // loaded or created: the table routine then starts with its decimals and ratios
};

// Each of the next three gives false when the user asked to save and the store was cancelled or failed. The
// samples are then untouched, and the caller goes no further.
[[nodiscard]] bool SaveIfModified(EditorState& state);

// Offers to keep the loaded samples or to get others.
bool GetDataFileChecked(EditorState& state);

// Recalculates the samples, after the save question if that would put an end to their raw values.
bool RecalculateChecked(EditorState& state);

// The configuration screen and the reload rule, with the save question between them. True when the samples
// were dropped.
bool ConfigureChecked(EditorState& state);

}  // namespace gorvan::editor
