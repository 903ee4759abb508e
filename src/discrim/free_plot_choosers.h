// The choice of the variables and of the type of a free plot.
#pragma once

#include "console/field_editor.h"
#include "core/data/display_settings.h"
#include "discrim/free_plot_values.h"

namespace gorvan::discrim {

// The column, then its factor. Esc in the list leaves the choice as it is.
void ChooseAxisVariable(const DisplaySettings& display, const PlotColumns& columns, FieldKind factorField,
                        AxisChoice& choice);

void SelectPlotType(const DisplaySettings& display, PlotType& type);

// Beside the menu: the plot type and the variables that it uses.
void ShowStatusPanel(const DisplaySettings& display, const PlotColumns& columns, const PlotType& type,
                     const AxisChoices& choices);

}  // namespace gorvan::discrim
