/*
 * Times single commands in the data grid, and the sorting and deleting of samples without the
 * grid. GridKey opens the grid, sends one step and leaves with Esc, so opening and closing count
 * too. Rearrange applies a function to a fresh copy of a prepared set and leaves the copying out
 * of the time.
 */
#include <benchmark/benchmark.h>

#include "big_file.h"
#include "core/data/recalculation.h"
#include "editor/grid.h"
#include "editor/samples.h"
#include "editor/sorting.h"
#include "support/workplace.h"

namespace gorvan::bench {
namespace {

using namespace test;

// From the key to the grid drawn again.
void GridKey(benchmark::State& state, const Step& keys) {
  Workplace place;
  place.shared.data = ManySamples(kMaxSamples - 100);  // with room for those that are inserted
  // The state outlives the rounds, so what one round changes in the data is still there in the
  // next.
  editor::EditorState editor{place.shared};
  for (auto _ : state) place.Play([&] { EditDataGrid(editor); }, {keys, Key::Esc});
}
BENCHMARK_CAPTURE(GridKey, ToTheEnd, Key::CtrlEnd)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GridKey, MarkAll, AltKey('M'))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GridKey, TiAndK, CharKey('P'))->Unit(benchmark::kMillisecond);
// Insertions add up from round to round, so the number of iterations is fixed at the 100 places
// that GridKey leaves free.
BENCHMARK_CAPTURE(GridKey, InsertAtTheTop, Step{Type("IX"), Key::Esc, Key::Enter})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100);

void Rearrange(benchmark::State& state, void (*rearrange)(DataSet&)) {
  DataSet samples = ManySamples();
  // Done once before the timing; each copy carries the derived values along.
  DeriveHeaderValues(samples, 0);
  DataSet data;
  for (auto _ : state) {
    state.PauseTiming();
    // Without a fresh copy, the second round would sort a set that is already in order.
    data = samples;
    state.ResumeTiming();
    rearrange(data);
  }
}

void DeleteEveryOther(DataSet& data) {
  editor::SampleMarks marks(data.sampleCount());
  // Marks 0, 2, 4 and so on: of five samples three go and two stay. Making the marks is part of
  // the time.
  for (std::size_t i = 0; i < marks.size(); i += 2) marks[i] = true;
  editor::DeleteMarked(data, marks);
}

// Fixes the variable, so that the sort fits the function pointer that Rearrange takes.
void SortBySilica(DataSet& data) { editor::SortByVariable(data, var::SiO2); }

BENCHMARK_CAPTURE(Rearrange, DeleteHalf, DeleteEveryOther)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Rearrange, SortByName, editor::SortByName)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Rearrange, SortByMgNumber, editor::SortByMgNumber)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Rearrange, SortByElement, SortBySilica)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Rearrange, SortByRockType, editor::SortByRockTypeAndMgNumber)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gorvan::bench
