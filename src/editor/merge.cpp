/*
 * Joins two sample files by streaming them, the whole first file before the second. The
 * constructor reads both counts, because the total has to be written ahead of the samples. WriteTo
 * uses up the readers, so it can run only once.
 */
#include "editor/merge.h"

#include <ostream>

namespace gorvan::editor {
namespace {

// For a sample that has none.
constexpr int kUsualSymbol = 1;
constexpr int kUsualColour = 7;

int ReadCount(ItemReader& reader) {
  const int count = ReadSampleCount(reader);
  if (count == 0) reader.Fail("There are no samples in this file.");
  return count;
}

}  // namespace

Merge::Merge(ItemReader& first, ItemReader& second)
    : inputs_{{first, ReadCount(first)}, {second, ReadCount(second)}} {
  if (total() > kMaxSamples) second.Fail("The two files together hold more than 32,767 samples.");
}

void Merge::WriteTo(std::ostream& out, const SampleProgress& progress) {
  WriteCount(out, total());
  int copied = 0;
  for (const Input& input : inputs_) {
    for (int i = 0; i < input.count; ++i) {
      SampleHeader header;
      Analysis values;
      ReadSample(input.reader, header, values);
      // Zero counts as missing: symbol 0 with colour 4 is written as symbol 1 with colour 4.
      if (header.symbol == 0) header.symbol = kUsualSymbol;
      if (header.colour == 0) header.colour = kUsualColour;
      if (header.anhydrousCoeff == 0) header.anhydrousCoeff = 1;
      WriteSample(out, header, values);
      if (progress) progress(++copied, header);
    }
  }
}

}  // namespace gorvan::editor
