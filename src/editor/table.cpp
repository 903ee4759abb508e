/*
 * Lays out the loaded samples as text, side by side in pages, with a variable to a row. A Table
 * first settles its rows, each a label and a function that gives the cell of one sample;
 * WriteTable then has it write page after page, calling those functions for the next range of
 * samples. The table refers to the samples, options and element table and copies none of them, so
 * they must outlive it and stay unchanged until the last page is written.
 */
#include "editor/table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <ostream>
#include <sstream>

#include "console/number_text.h"
#include "console/text.h"
#include "editor/table_values.h"

namespace gorvan::editor {
namespace {

constexpr int kLabelWidth = 12;
// With its blank a text column takes 11 characters, as do the dash of Number and the mask of
// AddCodes. All cells need this width to line up: 15 samples end at 12 + 15 * 11 = 177.
constexpr int kTextWidth = 10;  // of a column, behind its leading blank
constexpr int kPrintZone = 14;

constexpr char kSuperscriptOn[] = "\033S0";
constexpr char kSubscriptOn[] = "\033S1";
constexpr char kScriptOff[] = "\033T";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The first character decides for the whole part: in "87Sr" the digits are raised, in "Fe2O3"
// lowered. An empty part prints nothing, and front() is not reached for it.
void PrintLabelPart(std::ostream& out, std::string_view part) {
  for (const char c : part) {
    if (IsDigit(c)) {
      out << (IsDigit(part.front()) ? kSuperscriptOn : kSubscriptOn) << c << kScriptOff;
    } else {
      out << c;
    }
  }
}

std::string DateLine(const DateTime& date) {
  char line[80];
  std::snprintf(line, sizeof line, "%02d-%02d-%04d %02d:%02d:%02d", date.month, date.day, date.year,
                date.hour, date.minute, date.second);
  return line;
}

// Every page has the same rows, so they are settled once, over all samples.
class Table {
 public:
  Table(const SharedData& shared, const ElementTable& elements, const TableOptions& options)
      : shared_(shared), data_(shared.data), elements_(elements), options_(options) {
    AddHeaders();
    for (int group = 0; group < std::ssize(shared.groups); ++group) {
      if (options.categories[group]) AddGroup(shared.groups[group]);
      // Mg numbers follow the first group, and do so even when that group itself is switched off.
      // The empty line after them is added only if one of the two was asked for and, for Mg
      // numbers alone, a row came of it.
      const bool mgNumbers = group == 0 && options.categories[kMgNumberCategory] && AddMgNumbers();
      if (options.categories[group] || mgNumbers) AddEmptyLine();
    }
    if (options.categories[kRatioCategory]) AddRatios();
    if (options.categories[kDensityCategory]) AddDensities();
  }

  // A page that is longer than its sheet goes on over the next, under the row of the samples' names.
  void WritePage(std::ostream& out, const TableDevice& device, int first) const {
    const std::vector<std::string> lines = PageLines(device, first);
    // Index of the row of names: AddHeaders adds it before all other rows, so only the file line
    // and perhaps the date line precede it.
    const std::size_t names = options_.date ? 2 : 1;
    // The form feed is given on the sheet, below its last line.
    const std::size_t room = device.form ? device.form->lines - 1 : lines.size();
    // Each round fills one sheet. On a form of 88 lines, 100 lines go out as 87, then the names
    // again and the other 13. A form must hold at least 3 lines, or the repeated names would take
    // all the room and the loop would never advance.
    for (std::size_t next = 0; next < lines.size();) {
      out << device.initialisation;
      if (device.form) out << device.form->begin;
      std::size_t used = 0;
      if (next > 0) {
        out << lines[names] << kLineEnd;
        ++used;
      }
      for (; used < room && next < lines.size(); ++used) out << lines[next++] << kLineEnd;
      out << '\f';
      if (device.form) out << device.form->end;
    }
  }

 private:
  std::vector<std::string> PageLines(const TableDevice& device, int first) const {
    // The last page may be short: with 13 samples at 6 to a page, the page that starts at 12 ends
    // at 13.
    const int end = std::min(first + device.samplesPerPage, data_.sampleCount());
    std::vector<std::string> lines = {FileLine()};
    if (options_.date) lines.push_back(DateLine(*options_.date));
    for (const Row& row : rows_) {
      std::ostringstream line;
      if (row.formula) {
        PrintColumnLabel(line, row.label, device);
      } else if (row.cell) {
        line << Fit(row.label, kLabelWidth);
      }
      for (int sample = first; row.cell && sample < end; ++sample) line << row.cell(sample);
      lines.push_back(std::move(line).str());
    }
    return lines;
  }

  using Value = std::function<float(int sample)>;

  // Without cells, an empty line.
  struct Row {
    std::string label{};
    std::function<std::string(int sample)> cell{};
    bool formula = false;  // the label's digits are raised or lowered
  };

  // The word starts at the next print zone after the text. A line of 20 characters is padded to
  // 28, and one of exactly 28 to 42, so the two never touch.
  std::string FileLine() const {
    const std::string line = "File Name   " + data_.dataFileName;
    if (!shared_.config.anhydrousOption) return line;
    return PadRight(line, (StringLength(line) / kPrintZone + 1) * kPrintZone) + "Anhydrous";
  }

  const SampleHeader& Header(int sample) const { return data_.sampleHeaders[sample]; }
  const Analysis& Values(int sample) const { return data_.analysisValues[sample]; }

  // A value that is 0 was not determined, and one that is not a number could not be worked out.
  std::string Number(float value, int decimals) const {
    if (value == 0 || std::isnan(value)) return "     -     ";
    return FormatListing(elements_.printMasks[decimals], {value});
  }

