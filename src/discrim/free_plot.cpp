/*
 * Lets the user plot any columns of the loaded samples against each other, as an X-Y or a ternary
 * diagram. `RunFreePlots` prepares the graphics and runs a menu whose entries change the choices
 * held in one `FreePlots` object. "Display plot" turns these into series, joins and scales them,
 * asks for logarithms and axis ranges, and passes points to the plot screen. The choices live as
 * long as the menu, so several plots can be made from them in turn.
 */
#include "discrim/free_plot.h"

#include <algorithm>
#include <cmath>

#include "console/text.h"
#include "core/data/recalculation.h"
#include "core/screens/common_entries.h"
#include "core/widgets/frame.h"
#include "core/widgets/message_box.h"
#include "discrim/free_plot_choosers.h"
#include "plot/diagram.h"
#include "plot/plot_entries.h"
#include "plot/plot_screen.h"

namespace gorvan::discrim {
namespace {

constexpr int kTitleLength = 40;

// Of the samples that are to be plotted; nothing when there are none, or the column is empty.
std::optional<Extent> ExtentOf(const Series& series, bool log, const std::vector<SampleHeader>& headers) {
  const auto empty = [](float value) { return value == 0 || std::isnan(value); };
  // Applies to linear axes alone: on a log axis 0 is the logarithm of 1 and a proper value. A
  // series without values is caught here too, as `all_of` holds for an empty range.
  if (!log && std::ranges::all_of(series.values, empty)) return std::nullopt;
  std::optional<Extent> extent;
  for (auto header = headers.begin(); const float value : series.values) {
    // Headers and values run in step, one of each per sample. The increment stands in the first
    // operand, so it happens even when the sample is then skipped; moved behind the `||` it would
    // let the two drift apart.
    if (!header++->plotFlag || !Plottable(value, log)) continue;
    extent =
        extent ? Extent{std::min(extent->low, value), std::max(extent->high, value)} : Extent{value, value};
  }
  return extent;
}

// Keeps references to `shared` and `tool`, so both must outlive the object.
class FreePlots {
 public:
  FreePlots(SharedData& shared, const FreePlotTool& tool)
      : shared_(shared), display_(shared.display), tool_(tool) {}

  void Run() {
    const auto decorate = [&] {
      ShowStatusPanel(display_, columns_, type_, choices_);
      PrintAt(tool_.notice, 3, 35, display_.emphasisAttr);
    };
    RunMenu(shared_,
            {.title = tool_.manner.title,
             .heading = tool_.heading,
             .row = 5,
             .width = 47,
             .margin = 1,
             .onF1 = OnF1::StartAgain,
             .decorate = decorate},
            [&] {
              FollowLoadedFile();
              return Entries();
            });
  }

 private:
  // Choices are indices into the column list, which can shrink with another file. With 10 columns
  // a choice of 12 goes back to no column and factor 1, since the status panel and the series
  // would index past the end. An index that still fits is kept.
  void FollowLoadedFile() {
    columns_ = tool_.columns();
    for (AxisChoice& choice : choices_) {
      // An empty optional compares less than any number, so an axis without a choice is passed
      // over.
      if (choice.column >= std::ssize(columns_)) choice = {};
    }
  }

  MenuEntries Entries() {
    // The axis is captured by value because the entry runs after this lambda has returned. The
    // dialogue gets a reference to the member and writes the choice straight into it.
    const auto choose = [this](AxisName axis) {
      return
          [this, axis] { ChooseAxisVariable(display_, columns_, tool_.manner.numberFields, choices_[axis]); };
    };
    return {
        {"X element choice", choose(kX)},
        {"Y element choice", choose(kY)},
        {"Z element choice", choose(kZ)},
        {"W element choice", choose(kW)},
        {"Set Plot Type", [this] { SelectPlotType(display_, type_); }},
        {"Display plot", [this] { Plot(); }},
        Separator(),
        LeavingEntry("Get a Data File", tool_.getFile),
        PlotOnAxesEntry(plotOnAxes_),
        SymbolsEntry(shared_, tool_.saving),
        LegendEntry(shared_, tool_.saving),
        SampleChoiceEntry(shared_),
        BackgroundEntry(shared_.display),
        Separator(),
        ShellEntry(shared_),
        tool_.configuration,
        QuitEntry("Quit to Program Menu"),
    };
  }

  // Needs a chosen column, because `SeriesOf` dereferences it; `Plot` checks this for the axes
  // that the type uses.
  Series Chosen(AxisName axis) const {
    return SeriesOf(columns_, choices_[axis], shared_.data.sampleCount());
  }

  // Without a joint the other axis is not read, so it may be without a column.
  Series Joined(AxisName axis, Joint joint, AxisName other) const {
    return joint == Joint::None ? Chosen(axis) : Join(Chosen(axis), joint, Chosen(other));
  }

