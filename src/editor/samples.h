// Rearranging the samples of a data set. Header and values always travel together.
#pragma once

#include <span>
#include <vector>

#include "core/data/analysis.h"

namespace gorvan::editor {

// For each sample, whether it is marked.
using SampleMarks = std::vector<bool>;

// A sample without values, in front of the one at `index`.
void InsertSample(DataSet& data, int index, SampleHeader header);

void DeleteMarked(DataSet& data, const SampleMarks& marks);

// The copies have no file name.
DataSet CopyMarked(const DataSet& data, const SampleMarks& marks);

// `order` holds the index of every sample once.
void Reorder(DataSet& data, std::span<const int> order);

}  // namespace gorvan::editor
