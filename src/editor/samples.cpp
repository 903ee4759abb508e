/*
 * Inserts, deletes, copies and reorders samples that lie in two parallel vectors, one of headers
 * and one of values. Each operation treats both alike, so that an index means the same sample in
 * either.
 */
#include "editor/samples.h"

#include <utility>

namespace gorvan::editor {
namespace {

template <typename Item>
void EraseMarked(std::vector<Item>& items, const SampleMarks& marks) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (marks[i]) continue;
    // Closes the gaps in place: if only the second of three is marked, item 2 moves to slot 1 and
    // two remain.
    if (kept != i) items[kept] = std::move(items[i]);
    ++kept;
  }
  items.resize(kept);
}

template <typename Item>
void ReorderItems(std::vector<Item>& items, std::span<const int> order) {
  std::vector<Item> ordered;
  ordered.reserve(items.size());
  // Items are moved out, so a repeated index would fetch one already emptied. Order 2, 0, 1 puts
  // the third item first.
  for (const int index : order) ordered.push_back(std::move(items[index]));
  items = std::move(ordered);
}

}  // namespace

void InsertSample(DataSet& data, int index, SampleHeader header) {
  data.sampleHeaders.insert(data.sampleHeaders.begin() + index, std::move(header));
  data.analysisValues.emplace(data.analysisValues.begin() + index);
}

void DeleteMarked(DataSet& data, const SampleMarks& marks) {
  EraseMarked(data.sampleHeaders, marks);
  EraseMarked(data.analysisValues, marks);
}

DataSet CopyMarked(const DataSet& data, const SampleMarks& marks) {
  DataSet copy;
  for (int i = 0; i < data.sampleCount(); ++i) {
    if (!marks[i]) continue;
    copy.sampleHeaders.push_back(data.sampleHeaders[i]);
    copy.analysisValues.push_back(data.analysisValues[i]);
  }
  return copy;
}

void Reorder(DataSet& data, std::span<const int> order) {
  ReorderItems(data.sampleHeaders, order);
  ReorderItems(data.analysisValues, order);
}

}  // namespace gorvan::editor
