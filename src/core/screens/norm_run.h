// What Ostrel and Calund do alike: ask what is to be stored and listed, go through the samples with a
// progress screen, and write the results beside the data file.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "core/data/shared_data.h"

namespace gorvan {

// A file or a listing of results.
struct NormOutput {
  std::string extension;                                 // with its dot
  std::function<void(std::ostream&, int sample)> write;  // the sample that has just been calculated
  std::function<void(std::ostream&)> begin{};            // what stands before the first sample
};

struct NormRun {
  std::string title;  // of the main frame
  std::string heading;
  bool escDeclinesStoring = false;
  std::string listingQuestion;
  std::function<void(int sample)> calculate;
  std::vector<NormOutput> files;
  NormOutput listing;
};

// Every loaded sample is calculated, whatever becomes of the output. Output that fails gets a box and leaves
// older results whole; the files and the listing do not depend on each other.
void RunNorm(SharedData& shared, const NormRun& run);

}  // namespace gorvan
