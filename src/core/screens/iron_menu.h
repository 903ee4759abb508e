#pragma once

#include <optional>

#include "core/data/display_settings.h"

namespace gorvan {

// The submenu of the configuration screen: the new iron option, or nothing after Esc.
std::optional<float> ChooseIronOption(const DisplaySettings& display, float current);

}  // namespace gorvan
