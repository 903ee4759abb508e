#pragma once

#include <iosfwd>

#include "core/data/data_file.h"

namespace gorvan::editor {

// Two data files on their way into one, a sample at a time. Everything here throws FileError.
class Merge {
 public:
  // Reads the count lines.
  Merge(ItemReader& first, ItemReader& second);

  int total() const { return inputs_[0].count + inputs_[1].count; }

  void WriteTo(std::ostream& out, const SampleProgress& progress = {});

 private:
  struct Input {
    ItemReader& reader;
    int count;
  };
  Input inputs_[2];
};

}  // namespace gorvan::editor
