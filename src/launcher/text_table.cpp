#include "launcher/text_table.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <span>
#include <unordered_map>
#include <unordered_set>

#include "console/cell_value.h"
#include "console/number_text.h"
#include "console/text.h"
#include "core/data/data_file.h"
#include "core/data/recalculation.h"
#include "launcher/table_check.h"
#include "launcher/table_columns.h"

namespace gorvan::launcher {
namespace {

constexpr char kMismatch[] = "Lines whose fields do not match their titles";
constexpr char kWhereMismatch[] = "Titles by which those fields no longer match";
constexpr char kNameTwice[] = "Lines with a name that stands twice in a block, merged into one sample";
constexpr char kTwoValues[] = "Lines with two values for one variable, the last one kept";
constexpr char kNoName[] = "Lines with values but no name, left out";
constexpr char kNoVariable[] = "Lines under titles that name no variable, left out";
constexpr char kLeftOut[] = "Columns left out";
constexpr char kMisplaced[] = "Lines with values between two titles or under another's";
constexpr char kNotValues[] = "Lines with a text under a variable, left not determined";
constexpr char kStray[] = "Lines with a number under no title, left out";
constexpr char kTwoReadings[] = "Lines whose values stand so that they may be read in two ways";
constexpr char kWrongSeparator[] =
    "The fields must be separated by blanks, not by tabs, commas or semicolons.";

// Where fields are counted, so many blanks between two (one fewer before the first) are an empty field.
constexpr int kEmptyFieldGap = 10;

struct Block {
  TableLine header;
  std::vector<TableLine> rows{};
};

bool HasNumbers(const TableLine& line) {
  return std::ranges::any_of(line.words(), [&](Span word) { return line.NumberLength(word) > 0; });
}

bool NamesVariables(const std::vector<Title>& titles) {
  return std::ranges::any_of(titles, [](const Title& title) { return title.variable.has_value(); });
}

// Titles that are repeated, as on each page of a print, go on with their block.
std::vector<Block> ReadBlocks(ItemReader& reader, const VariableNames& names) {
  std::vector<Block> blocks;
  while (!reader.OutOfLines()) {
    std::string text = reader.Line();
    TableLine line(std::move(text), reader.lineNumber());
    const bool emptyOrRule = line.text().find_first_not_of(" \t-=_\xC4\xCD") == std::string::npos;
    if (emptyOrRule) continue;
    if (!blocks.empty() && !HoldsTitles(line, names)) {
      blocks.back().rows.push_back(std::move(line));
    } else if (blocks.empty() || line.text() != blocks.back().header.text()) {
      blocks.push_back({std::move(line)});
    }
  }
  return blocks;
}

Cells WithEmptyFields(const TableLine& line) {
  Cells cells;
  for (int previousEnd = -1; const Span word : line.words()) {
    if (word.begin - previousEnd >= kEmptyFieldGap) cells.emplace_back();
    cells.push_back(word);
    previousEnd = word.end;
  }
  return cells;
}

std::vector<Row> CountFields(const Block& block, const std::vector<Title>& titles, bool titlesHaveBlanks) {
  // Where a full line has a wide gap, or titles are counted twice, it proves nothing that a gap evens the
  // count.
  const auto fullWithGap = [&](const TableLine& line) {
    return line.words().size() == titles.size() && WithEmptyFields(line).size() > titles.size();
  };
  const bool gapsMislead = titlesHaveBlanks || std::ranges::any_of(block.rows, fullWithGap);

  std::vector<Row> rows;
  for (const TableLine& line : block.rows) {
    const bool full = line.words().size() == titles.size();
    Cells cells = full ? line.words() : WithEmptyFields(line);
    const bool doubtful = cells.size() != titles.size() || (!full && gapsMislead);
    cells.resize(titles.size());
    rows.push_back({&line, &titles, std::move(cells), doubtful});
  }
  return rows;
}

// Lines with a field for each title may fall into columns by chance, the first value beside the name. Then
// the name ends in a number like 49.5, or the last column is empty and the values are not flush with the
// titles.
bool LinesUpByChance(const std::vector<Row>& counted, const std::vector<Title>& titles,
                     const std::vector<std::optional<Cells>>& cut) {
  std::unordered_set<std::string_view> names;
  bool flush = true, anyValue = false, lastIsEmpty = true, valueInName = false;
  for (std::size_t i = 0; i < cut.size(); ++i) {
    const Row& row = counted[i];
    const bool full = row.line->words().size() == row.cells.size();
    if (!full || !names.insert((*row.line)[row.cells.front()]).second) return false;
    if (!cut[i]) continue;
    lastIsEmpty &= cut[i]->back().empty();
    const Span second = row.cells.size() > 1 ? row.cells[1] : Span{};
    valueInName |=
        second.Overlaps(cut[i]->front()) && (*row.line)[second].find('.') != std::string_view::npos;
    for (std::size_t k = 1; k + 1 < titles.size(); ++k) {
      const Span cell = (*cut[i])[k], title = titles[k].span;
      if (!titles[k].variable || cell.empty()) continue;
      anyValue = true;
      flush &= cell.begin == title.begin || cell.end == title.end || cell.end == titles[k + 1].span.begin;
    }
  }
  return valueInName || (lastIsEmpty && !(anyValue && flush));
}

// A spreadsheet that puts one blank between its cells shows an empty cell by one blank more, and no further.
bool HasBlanksForEmptyCells(const TableLine& line, const TableLine& header) {
  const auto blanks = [](const TableLine& of) {
    int count = StringLength(of.text());
    for (const Span word : of.words()) count -= word.size();
    return count;
  };
  return line.words().size() < header.words().size() && blanks(header) + 1 == std::ssize(header.words()) &&
         blanks(line) == blanks(header);
}

// Whether the numbers with which the cells of each variable begin, and the texts of other columns, keep to
// one place: their left or right ends, their middles or their decimal points. A spreadsheet sets them so;
// where they wander, the table does not line up.
bool NumbersLineUp(const std::vector<Title>& titles, std::span<const TableLine> lines,
                   const std::vector<std::optional<Cells>>& cut) {
  for (std::size_t k = 1; k < titles.size(); ++k) {
    std::optional<std::array<int, 4>> first;
    std::array<bool, 4> same = {true, true, true, true};
    for (std::size_t i = 0; i < cut.size(); ++i) {
      if (!cut[i]) continue;
      const Span cell = (*cut[i])[k];
      const std::string_view text = lines[i][cell];
      const bool words = !titles[k].variable && !text.empty() && !LooksLikeValue(text);
      const int length = titles[k].variable ? lines[i].NumberLength(cell) : words ? StringLength(text) : 0;
      if (length == 0) continue;
      const int begin = static_cast<int>(text.data() - lines[i].text().data()), end = begin + length;
      const std::size_t point = text.substr(0, length).find('.');
      const std::array<int, 4> places = {
          begin, end, begin + end, point == std::string_view::npos ? end : begin + static_cast<int>(point)};
      if (!first) first = places;
      for (std::size_t p = 0; p < places.size(); ++p) {
        const int slack = p == 2 ? 1 : 0;  // a centred cell may stand half a place to either side
        same[p] &= std::abs(places[p] - (*first)[p]) <= slack;
      }
    }
    if (std::ranges::none_of(same, std::identity{})) return false;
  }
  return true;
}

// If most rows keep to the columns, those that do are read by them. The others stay as they were counted.
// True when the block lines up.
bool GoByColumns(const Block& block, const std::vector<Title>& titles, std::vector<Row>& rows) {
  const auto plainList = [](const Row& row) { return !row.doubtful && !IsPadded(row.line->text()); };
  if (std::ranges::all_of(rows, plainList)) return false;

  std::vector<std::optional<Cells>> cut = CutIntoColumns(titles, block.rows);
  int votes = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (HasBlanksForEmptyCells(block.rows[i], block.header)) cut[i].reset();
    if (HasNumbers(block.rows[i])) votes += cut[i] ? 1 : -1;
  }
  if (votes <= 0 || !NumbersLineUp(titles, block.rows, cut)) return false;
  if (LinesUpByChance(rows, titles, cut)) {
    // Titles that are spaced out were perhaps meant to line up.
    for (Row& row : rows) row.doubtful = IsPadded(block.header.text());
    return false;
  }

