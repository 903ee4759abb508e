#include "editor/sorting.h"

#include <algorithm>
#include <numeric>
#include <span>

#include "console/text.h"
#include "core/recalculation.h"
#include "editor/samples.h"

namespace gorvan::editor {
namespace {

// A key for each sample.
using Keys = std::vector<float>;

// Sorts indices of samples. Where equal keys end up is part of the result, and is what this double loop makes
// of them. It is fast enough because it shuffles small entries, and each sample moves only once, afterwards.
void ExchangeSort(std::span<int> order, const Keys& keys) {
  struct Entry {
    float key;
    int index;
  };
  std::vector<Entry> entries;
  for (const int index : order) entries.push_back({keys[index], index});
  for (std::size_t i = 0; i < entries.size(); ++i) {
    Entry least = entries[i];
    for (Entry& later : std::span(entries).subspan(i + 1)) {
      if (later.key < least.key) std::swap(later, least);
    }
    order[i] = least.index;
  }
}

std::vector<int> SortedOrder(const Keys& keys) {
  std::vector<int> order(keys.size());
  std::iota(order.begin(), order.end(), 0);
  ExchangeSort(order, keys);
  return order;
}

// A text's key is the number of texts that come before it.
Keys TextKeys(const DataSet& data, std::string SampleHeader::*field) {
  std::vector<std::string> texts;
  for (const SampleHeader& header : data.sampleHeaders)
    texts.push_back(Fit(header.*field, SampleHeader::kTextLength));
  std::vector<std::string> sorted = texts;
  std::ranges::sort(sorted);
  Keys keys;
  for (const std::string& text : texts)
    keys.push_back(static_cast<float>(std::ranges::lower_bound(sorted, text) - sorted.begin()));
  return keys;
}

Keys MgNumbers(const DataSet& data) {
  Keys keys;
  for (const SampleHeader& header : data.sampleHeaders) keys.push_back(header.mgNumber);
  return keys;
}

}  // namespace

void SortByName(DataSet& data) { Reorder(data, SortedOrder(TextKeys(data, &SampleHeader::name))); }

void SortByMgNumber(DataSet& data) { Reorder(data, SortedOrder(MgNumbers(data))); }

void SortByVariable(DataSet& data, int variable) {
  Keys keys;
  for (const Analysis& values : data.analysisValues) keys.push_back(values[variable]);
  Reorder(data, SortedOrder(keys));
}

void SortByRockTypeAndMgNumber(DataSet& data) {
  std::vector<int> order = SortedOrder(TextKeys(data, &SampleHeader::rockType));
  for (SampleHeader& header : data.sampleHeaders) header.rockType = TrimBoth(header.rockType);
  const auto rockType = [&](int index) -> const std::string& { return data.sampleHeaders[index].rockType; };
  const Keys mgNumbers = MgNumbers(data);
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