  void Plot() {
    // An axis that the type does not use may stay unchosen: "X - Y" needs neither Z nor W,
    // "Ternary" needs Z but not W.
    const auto lacksColumn = [&](int axis) { return type_.Uses(axis) && !choices_[axis].column; };
    if (shared_.data.sampleCount() == 0 || std::ranges::any_of(std::array{kX, kY, kZ, kW}, lacksColumn))
      return;
    DrawMainFrame(shared_, tool_.manner.title);
    ShowStatusPanel(display_, columns_, type_, choices_);
    if (type_.ternary) {
      PlotTriangle();
    } else {
      PlotXY();
    }
  }

  void PlotTriangle() {
    const Series left = Chosen(kX), apex = Chosen(kY), right = Chosen(kZ);
    std::vector<Ternary> points;
    for (std::size_t i = 0; i < left.values.size(); ++i)
      points.push_back({left.values[i], apex.values[i], right.values[i]});
    ShowTernaryPlot(shared_,
                    {.leftLabel = LeftPart(left.label, kTitleLength),
                     .apexLabel = LeftPart(apex.label, kTitleLength),
                     .rightLabel = LeftPart(right.label, kTitleLength),
                     .plotOnAxes = plotOnAxes_},
                    points);
  }

  // Brings the values into the units of the axis that the user wants for them.
  Axis AskForLog(const std::string& name, int row, Series& series) const {
    // Changes the series in place, so the extents and points taken from it afterwards are
    // logarithms too.
    PrintAt("Would you like the Log of the " + name + "-Axis? (y/[n])", row, 4, display_.headingAttr);
    const bool log = WaitYesNo(Default::No);
    if (log) std::ranges::transform(series.values, series.values.begin(), SafeLog10);
    return {.label = LeftPart(series.label + series.units, kTitleLength), .log = log};
  }

  std::optional<Extent> RequireValues(const std::string& name, const Series& series, const Axis& axis) const {
    const auto extent = ExtentOf(series, axis.log, shared_.data.sampleHeaders);
    if (!extent) {
      Warn(display_, {name + " Axis:  No " + Fit(axis.label, kTitleLength) + " values found! ",
                      "Press any key to continue... "});
    }
    return extent;
  }

  // Terms that cancel were determined.
  std::vector<bool> Determined(AxisName axis, const Series& joined) const {
    std::vector<bool> determined;
    // A zero result counts as determined if its first term was not 0: 5 + -5 is a true 0, whereas
    // 0 + 0 is undetermined unless the tool takes zero as a value. The raw terms are fetched again
    // because the joined series no longer holds them.
    for (auto value = joined.values.begin(); const float firstTerm : Chosen(axis).values)
      determined.push_back(*value++ != 0 || firstTerm != 0 || tool_.zeroIsValue);
    return determined;
  }

  void PlotXY() {
    Series x = Joined(kX, type_.withZ, kZ);
    Series y = Joined(kY, type_.withW, kW);
    // Must come before `AskForLog`: the logarithm of 1 is 0 and would pass for an undetermined
    // value.
    const std::vector<bool> xDetermined = Determined(kX, x), yDetermined = Determined(kY, y);
    // A braced list is evaluated from left to right, so the question for X comes before the one
    // for Y.
    PlotRecord plot{.x = AskForLog("X", 8, x), .y = AskForLog("Y", 9, y), .plotOnAxes = plotOnAxes_};
    // Both axes are checked before either result is acted on, so the user hears of two empty axes
    // in one go.
    const auto xExtent = RequireValues("X", x, plot.x);
    const auto yExtent = RequireValues("Y", y, plot.y);
    // The order of the operands matters: the extents are dereferenced only once both are known to
    // exist.
    if (!xExtent || !yExtent || !AskAxisRanges(display_, tool_.manner, *xExtent, *yExtent, plot)) return;
    ReviewParameters(shared_, tool_.manner, plot);

    std::vector<XY> points;
    for (std::size_t i = 0; i < x.values.size(); ++i)
      points.push_back(
          {xDetermined[i] ? x.values[i] : kUndetermined, yDetermined[i] ? y.values[i] : kUndetermined});
    ShowXYPlot(shared_, plot, points);
  }

  SharedData& shared_;
  const DisplaySettings& display_;
  const FreePlotTool& tool_;
  PlotColumns columns_;
  AxisChoices choices_;
  PlotType type_ = kPlotTypes.front();
  bool plotOnAxes_ = false;
};

}  // namespace

void RunFreePlots(SharedData& shared, const FreePlotTool& tool) {
  DrawMainFrame(shared, tool.manner.title);
  PrintAt("Initializing, please wait", 4, 10, shared.display.normalAttr);
  InitPlotGraphics(shared);
  FreePlots(shared, tool).Run();
}

}  // namespace gorvan::discrim
