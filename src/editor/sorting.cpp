#include "editor/sorting.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <span>

#include "console/text.h"
#include "core/data/recalculation.h"
#include "editor/samples.h"

namespace gorvan::editor {
namespace {

// For each sample, the number of samples whose key is smaller.
using Ranks = std::vector<std::uint32_t>;

template <typename SortKey>
Ranks RanksOf(const std::vector<SortKey>& keys) {
  std::vector<SortKey> sorted = keys;
  std::ranges::sort(sorted);
  Ranks ranks;
  for (const SortKey& key : keys)
    ranks.push_back(static_cast<std::uint32_t>(std::ranges::lower_bound(sorted, key) - sorted.begin()));
  return ranks;
}

// Sorts indices of samples: each place in turn exchanges with every later one that is strictly smaller. Where
// equal keys end up is part of the result, so no other method will do. The half a billion steps of a full
// file are quick because a sample is one word here, rank above index, and the exchange takes no branch.
void ExchangeSort(std::span<int> order, const Ranks& ranks) {
  constexpr int kIndexBits = 16;
  constexpr std::uint32_t kIndexMask = (1U << kIndexBits) - 1;
  static_assert(kMaxSamples <= kIndexMask);
  std::vector<std::uint32_t> entries;
  for (const int index : order) entries.push_back(ranks[index] << kIndexBits | index);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    std::uint32_t least = entries[i];
    for (std::uint32_t& later : std::span(entries).subspan(i + 1)) {
      const std::uint32_t smaller = (later | kIndexMask) < least;
      const std::uint32_t exchange = (later ^ least) & -smaller;
      later ^= exchange;
      least ^= exchange;
    }
    order[i] = static_cast<int>(least & kIndexMask);
  }
}

std::vector<int> SortedOrder(const Ranks& ranks) {
  std::vector<int> order(ranks.size());
  std::iota(order.begin(), order.end(), 0);
  ExchangeSort(order, ranks);
  return order;
}

Ranks TextRanks(const DataSet& data, std::string SampleHeader::*field) {
  std::vector<std::string> texts;
  for (const SampleHeader& header : data.sampleHeaders)
    texts.push_back(Fit(header.*field, SampleHeader::kTextLength));
  return RanksOf(texts);
}

// Absurd iron and magnesium can overflow into not-a-number, which has no place in any order.
Ranks MgNumberRanks(const DataSet& data) {
  std::vector<float> keys;
  for (const SampleHeader& header : data.sampleHeaders)
    keys.push_back(std::isnan(header.mgNumber) ? 0 : header.mgNumber);
  return RanksOf(keys);
}

}  // namespace

void SortByName(DataSet& data) { Reorder(data, SortedOrder(TextRanks(data, &SampleHeader::name))); }

void SortByMgNumber(DataSet& data) { Reorder(data, SortedOrder(MgNumberRanks(data))); }

void SortByVariable(DataSet& data, int variable) {
  std::vector<float> keys;
  for (const Analysis& values : data.analysisValues) keys.push_back(values[variable]);
  Reorder(data, SortedOrder(RanksOf(keys)));
}

void SortByRockTypeAndMgNumber(DataSet& data) {
  std::vector<int> order = SortedOrder(TextRanks(data, &SampleHeader::rockType));
  for (SampleHeader& header : data.sampleHeaders) header.rockType = TrimBoth(header.rockType);
  const auto rockType = [&](int index) -> const std::string& { return data.sampleHeaders[index].rockType; };
  const Ranks mgNumbers = MgNumberRanks(data);
  for (auto first = order.begin(); first != order.end();) {
    const auto end = std::find_if(first, order.end(), [&](int i) { return rockType(i) != rockType(*first); });
    ExchangeSort({first, end}, mgNumbers);
    first = end;
  }
  Reorder(data, order);
}

void SetSortCoefficients(DataSet& data, const ConfigRecord& config) {
  for (int i = 0; i < data.sampleCount(); ++i) {
    Analysis values = data.analysisValues[i];
    ApplyIronOption(values, config.ironOption);
    const float sum = values.Sum(var::SiO2, var::P2O5);
    data.sampleHeaders[i].anhydrousCoeff = config.anhydrousOption && sum > 0 ? 100 / sum : 1;
  }
}

}  // namespace gorvan::editor
