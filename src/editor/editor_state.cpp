#include "editor/editor_state.h"

#include "console/text.h"
#include "core/configuration.h"
#include "core/data_screens.h"
#include "core/message_box.h"
#include "core/recalculation.h"

namespace gorvan::editor {
namespace {

bool RecalculationChanges(DataSet data, const ConfigRecord& config) {
  Recalculate(data, config);
  return data.recalculated;
}

}  // namespace

bool StoreSamples(EditorState& state) {
  const bool stored = StoreDataFile(state.shared, state.shared.data);
  if (stored) state.modified = false;
  return stored;
}

bool RetrieveSamples(EditorState& state) {
  const bool loaded = RetrieveDataFile(state.shared);
  if (loaded) state.modified = false;
  return loaded;
}

bool SaveIfModified(EditorState& state) {
  if (!state.Unsaved()) return true;
  const Message question = {TrimBoth(state.shared.data.dataFileName) + " has been modified.          ",
                            "Save the changes to this file? ([y]/n) "};
  return !AskYesNo(state.shared.display, question, Default::Yes) || StoreSamples(state);
}

bool GetDataFileChecked(EditorState& state) {
  SharedData& shared = state.shared;
  if (state.modified && state.Unsaved()) {
    if (!AskYesNo(shared.display, {"Save the changes and get a new file? ([y]/n) "}, Default::Yes))
      return true;
    if (!StoreSamples(state)) return false;
  } else if (!TrimBoth(shared.data.dataFileName).empty()) {
    if (AskYesNo(shared.display, {"Use the current file? ([y]/n) "}, Default::Yes)) return true;
    if (!SaveIfModified(state)) return false;  // edits of an earlier visit, which may now be given up
  }
  RetrieveSamples(state);
  ComputeDerivedValues(shared);
  return true;
}

bool RecalculateChecked(EditorState& state) {
  SharedData& shared = state.shared;
  if (state.Unsaved() && RecalculationChanges(shared.data, shared.config) && !SaveIfModified(state))
    return false;
  RecalculateData(shared);
  return true;
}

bool ConfigureChecked(EditorState& state) {
  return SetConfiguration(state.shared) && SaveIfModified(state) && DropSamplesForReload(state.shared);
}

}  // namespace gorvan::editor
