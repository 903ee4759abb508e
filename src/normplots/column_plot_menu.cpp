#include "normplots/column_plot_menu.h"

namespace gorvan::normplots {

void GenericPlotMain(SharedData&) {}

}  // namespace gorvan::normplots
