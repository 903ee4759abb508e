#include "discrim/xy_plot_menu.h"

namespace gorvan::discrim {

void XYPlotMenu(SharedData&) {}

}  // namespace gorvan::discrim