  // If cells have blanks within them, a line may have the right number of fields and still be wrong.
  bool countsMislead = titles.size() != rows.front().titles->size();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!cut[i]) continue;
    countsMislead |= std::ranges::count_if(*cut[i], [](Span cell) { return !cell.empty(); }) !=
                     std::ssize(block.rows[i].words());
    rows[i] = {&block.rows[i], &titles, std::move(*cut[i])};
  }
  for (Row& row : rows) {
    if (row.titles != &titles) row.doubtful = countsMislead || row.line->words().size() != titles.size();
  }
  return true;
}

// The title by which the fields of a line, as counted, have stopped matching its titles, as far as the line
// shows it: the first variable's under which a text stands ("Loa" of "Mauna Loa", where the fields have moved
// on by one), or, on a line with fewer fields than titles, the first that has no field. Nothing where the
// line does not show it: a field too many among numbers, or among texts, may stand anywhere.
std::optional<std::size_t> FieldsStopMatching(const Row& row) {
  const TableLine& line = *row.line;
  const std::vector<Title>& titles = *row.titles;
  const Cells& fields = line.words();
  for (std::size_t k = 1; k < std::min(fields.size(), titles.size()); ++k) {
    if (titles[k].variable && line.NumberLength(fields[k]) == 0 && !LooksLikeValue(line[fields[k]])) return k;
  }
  if (fields.size() < titles.size()) return fields.size();
  return std::nullopt;
}