  // Not-a-number differs from 0, so a row in which nothing could be worked out is kept and shows
  // dashes.
  bool AnySampleHas(const Value& value) const {
    for (int sample = 0; sample < data_.sampleCount(); ++sample) {
      if (value(sample) != 0) return true;
    }
    return false;
  }

  void AddEmptyLine() { rows_.emplace_back(); }

  void AddNumbers(std::string label, int decimals, const Value& value) {
    // The cell is called long after this method returns, so it holds its own copy of the function
    // and the decimals. The final true marks the label as a formula.
    rows_.push_back({std::move(label), [=, this](int i) { return Number(value(i), decimals); }, true});
  }

  void AddTexts(std::string label, std::string SampleHeader::*text) {
    rows_.push_back({std::move(label), [=, this](int i) { return ' ' + Fit(Header(i).*text, kTextWidth); }});
  }

  void AddCodes(std::string label, int SampleHeader::*code) {
    rows_.push_back(
        {std::move(label), [=, this](int i) { return FormatListing("    ###    ", {Header(i).*code}); }});
  }

  void AddHeaders() {
    rows_.push_back({"Sample", [this](int i) {
                       return ' ' + PadLeft(LeftPart(TrimBoth(Header(i).name), kTextWidth), kTextWidth);
                     }});
    if (options_.headerData) {
      AddTexts("Locality 1", &SampleHeader::locality1);
      AddTexts("Locality 2", &SampleHeader::locality2);
      AddCodes("Plot Symbol", &SampleHeader::symbol);
      AddCodes("Plot Colour", &SampleHeader::colour);
      AddTexts("Rock Type", &SampleHeader::rockType);
    }
    if (shared_.config.anhydrousOption)
      AddNumbers("Anhyd Coeff", 5, [this](int i) { return Header(i).anhydrousCoeff; });
    AddEmptyLine();
  }

  void AddGroup(const VariableGroup& group) {
    for (int variable = group.first; variable <= group.last; ++variable) {
      // The total stands above H2O, so H2O and the variables after it in the group are listed
      // below the total.
      if (variable == var::H2O) AddTotals();
      AddVariable(variable);
    }
  }

  void AddVariable(int variable) {
    const Value value = [=, this](int i) { return Values(i)[variable]; };
    if (!AnySampleHas(value)) return;
    const int decimals = shared_.decimalPlaces[variable];
    AddNumbers(shared_.variableNames[variable], decimals, value);
  }

  void AddTotals() {
    const Value total = [this](int i) { return MajorTotal(Values(i)); };
    if (!AnySampleHas(total)) return;
    AddNumbers("Total", 2, total);
    AddEmptyLine();
  }

  // Tells the constructor whether a row was added, and so whether an empty line is due after it.
  bool AddMgNumbers() {
    const Value mgNumber = [this](int i) { return Header(i).mgNumber; };
    if (!AnySampleHas(mgNumber)) return false;
    AddEmptyLine();
    AddNumbers("Mg #", 2, mgNumber);
    return true;
  }

  void AddRatios() {
    // Ratios that name an unknown variable add no row. If none is left, the size is unchanged and
    // the closing empty lines are dropped as well.
    const std::size_t before = rows_.size();
    for (const Ratio& ratio : options_.ratios) {
      if (const auto variables = FindRatioVariables(ratio, shared_.variableNames))
        AddNumbers(ratio.Label(), ratio.decimals, [=, this](int i) { return variables->Of(Values(i)); });
    }
    if (rows_.size() == before) return;
    AddEmptyLine();
    AddEmptyLine();
  }

  void AddDensities() {
    const Value density = [this](int i) { return MeltDensity(Values(i), elements_); };
    if (AnySampleHas(density)) AddNumbers("Density", 2, density);
  }

  const SharedData& shared_;
  const DataSet& data_;
  const ElementTable& elements_;
  const TableOptions& options_;
  // The cells keep a pointer to this Table, so it must not be copied or moved once built: the
  // cells of a copy would still read through the first one.
  std::vector<Row> rows_;
};

}  // namespace

void WriteTable(std::ostream& out, const SharedData& shared, const ElementTable& elements,
                const TableDevice& device, const TableOptions& options) {
  // Samples are taken in steps of samplesPerPage, which must be above 0: 13 samples at 6 to a page
  // start pages at 0, 6 and 12. Without samples nothing is written.
  const Table table(shared, elements, options);
  for (int first = 0; first < shared.data.sampleCount(); first += device.samplesPerPage)
    table.WritePage(out, device, first);
}

void PrintColumnLabel(std::ostream& out, std::string_view label, const TableDevice& device) {
  // Fitted before any codes go in, since those take up characters in the stream but no room on
  // paper.
  const std::string field = Fit(label, kLabelWidth);
  if (!device.scripts) {
    out << field;
    return;
  }
  std::string_view rest = field;
  // The 1 of a reciprocal is written plainly here; left in the part, it would be raised and would
  // make the digits after it count as mass numbers.
  if (rest.starts_with("1/")) {
    out << "1/";
    rest.remove_prefix(2);
  }
  const std::size_t slash = rest.find('/');
  // The label is cut behind the slash, so that each side is judged by its own first character.
  // "87Sr/86Sr" gives "87Sr/" and "86Sr"; without a slash the second part is empty.
  const std::size_t second = slash == std::string_view::npos ? rest.size() : slash + 1;
  PrintLabelPart(out, rest.substr(0, second));
  PrintLabelPart(out, rest.substr(second));
}

}  // namespace gorvan::editor
