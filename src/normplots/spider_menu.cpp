#include "normplots/spider_menu.h"

namespace gorvan::normplots {

void NormPlotMain(SharedData&) {}

}  // namespace gorvan::normplots
