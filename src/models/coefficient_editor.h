// The grid in which partition coefficients are edited: elements are its rows, minerals its columns.
#pragma once

#include <functional>
#include <string>

#include "core/data/display_settings.h"
#include "models/melting_tables.h"

namespace gorvan::models {

// Tells `onChange` of each change as it is made, since the run may be ended at any key.
void KdTableEditor(const DisplaySettings& display, MeltingTables& tables, const std::string& kdFileName,
                   const std::function<void()>& onChange);

}  // namespace gorvan::models
