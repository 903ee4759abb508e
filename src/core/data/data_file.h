// The layout of a data file (.ROC): a count line, then for each sample
//   "name","locality 1","locality 2",symbol,colour,"rock type",coefficient,value 1,...,value 108
// The readers throw FileError.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "console/item_reader.h"
#include "core/data/analysis.h"

namespace gorvan {

inline constexpr char kTooManySamples[] = "A file can hold no more than 32,767 samples.";

// Told of each sample, numbered from 1, as it is read or written.
using SampleProgress = std::function<void(int number, const SampleHeader& header)>;

// A text as a header holds it: cut to 20 characters, without trailing blanks.
std::string HeaderText(std::string_view text);

// A symbol or colour outside 1 to 15 becomes 15.
void RepairSymbolAndColour(SampleHeader& header);

// Whether a file that begins with this line is laboratory output for the format-file import.
bool NamesFormatFile(std::string_view firstLine);

// The number of samples that the first line announces; 0 when it is no positive number. A damaged number,
// such as "1O", throws FileError.
int ParseSampleCount(std::string_view firstLine, const ItemReader& reader);

// Reads the first line. An empty file and one that names a format file have no samples of their own.
int ReadSampleCount(ItemReader& reader);

// One sample, with its symbol and colour as the file has them. Its last item must end a line.
void ReadSample(ItemReader& reader, SampleHeader& header, Analysis& values);

// The samples behind the count line, ready for plotting. Those that the file lacks altogether are empty.
DataSet ReadSamples(ItemReader& reader, int count, const SampleProgress& progress = {});

// For a reader behind the last sample that the count line announced. Fails if the file goes on.
void RequireNoMoreSamples(ItemReader& reader);

// A whole file, which must hold no more than it announces; no samples when it is not a data file.
DataSet ReadDataFile(const std::string& path);

// The next two fail unless the file of the loaded samples is still as it was, and holds these samples and no
// others.

// The loaded headers with the values of their file.
DataSet ReadBackRawSamples(const DataSet& loaded);

// Copies the file of the loaded samples with their symbols, colours and coefficients. Its texts and values
// pass as they are written, with all that reading them would drop: "<0.1", an eighth digit, a 21st letter.
void CopyWithLoadedHeaders(std::ostream& out, const DataSet& loaded, const SampleProgress& progress);

// One sample's line, as it is. A double quote in a text becomes an apostrophe.
void WriteSample(std::ostream& out, const SampleHeader& header, const Analysis& values);

// The count line and the samples.
void WriteSamples(std::ostream& out, const DataSet& data, const SampleProgress& progress = {});

// Gives a symbol or colour of 0 the value 15, and a coefficient of 0 the value 1.
void CompleteHeaders(DataSet& data);

}  // namespace gorvan
