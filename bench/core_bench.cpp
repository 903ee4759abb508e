/*
 * Times the loading, storing and recalculation of a data set and the viewing of a very large text
 * file. The file and viewer benchmarks play keys through a Workplace, so their times include the
 * prompts and the drawing, while the recalculation is called directly.
 */
#include <benchmark/benchmark.h>

#include "big_file.h"
#include "console/viewer.h"
#include "core/screens/data_screens.h"
#include "support/workplace.h"

namespace gorvan::bench {
namespace {

using namespace test;

void ReadFile(benchmark::State& state) {
  Workplace place;
  place.WriteDataFile("BIG.ROC", ManySamples(static_cast<int>(state.range())));
  for (auto _ : state) place.Play([&] { RetrieveDataFile(place.shared); }, {Open("BIG.ROC")});
}
BENCHMARK(ReadFile)->Arg(kMaxSamples / 4)->Arg(kMaxSamples)->Unit(benchmark::kMillisecond)->UseRealTime();

void StoreFile(benchmark::State& state) {
  Workplace place;
  DataSet data = ManySamples(static_cast<int>(state.range()));
  for (auto _ : state) {
    place.Play([&] { StoreDataFile(place.shared, data); }, {SaveAs("BIG")});
    // Each round thus stores under a name that is not taken, as the first did. The removal counts
    // in the time.
    place.RemoveFile("BIG.ROC");
  }
}
BENCHMARK(StoreFile)->Arg(kMaxSamples / 4)->Arg(kMaxSamples)->Unit(benchmark::kMillisecond)->UseRealTime();

void RecalculateSamples(benchmark::State& state) {
  Workplace place;
  place.shared.config = {.anhydrousOption = true, .ironOption = 3.85F};
  const DataSet raw = ManySamples(static_cast<int>(state.range()));
  for (auto _ : state) {
    // The recalculation works on the shared data itself, so each round needs the raw values again.
    // Copying them is kept out of the time.
    state.PauseTiming();
    place.shared.data = raw;
    state.ResumeTiming();
    RecalculateData(place.shared);
  }
}
BENCHMARK(RecalculateSamples)->Arg(kMaxSamples / 4)->Arg(kMaxSamples)->Unit(benchmark::kMillisecond);

void ViewBothEndsOf100Megabytes(benchmark::State& state) {
  Workplace place;
  std::string text(100'000'000, 'x');
  // Line ends fall at 0, 70, 140 and so on: after an empty first line come about 1.4 million lines
  // of 69 characters.
  for (std::size_t i = 0; i < text.size(); i += 70) text[i] = '\n';
  place.WriteFile("BIG.OUT", text);
  for (auto _ : state)
    place.Play([] { ViewTextFile("BIG.OUT", {{5, 3, 23, 79}, 7}); }, {Key::End, Key::Home, Key::Esc});
}
BENCHMARK(ViewBothEndsOf100Megabytes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gorvan::bench