class Merger {
 public:
  Merger(const ItemReader& reader, const VariableNames& names, DataSet data)
      : reader_(reader), names_(names), result_{std::move(data)} {
    const DataSet& old = result_.data;
    for (int i = 0; i < old.sampleCount(); ++i) sampleByName_.emplace(old.sampleHeaders[i].name, i);
  }

  void Merge(const Block& block) {
    if (block.rows.empty()) return;
    header_ = &block.header;
    const std::vector<Title> words = TitlesByWords(block.header, names_);
    std::vector<Title> columns = TitlesOverColumns(block.header, block.rows, names_);
    std::vector<Row> rows = CountFields(block, words, columns.size() < words.size());
    const std::vector<Row> counted = rows;
    const bool byColumns = GoByColumns(block, columns, rows);
    if (byColumns) LeaveOutCutTitles(block.header, columns, rows, names_);
    const std::vector<Title>& titles = byColumns ? columns : words;
    const bool byPlace = byColumns || IsPadded(block.header.text());
    if (!NamesVariables(titles)) {
      if (IsPadded(block.header.text()) && titles.size() > 1)
        NameLeftOut(block.header, rows, CheckRows(rows, byPlace, block.header, names_));
      return LeaveOut(block, NamesVariables(words));
    }

    const std::vector<RowFaults> faults = CheckRows(rows, byPlace, block.header, names_);
    NameLeftOut(block.header, rows, faults);
    // Where the fields, counted, fall otherwise than the columns cut them, and both readings pass, tell.
    std::vector<bool> twoWays(rows.size());
    const auto readsOtherwise = [&](std::size_t i) {
      return !counted[i].doubtful && Values(rows[i]) != Values(counted[i]);
    };
    std::vector<std::size_t> otherwise;
    for (std::size_t i = 0; byColumns && i < rows.size(); ++i) {
      if (rows[i].cells != counted[i].cells && readsOtherwise(i)) otherwise.push_back(i);
    }
    if (!otherwise.empty()) {
      const std::vector<RowFaults> otherFaults =
          CheckRows(counted, IsPadded(block.header.text()), block.header, names_);
      for (const std::size_t i : otherwise) twoWays[i] = otherFaults[i].empty() && faults[i].empty();
    }
    TellFaults(rows, faults);

    anyVariable_ = true;
    namesInBlock_.clear();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (twoWays[i]) result_.notes.Count(kTwoReadings, rows[i].line->number());
      Store(rows[i], faults[i]);
    }
  }

  Import Finish() {
    for (Analysis& a : result_.data.analysisValues) {
      if (a[var::Ti] == kFromOxide) a[var::Ti] = a[var::TiO2] * kTiO2ToTi;
      if (a[var::K] == kFromOxide) a[var::K] = a[var::K2O] * kRoundK2OToK;
    }
    return std::move(result_);
  }

 private:
  // The lines of a caption above the first titles are no loss; but under titles of which a word names a
  // variable, a number is.
  void LeaveOut(const Block& block, bool namesVariable) {
    for (const TableLine& line : block.rows) {
      const auto numbers =
          std::ranges::count_if(line.words(), [&](Span word) { return line.IsNumber(word); });
      if (anyVariable_ || namesVariable ? numbers > 0 : 2 * numbers >= std::ssize(line.words()))
        result_.notes.Count(kNoVariable, line.number());
    }
  }

  // A row shows what its columns hold where its fields match its titles and its values stand each under its
  // own. Where a line has more fields than titles, texts hold blanks, and a count that comes out even proves
  // nothing.
  void NameLeftOut(const TableLine& header, std::span<const Row> rows, std::span<const RowFaults> faults) {
    std::unordered_set<const std::vector<Title>*> blanksInTexts;  // of titles by which fields are counted
    for (const Row& row : rows) {
      if (row.doubtful && row.line->words().size() > row.titles->size()) blanksInTexts.insert(row.titles);
    }
    std::vector<bool> shows(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      shows[i] = !rows[i].doubtful && faults[i].misplaced.empty() && faults[i].notValues.empty() &&
                 !blanksInTexts.contains(rows[i].titles);
    }
    for (const std::string& title : LeftOut(header, rows, shows, names_)) result_.notes.Name(kLeftOut, title);
  }

  // What a reading of a row would store.
  static Analysis Values(const Row& row) {
    Analysis values;
    for (std::size_t i = 0; i < row.cells.size(); ++i) {
      const auto& variable = (*row.titles)[i].variable;
      if (variable) values[*variable] = ReadCell((*row.line)[row.cells[i]]).number;
    }
    return values;
  }

  // Each kind of fault once, with the titles at fault in the whole block.
  void TellFaults(std::span<const Row> rows, std::span<const RowFaults> faults) {
    std::vector<std::string> misplaced, notValues;
    // A line without a name, such as one of units, is not stored.
    const auto named = [&](const Row& row) { return !HeaderText((*row.line)[row.cells.front()]).empty(); };
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const int line = rows[i].line->number();
      if (!named(rows[i])) continue;
      for (const std::size_t k : faults[i].misplaced) Collect(misplaced, rows[i], k);
      for (const std::size_t k : faults[i].notValues) Collect(notValues, rows[i], k);
      if (faults[i].strayNumber) result_.notes.Count(kStray, line);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const int line = rows[i].line->number();
      if (!named(rows[i])) continue;
      if (!faults[i].misplaced.empty()) result_.notes.Count(Titled(kMisplaced, misplaced), line);
      if (!faults[i].notValues.empty()) result_.notes.Count(Titled(kNotValues, notValues), line);
    }
  }

  void Collect(std::vector<std::string>& titles, const Row& row, std::size_t k) const {
    const std::string title = TitleText(row, k);
    if (std::ranges::count(titles, title) == 0) titles.push_back(title);
  }

  std::string TitleText(const Row& row, std::size_t k) const {
    if (k == 0) return "names";
    return std::string((*header_)[(*row.titles)[k].span]);
  }

  static std::string Titled(std::string_view kind, const std::vector<std::string>& titles) {
    std::string text(kind);
    for (const std::string& title : titles) text += (&title == &titles.front() ? " (" : ", ") + title;
    return titles.empty() ? text : text + ')';
  }

  void Store(const Row& row, const RowFaults& faults) {
    const TableLine& line = *row.line;
    ImportNotes& notes = result_.notes;
    const std::string name = HeaderText(line[row.cells.front()]);
    if (name.empty()) {
      const auto hasDigit = [&](Span word) { return std::ranges::any_of(line[word], IsDigit); };
      if (std::ranges::any_of(line.words(), hasDigit)) notes.Count(kNoName, line.number());
      return;
    }
    if (row.doubtful || name.find('\t') != std::string::npos) {
      notes.Count(kMismatch, line.number());
      if (const auto title = FieldsStopMatching(row)) notes.Name(kWhereMismatch, TitleText(row, *title));
    }
    if (!namesInBlock_.insert(name).second) notes.Count(kNameTwice, line.number());
    // A number too wide for its cell is told of wherever it stands, whichever column it falls in.
    for (const Span word : line.words()) {
      const std::string_view text = line[word];
      if (word.begin >= row.cells.front().end && (text.starts_with("##") || text == "#")) {
        notes.ValueOf("###", line.number());
        break;
      }
    }
    Analysis& values = ValuesOf(name, line.number());
    Analysis given;  // by this line
    for (std::size_t i = 0; i < row.cells.size(); ++i) {
      const auto& variable = (*row.titles)[i].variable;
      const std::string_view field = line[row.cells[i]];
      if (!variable || std::ranges::count(faults.notValues, i) > 0) continue;
      const auto value = notes.ValueOf(field, line.number());
      if (!value) continue;
      if (given[*variable] != 0 && given[*variable] != *value) notes.Count(kTwoValues, line.number());
      given[*variable] = values[*variable] = *value;
    }
  }

  Analysis& ValuesOf(const std::string& name, int lineNumber) {
    DataSet& data = result_.data;
    const auto [entry, isNew] = sampleByName_.try_emplace(name, data.sampleCount());
    if (!isNew) return data.analysisValues[entry->second];
    if (data.sampleCount() == kMaxSamples) reader_.Fail(kTooManySamples, lineNumber);
    data.sampleHeaders.push_back({.name = name, .symbol = kLastSymbol, .colour = kLastColour});
    return data.analysisValues.emplace_back();
  }

  const ItemReader& reader_;
  const VariableNames& names_;
  Import result_;
  std::unordered_map<std::string, int> sampleByName_;
  std::unordered_set<std::string> namesInBlock_;
  const TableLine* header_ = nullptr;  // of the block in hand
  bool anyVariable_ = false;
};

// Whether titles would name variables if tabs, commas or semicolons separated them.
bool HasWrongSeparator(const TableLine& header, const VariableNames& names) {
  const auto variablesIn = [&](const TableLine& line) {
    return std::ranges::count_if(line.words(),
                                 [&](Span word) { return FindVariable(names, line[word]).has_value(); });
  };
  std::string text = header.text();
  std::ranges::replace_if(
      text, [](char c) { return c == '\t' || c == ',' || c == ';'; }, ' ');
  return variablesIn(TableLine(text, 0)) > variablesIn(header);
}

}  // namespace

Import MergeTextTable(ItemReader& reader, const VariableNames& names, DataSet data) {
  Merger merger(reader, names, std::move(data));
  for (const Block& block : ReadBlocks(reader, names)) {
    if (!block.rows.empty() && HasWrongSeparator(block.header, names) &&
        block.rows.front().text().find_first_of("\t,;") != std::string::npos) {
      reader.Fail(kWrongSeparator, block.header.number());
    }
    merger.Merge(block);
  }
  return merger.Finish();
}

}  // namespace gorvan::launcher
