/*
 * Times the conversions between data file formats by playing keys through the conversion menu.
 * Each benchmark first puts its input file into the Workplace, outside the timing, and then hands
 * the keys and the name of the expected output to Convert, which holds the timed loop.
 */
#include <benchmark/benchmark.h>

#include "big_file.h"
#include "console/number_text.h"
#include "console/text.h"
#include "launcher/conversion_menu.h"
#include "support/workplace.h"

namespace gorvan::bench {
namespace {

using namespace test;

// Timed by RocToWk1, but played once beforehand by Wk1ToRoc to make its input.
Steps Export() { return {Choose("ROC --> WK1"), Open("BIG.ROC"), SaveAs("BIG"), Key::Enter, Key::Esc}; }

// The output is removed after each round, so that the next one starts as the first did. The
// removal lies inside the loop and is part of the time.
void Convert(benchmark::State& state, Workplace& place, const Steps& steps, const std::string& output) {
  for (auto _ : state) {
    const Ending ending = place.Play([&] { launcher::ConversionMain(place.shared); }, steps);
    // A script that does not bring the menu to its end yields an error instead of a time. The
    // library wants the loop left at once after SkipWithError, which the return does.
    if (!ending.returned) return state.SkipWithError(ending.failure.c_str());
    place.RemoveFile(output);
  }
}

void RocToWk1(benchmark::State& state) {
  Workplace place;
  place.WriteDataFile("BIG.ROC", ManySamples(static_cast<int>(state.range())));
  Convert(state, place, Export(), "BIG.WK1");
}

void Wk1ToRoc(benchmark::State& state) {
  Workplace place;
  place.WriteDataFile("BIG.ROC", ManySamples(static_cast<int>(state.range())));
  place.Play([&] { launcher::ConversionMain(place.shared); }, Export());
  Convert(state, place, {Choose("WK1 --> ROC"), Open("BIG.WK1"), SaveAs("NEW"), Key::Esc}, "NEW.ROC");
}

// With fields of this width; at 0 they do not line up.
void PrnToRoc(benchmark::State& state, int width) {
  Workplace place;
  const DataSet data = ManySamples(static_cast<int>(state.range()));
  std::string table;
  const auto addLine = [&](const std::string& first, const auto& fieldOf) {
    table += PadRight(first, width);
    for (int variable = 1; variable <= kVariableCount; ++variable) {
      // The first sample alone decides which variables become columns, for the heading as for the
      // rows, so that the lines agree in their number of fields. The blank before the text keeps
      // neighbours apart even at width 0.
      if (data.analysisValues[0][variable] > 0) table += PadLeft(' ' + fieldOf(variable), width);
    }
    table += '\n';
  };
  addLine("Sample", [&](int variable) { return place.shared.variableNames[variable]; });
  for (int i = 0; i < data.sampleCount(); ++i)
    addLine(std::to_string(i), [&](int variable) { return Shortest(data.analysisValues[i][variable]); });
  place.WriteFile("BIG.PRN", table);
  Convert(state, place,
          {Choose("PRN --> ROC"), Open("BIG.PRN"), Key::Enter, SaveAs("NEW"), Key::Esc, Key::Esc}, "NEW.ROC");
}

// The second size is four times the first, so a time that grows by much more than four shows a
// cost that is worse than linear.
void TwoSizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond)->UseRealTime();
}
BENCHMARK(RocToWk1)->Apply(TwoSizes);
BENCHMARK(Wk1ToRoc)->Apply(TwoSizes);
BENCHMARK_CAPTURE(PrnToRoc, OneBlank, 0)->Apply(TwoSizes);
BENCHMARK_CAPTURE(PrnToRoc, LinedUp, 11)->Apply(TwoSizes);

}  // namespace
}  // namespace gorvan::bench
