// The screens on which the axes of a free plot or a histogram get their ends and steps.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "console/field_editor.h"
#include "core/data/shared_data.h"
#include "discrim/free_plot_values.h"
#include "plot/plot_record.h"

namespace gorvan::discrim {

// Asks for two ends, in the field and in the one below it, until they differ; they may be given in either
// order. `toAxis` turns a typed number into axis units, knowing whether it is the upper end.
// Esc on ends that will not do gives nothing.
std::optional<Extent> AskEnds(const DisplaySettings& display, std::string_view what, int labelCol,
                              FieldLayout field, Extent offered,
                              const std::function<float(float typed, bool upper)>& toAxis = {});

// A tenth of the range when nothing is typed.
float AskStep(const DisplaySettings& display, char axisLetter, int labelCol, const FieldLayout& field,
              Extent ends);

// In which the free plots of data files and those of column files differ.
struct FreePlotManner {
  std::string title;  // of the main frame
  std::string parameterHeading;
  FieldKind numberFields;
  bool wholeEnds;  // see OfferedLinearEnds
};

// The range dialogue for both axes, given the extents of their values in axis units; false when it is given
// up.
bool AskAxisRanges(const DisplaySettings& display, const FreePlotManner& manner, Extent x, Extent y,
                   PlotRecord& plot);

// Shows both axes, and lets the user change them until they are as wanted.
void ReviewParameters(SharedData& shared, const FreePlotManner& manner, PlotRecord& plot);

}  // namespace gorvan::discrim
