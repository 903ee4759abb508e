/*
 * Asks the questions that must be settled before loaded samples are replaced or recalculated. A
 * cancelled or failed store ends a check and is passed on to the caller as false.
 */
#include "editor/editor_state.h"

#include "console/text.h"
#include "core/data/recalculation.h"
#include "core/screens/configuration.h"
#include "core/screens/data_screens.h"
#include "core/widgets/message_box.h"

namespace gorvan::editor {
namespace {

// Tries the recalculation on a copy, since data is taken by value; the loaded samples stay raw.
bool RecalculationChanges(DataSet data, const ConfigRecord& config) {
  Recalculate(data, config);
  return data.recalculated;
}

}  // namespace

bool SaveIfModified(EditorState& state) {
  SharedData& shared = state.shared;
  if (!shared.data.Unsaved()) return true;
  const Message question = {TrimBoth(shared.data.dataFileName) + " has been modified.          ",
                            "Save the changes to this file? ([y]/n) "};
  // A no counts as success, with the changes left unsaved; after a yes, the result of the store
  // decides.
  return !AskYesNo(shared.display, question, Default::Yes) || StoreDataFile(shared, shared.data);
}

bool GetDataFileChecked(EditorState& state) {
  SharedData& shared = state.shared;
  if (shared.data.Unsaved() && !shared.data.origin.inherited) {
    // Keeping the loaded samples is success as well: the caller goes on with them.
    if (!AskSaveAndGetAnother(shared.display)) return true;
    if (!StoreDataFile(shared, shared.data)) return false;
  } else if (!TrimBoth(shared.data.dataFileName).empty()) {
    if (AskYesNo(shared.display, {"Use the current file? ([y]/n) "}, Default::Yes)) return true;
    if (!SaveIfModified(state)) return false;  // edits of an earlier visit, which may now be given up
  }
  RetrieveDataFile(shared);
  ComputeDerivedValues(shared);
  return true;
}

bool RecalculateChecked(EditorState& state) {
  SharedData& shared = state.shared;
  if (shared.data.Unsaved() && RecalculationChanges(shared.data, shared.config) && !SaveIfModified(state))
    return false;
  RecalculateData(shared);
  return true;
}

bool ConfigureChecked(EditorState& state) {
  // The order matters: the samples are dropped last, after the user has had the chance to save.
  return SetConfiguration(state.shared) && SaveIfModified(state) && DropSamplesForReload(state.shared);
}

}  // namespace gorvan::editor
