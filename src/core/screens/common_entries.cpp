/*
 * Pairs menu texts with actions that run later and hold references, so the shared data must
 * outlive the entries.
 */
#include "core/screens/common_entries.h"

#include "core/screens/configuration.h"
#include "core/screens/shell.h"

namespace gorvan {

MenuEntry ShellEntry(SharedData& shared) {
  return {"DOS Shell", [&shared] { DosShell(shared.display); }};
}

MenuEntry BackgroundEntry(DisplaySettings& display) {
  return {display.blueBackground ? "Set BLACK plot background" : "Set BLUE plot background",
          [&display] { display.blueBackground = !display.blueBackground; }};
}

MenuEntry ConfigurationEntry(SharedData& shared, std::function<void()> reload, std::string text) {
  return {std::move(text), [&shared, reload = std::move(reload)] {
            // The order matters: samples are dropped only after an option was set, and they are
            // dropped even when `reload` is empty.
            if (SetConfiguration(shared) && DropSamplesForReload(shared) && reload) reload();
          }};
}

}  // namespace gorvan
