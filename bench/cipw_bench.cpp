/*
 * Times the norm calculation by itself and as part of a whole visit to the module. The first
 * benchmark reads the tables and makes the samples before its loop, so that CalculateNorm alone is
 * measured. The second plays keys against CipwEntry, so that the screens and files count too.
 */
#include <benchmark/benchmark.h>

#include "big_file.h"
#include "cipw/cipw.h"
#include "cipw/norm.h"
#include "support/workplace.h"

namespace gorvan::bench {
namespace {

using namespace test;

void CipwNorms(benchmark::State& state) {
  Workplace place;
  ItemReader reader(place.shared.homeDir + cipw::kNormTableFile);
  const cipw::NormTables tables = cipw::ReadNormTables(reader);
  const DataSet data = ManySamples(static_cast<int>(state.range()));
  for (auto _ : state) {
    // One iteration covers the whole set, so the reported time is for the set and not for one
    // sample.
    for (const Analysis& analysis : data.analysisValues)
      benchmark::DoNotOptimize(cipw::CalculateNorm(analysis, tables));
  }
}
BENCHMARK(CipwNorms)->Arg(kMaxSamples / 4)->Arg(kMaxSamples)->Unit(benchmark::kMillisecond);

// A whole visit, with the progress screen.
void CipwNormsWithThreeFiles(benchmark::State& state) {
  Workplace place;
  // The samples are in place before the entry, so the module calculates their norms at its start
  // without a file being retrieved.
  place.shared.data = ManySamples(static_cast<int>(state.range()));
  place.shared.data.dataFileName = "D:\\BIG.ROC";
  for (auto _ : state) place.Play([&] { cipw::CipwEntry(place.shared); }, {Type("yn"), Key::Esc});
}
// Wall-clock time, since waiting for files does not show in processor time.
BENCHMARK(CipwNormsWithThreeFiles)
    ->Arg(kMaxSamples / 4)
    ->Arg(kMaxSamples)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace gorvan::bench
