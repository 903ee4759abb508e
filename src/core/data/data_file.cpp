/*
 * Reads and writes sample files, one line of comma-separated items to a sample, and goes back to
 * the file of loaded samples for what memory no longer holds. Reading takes the count line first
 * and then the samples from the same ItemReader, so the calls must follow the order of the file.
 * Writing builds each line in a string before it reaches the stream. A data set read here carries
 * its path and a fingerprint of the file, and the functions that return to that file compare the
 * fingerprint both before and after they read.
 */
#include "core/data/data_file.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <ostream>

#include "console/cell_value.h"
#include "console/number_text.h"
#include "console/rounding.h"
#include "console/text.h"

namespace gorvan {
namespace {

// AppendText and AppendWhole put a comma behind their item, AppendValue does not. The coefficient
// therefore ends a header without one, and each value that follows brings its own in front.
void AppendText(std::string& line, std::string_view text) {
  AppendQuotedText(line, TrimBoth(text));
  line += ',';
}

void AppendWhole(std::string& line, int number) {
  // An int of 32 bits takes at most 11 characters with its sign, so to_chars has room enough and
  // its error code needs no test.
  char digits[16];
  line.append(digits, std::to_chars(digits, std::end(digits), number).ptr);
  line += ',';
}

// An infinity or NaN goes out as 0, so that the line holds nothing but plain numbers.
void AppendValue(std::string& line, float value) { AppendShortest(line, std::isfinite(value) ? value : 0); }

// The beginning of a sample's line, behind what `line` holds.
void AppendHeaderItems(std::string& line, const SampleHeader& header) {
  AppendText(line, header.name);
  AppendText(line, header.locality1);
  AppendText(line, header.locality2);
  AppendWhole(line, header.symbol);
  AppendWhole(line, header.colour);
  AppendText(line, header.rockType);
  AppendValue(line, header.anhydrousCoeff);
}

// A sample's whole line with its end, behind what `line` holds.
void AppendSample(std::string& line, const SampleHeader& header, const Analysis& values) {
  AppendHeaderItems(line, header);
  for (int variable = 1; variable <= kVariableCount; ++variable) {
    line += ',';
    AppendValue(line, values[variable]);
  }
  line += kLineEnd;
}

ItemReader::Place PlaceOf(int variable) {
  return variable == kVariableCount ? ItemReader::Place::LastOfRecord : ItemReader::Place::InsideRecord;
}

// The fingerprint is taken anew at each call and speaks for that moment only. Callers that read
// the file therefore call this again when they are done.
void RequireSamplesInFile(const DataSet& loaded) {
  const std::string& path = loaded.dataFileName;
  if (!loaded.origin.HeldTheSamples())
    throw FileError(path, "The raw values of the loaded samples were never stored in this file.");
  if (Fingerprint(path) != loaded.origin.fingerprint)
    throw FileError(path, "The file has changed since these samples were read or stored. Get it again.");
}

// Whether a reader behind the last sample that the count line announced finds more.
bool HasMoreSamples(ItemReader& reader) {
  // Empty items and lines, as a spreadsheet may leave them at the end, do not count as a sample.
  // The search uses up what it reads.
  while (!reader.AtEnd()) {
    if (!reader.Text().empty()) return true;
  }
  return false;
}

}  // namespace

// The cut comes before the trim, so a blank that the cut leaves at the end goes too: 19 letters, a
// blank and more letters become the 19 letters.
std::string HeaderText(std::string_view text) { return TrimRight(text.substr(0, SampleHeader::kTextLength)); }

void RepairSymbolAndColour(SampleHeader& header) {
  if (header.symbol < 1 || header.symbol > kLastSymbol) header.symbol = kLastSymbol;
  if (header.colour < 1 || header.colour > kLastColour) header.colour = kLastColour;
}

bool NamesFormatFile(std::string_view firstLine) {
  return Upper(firstLine).find(".FMT") != std::string::npos;
}

int ParseSampleCount(std::string_view firstLine, const ItemReader& reader) {
  // For "12,,," the first separator is at 2 and only separators follow, so "12" remains. "12,5"
  // stays whole and is judged by ReadCell. Without a separator `end` is npos, and the text stays
  // whole as well.
  std::string_view text = firstLine;
  // A spreadsheet that stored the file gives the count empty items to fill its row, and its separators are
  // told of in the first sample.
  if (const std::size_t end = text.find_first_of(",;");
      text.find_first_not_of(",; \t", end) == std::string_view::npos)
    text = text.substr(0, end);
  const CellValue cell = ReadCell(text);
  if (cell.IsDamaged()) reader.Fail(WhyDamaged(text));  // "1O" must not pass for one sample of ten
  const int count = Nearest(cell.number);
  if (count > kMaxSamples) reader.Fail(kTooManySamples);
  // The count becomes the size of vectors, where a negative number would turn into a huge one.
  return std::max(count, 0);
}

int ReadSampleCount(ItemReader& reader) {
  const std::string firstLine = reader.AtEnd() ? "" : reader.Line();
  return NamesFormatFile(firstLine) ? 0 : ParseSampleCount(firstLine, reader);
}

void ReadSample(ItemReader& reader, SampleHeader& header, Analysis& values) {
  const int firstLine = reader.BeginRecord();
  // The items are taken in the order in which AppendHeaderItems writes them. A change to one needs
  // the same change in the other two places that read or write this order.
  header.name = HeaderText(reader.Text());
  header.locality1 = HeaderText(reader.Text());
  header.locality2 = HeaderText(reader.Text());
  header.symbol = Nearest(reader.Number());
  header.colour = Nearest(reader.Number());
  header.rockType = HeaderText(reader.Text());
  header.anhydrousCoeff = reader.Number();
  for (int variable = 1; variable <= kVariableCount; ++variable)
    values[variable] = reader.Number(PlaceOf(variable));
  reader.EndRecord(firstLine);
}

DataSet ReadSamples(ItemReader& reader, int count, const SampleProgress& progress) {
  DataSet data{std::vector<SampleHeader>(count), std::vector<Analysis>(count)};
  for (int i = 0; i < count; ++i) {
    SampleHeader& header = data.sampleHeaders[i];
    // When the file ends early, the remaining samples keep their default contents but still pass
    // the repair and the progress call. The result has `count` samples either way.
    if (!reader.AtEnd()) ReadSample(reader, header, data.analysisValues[i]);
    RepairSymbolAndColour(header);
    if (progress) progress(i + 1, header);
  }
  return data;
}

void RequireNoMoreSamples(ItemReader& reader) {
  if (HasMoreSamples(reader))
    reader.Fail("The file has more samples than its first line says. From this line on they are not read.");
}

DataSet ReadDataFile(const std::string& path) {
  ItemReader reader(path);
  DataSet data = ReadSamples(reader, ReadSampleCount(reader));
  // With a count of 0 the rest is not looked at. A file that names a format file goes on behind
  // its first line, and has to come back without samples instead of failing here.
  if (data.sampleCount() > 0) RequireNoMoreSamples(reader);
  data.dataFileName = path;
  data.origin = {Fingerprint(path)};
  return data;
}

DataSet ReadBackRawSamples(const DataSet& loaded) {
  RequireSamplesInFile(loaded);
  DataSet raw = ReadDataFile(loaded.dataFileName);
  RequireSamplesInFile(loaded);  // another program may have written meanwhile
  // The values are those of the file, the headers those in memory. They are paired by index alone,
  // which holds because the file is shown to be unchanged.
  raw.sampleHeaders = loaded.sampleHeaders;
  raw.origin = loaded.origin;
  return raw;
}

// Lines reach `out` before the last checks are made, so a caller must discard the output when this
// throws. `progress` is called without a test and must not be empty.
void CopyWithLoadedHeaders(std::ostream& out, const DataSet& loaded, const SampleProgress& progress) {
  RequireSamplesInFile(loaded);
  ItemReader reader(loaded.dataFileName);
  out << ReadSampleCount(reader) << kLineEnd;
  for (int i = 0; i < loaded.sampleCount() && !reader.AtEnd(); ++i) {
    // A copy, so that the loaded headers keep their shortened texts. Symbol, colour and
    // coefficient stay as loaded; the texts are replaced by those of the file in full length.
    SampleHeader header = loaded.sampleHeaders[i];
    for (std::string* text : {&header.name, &header.locality1, &header.locality2}) *text = reader.Text();
    // The items that the loaded header replaces must still be read, or the ones behind them would
    // land in the wrong place.
    reader.Text();  // the symbol
    reader.Text();  // the colour
    header.rockType = reader.Text();
    reader.Text();  // the coefficient
    std::string line;
    AppendHeaderItems(line, header);
    for (int variable = 1; variable <= kVariableCount; ++variable) {
      // An item that holds a comma, such as "49,3", gets quotes again. Bare, it would be read as
      // two items and shift all values behind it.
      const std::string item = reader.Text(PlaceOf(variable));
      line.append(1, ',').append(item.find(',') == std::string::npos ? item : QuotedText(item));
    }
    reader.EndLine();
    out << line << kLineEnd;
    progress(i + 1, header);
  }
  if (HasMoreSamples(reader))
    throw FileError(loaded.dataFileName, "The file has more samples than were loaded, and is left as it is.");
  RequireSamplesInFile(loaded);  // another program may have written meanwhile
}

void WriteSample(std::ostream& out, const SampleHeader& header, const Analysis& values) {
  std::string line;
  AppendSample(line, header, values);
  out << line;
}

void WriteSamples(std::ostream& out, const DataSet& data, const SampleProgress& progress) {
  out << data.sampleCount() << kLineEnd;
  std::string line;
  for (int i = 0; i < data.sampleCount(); ++i) {
    line.clear();
    AppendSample(line, data.sampleHeaders[i], data.analysisValues[i]);
    out << line;
    if (progress) progress(i + 1, data.sampleHeaders[i]);
  }
}

void CompleteHeaders(DataSet& data) {
  for (SampleHeader& header : data.sampleHeaders) {
    RepairSymbolAndColour(header);
    if (header.anhydrousCoeff == 0) header.anhydrousCoeff = 1;
  }
}

}  // namespace gorvan
