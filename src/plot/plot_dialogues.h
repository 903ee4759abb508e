// The questions before and after a plot.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/data/shared_data.h"
#include "plot/pic_writer.h"
#include "plot/plot_screen.h"

namespace gorvan {

struct PlotTitle {
  std::string title{};
  bool printName = false;  // of the data file, in place of a title
};

// Nothing when the user cancels the plot.
std::optional<PlotTitle> AskPlotTitle(SharedData& shared);

// Shows a picture of any kind: `draw` fills the graphics screen, then the output menu offers to print it or
// to save it, for which `write` draws it again into a .PIC file.
void ShowPicture(SharedData& shared, const std::function<void(PlotScreen&)>& draw,
                 const std::function<void(PicWriter&)>& write);

}  // namespace gorvan
