// Getting, recalculating and storing the samples, with the screens that go with it.
#pragma once

#include "core/data/shared_data.h"

namespace gorvan {

// Lets the user choose a data file and loads it, raw. False after a cancelled chooser, an empty file or a
// failed read, all of which leave the loaded samples and their file name as they were.
bool RetrieveDataFile(SharedData& shared);

// The box for a file that turns out to be empty.
void NotifyOfNoSamples(const DisplaySettings& display);

// Applies the configured iron and anhydrous options to the loaded samples, unless that has been done, and
// names the iron variables accordingly.
void RecalculateData(SharedData& shared);

// The two in turn, as the plotting tools want them; true when a file was read.
bool RetrieveAndRecalculate(SharedData& shared);

// Fills in the headers' coefficient and indices, and leaves the values raw.
void ComputeDerivedValues(SharedData& shared);

// Lets the user choose where raw samples go and writes them. True when that happened; `data` then bears the
// name of the file.
bool StoreDataFile(const SharedData& shared, DataSet& data);

// Stores the loaded headers in their file, beside the values that it holds. Samples that have been edited, or
// have no data file, go the way of StoreDataFile instead. True when either happened.
bool SaveHeaderData(SharedData& shared);

// Sets `decimalPlaces` from the element table. When that is missing or damaged, says so and sets two
// decimals.
void LoadDecimalPlaces(SharedData& shared);

}  // namespace gorvan
