/*
 * Times an XY plot of a full set of points, on the screen alone and with a file written as well.
 * Both variants run the same code and differ in the keys played at the output menu.
 */
#include <benchmark/benchmark.h>

#include "big_file.h"
#include "plot/diagram.h"
#include "plot/plot_screen.h"
#include "support/workplace.h"

namespace gorvan::bench {
namespace {

using namespace test;

void PlotPoints(benchmark::State& state, const Step& atOutputMenu) {
  Workplace place;
  place.shared.data = ManySamples();
  // ShowXYPlot is called here without a module around it, so the graphics are set up by hand, as
  // CipwModule does at its start.
  InitPlotGraphics(place.shared);
  std::vector<XY> points;
  for (const Analysis& a : place.shared.data.analysisValues) points.push_back({a[var::SiO2], a[var::MgO]});
  const PlotRecord plot{.x = LinearAxis("SiO2", 30, 70, 5), .y = LinearAxis("MgO", 0, 10, 1)};
  for (auto _ : state) {
    place.Play([&] { ShowXYPlot(place.shared, plot, points); }, {Type("yn"), atOutputMenu});
    // Lets each round of the variant that writes a file start without one.
    place.RemoveFile("BIG.PIC");
  }
}
BENCHMARK_CAPTURE(PlotPoints, OnTheScreen, Type("c"))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(PlotPoints, AndIntoAFile, Step{Type("ps"), SaveAs("BIG")})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace gorvan::bench
