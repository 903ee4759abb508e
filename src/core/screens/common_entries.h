// The menu entries that many tools share.
#pragma once

#include <functional>
#include <string>

#include "core/widgets/menu_loop.h"

namespace gorvan {

// "DOS Shell".
MenuEntry ShellEntry(SharedData& shared);

// "Set BLACK plot background" or "Set BLUE plot background".
MenuEntry BackgroundEntry(DisplaySettings& display);

// The configuration screen, then the reload rule; `reload` runs when that has dropped the samples.
MenuEntry ConfigurationEntry(SharedData& shared, std::function<void()> reload = {},
                             std::string text = "Set System Configuration");

}  // namespace gorvan
