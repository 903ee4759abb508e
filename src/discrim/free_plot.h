// X-Y and ternary plots of any columns of the loaded samples, with their menu.
#pragma once

#include "core/screens/symbol_screens.h"
#include "core/widgets/menu_loop.h"
#include "discrim/axis_dialogues.h"

namespace gorvan::discrim {

struct FreePlotTool {
  FreePlotManner manner;
  std::string heading;
  std::string notice{};  // above the status panel
  HeaderSaving saving;
  bool zeroIsValue = false;              // otherwise it means "not determined"
  std::function<PlotColumns()> columns;  // of the samples that are loaded at the moment
  std::function<bool()> getFile;         // true leaves the tool
  MenuEntry configuration;
};

void RunFreePlots(SharedData& shared, const FreePlotTool& tool);

}  // namespace gorvan::discrim
