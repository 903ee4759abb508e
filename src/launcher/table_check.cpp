#include "launcher/table_check.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <ranges>

#include "console/cell_value.h"
#include "console/number_text.h"
#include "console/text.h"

namespace gorvan::launcher {
namespace {

// For each row, whether each of its cells begins with a number: read once, asked often.
using Numbers = std::vector<std::vector<bool>>;

bool HoldsValue(const TableLine& line, Span cell);

// Where each title's column lies, as the title and the cells under it show it. A row is weighed against the
// others, so that its own cells cannot widen the column that they are weighed against.
class Columns {
 public:
  Columns(std::span<const Row> rows, const Numbers& numbers, const std::vector<Title>& titles)
      : titles_(titles) {
    for (const Title& title : titles) {
      reaches_.push_back({title.span});
      anchored_.push_back({title.span});
      whole_.push_back({title.span});
    }
    keeping_.assign(titles.size(), {});
    texts_.assign(titles.size(), true);
    // Rows whose fields were counted under titles that lie where these do show the columns too.
    const auto sameSpans = [&](const std::vector<Title>& other) {
      return std::ranges::equal(other, titles,
                                [](const Title& a, const Title& b) { return a.span == b.span; });
    };
    std::map<const std::vector<Title>*, bool> same{{&titles, true}};
    for (std::size_t row = 0; row < rows.size(); ++row) {
      const auto [known, added] = same.try_emplace(rows[row].titles, false);
      if (added) known->second = sameSpans(*rows[row].titles);
      if (!known->second) continue;
      for (std::size_t k = 0; k < rows[row].cells.size() && k < titles.size(); ++k) {
        // A mark such as "n.d." may be set apart from the numbers, and shows nothing of where they stand.
        const Span cell = rows[row].cells[k];
        if (!cell.empty()) {
          keeping_[k] += Keeping::Of(cell, titles[k].span);
          if (!titles[k].variable) texts_[k] = texts_[k] && !HoldsValue(*rows[row].line, cell);
        }
        const bool shows = titles[k].variable ? numbers[row][k] : !cell.empty();
        if (!shows) continue;
        reaches_[k].Add(cell, row);
        if (cell.Overlaps(titles[k].span)) anchored_[k].Add(cell, row);
        const TableLine& line = *rows[row].line;
        const char first = line.At(cell.begin), before = line.At(cell.begin - 1);
        const bool withinNumber = IsDigit(first) && (IsDigit(before) || before == '.' || !titles[k].variable);
        if (!withinNumber) whole_[k].Add(cell, row);
      }
    }
  }

  // The column of a title, but for what one row has under it.
  Span Without(std::size_t title, std::size_t row) const { return reaches_[title].Without(row); }

  // ... and as far as the cells that overlap the title reach.
  Span Anchored(std::size_t title, std::size_t row) const { return anchored_[title].Without(row); }

  // Whether another row has a cell under the title.
  bool Holds(std::size_t title, std::size_t row) const { return reaches_[title].Holds(row); }

  // ... and as far as the cells that begin within no number reach, and of a column that names no variable,
  // those that begin with no digit: a text may have taken in a number, as "5 alkali basalt".
  Span Whole(std::size_t title, std::size_t row) const { return whole_[title].Without(row); }

  // Whether the other rows show that a title's column begins where the title begins, the cell of one row,
  // here this one, aside: a cell of one begins there, and none begins before it. Or that it ends where the
  // title ends.
  bool BeginsAtTitle(std::size_t title, Span cell) const {
    const Keeping others = keeping_[title] - Keeping::Of(cell, titles_[title].span);
    return others.begins > 0 && others.before == 0;
  }
  bool EndsAtTitle(std::size_t title, Span cell) const {
    const Keeping others = keeping_[title] - Keeping::Of(cell, titles_[title].span);
    return others.ends > 0 && others.behind == 0;
  }

  // Whether the column of a title that names no variable holds texts only.
  bool Texts(std::size_t title) const { return texts_[title]; }

 private:
  struct Reach {
    Span title;
    // The two leftmost beginnings and the two rightmost ends of cells, and their rows.
    std::pair<int, std::size_t> begins[2] = {{kFar, kNone}, {kFar, kNone}};
    std::pair<int, std::size_t> ends[2] = {{-kFar, kNone}, {-kFar, kNone}};

    void Add(Span cell, std::size_t row) {
      if (cell.begin < begins[0].first) {
        begins[1] = begins[0];
        begins[0] = {cell.begin, row};
      } else if (cell.begin < begins[1].first) {
        begins[1] = {cell.begin, row};
      }
      if (cell.end > ends[0].first) {
        ends[1] = ends[0];
        ends[0] = {cell.end, row};
      } else if (cell.end > ends[1].first) {
        ends[1] = {cell.end, row};
      }
    }

    bool Holds(std::size_t row) const { return begins[begins[0].second == row ? 1 : 0].first < kFar; }

    Span Without(std::size_t row) const {
      const int begin = begins[begins[0].second == row ? 1 : 0].first;
      const int end = ends[ends[0].second == row ? 1 : 0].first;
      if (title.empty()) return begin < end ? Span{begin, end} : Span{};
      return {std::min(title.begin, begin), std::max(title.end, end)};
    }
  };
  static constexpr int kFar = std::numeric_limits<int>::max() / 2;
  static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

  const std::vector<Title>& titles_;
  std::vector<Reach> reaches_, anchored_, whole_;
  // Of cells, how many begin where their title begins, or before it; or end where it ends, or behind it.
  struct Keeping {
    int begins = 0, before = 0, ends = 0, behind = 0;

    static Keeping Of(Span cell, Span title) {
      if (cell.empty()) return {};
      return {cell.begin == title.begin, cell.begin<title.begin, cell.end == title.end, cell.end> title.end};
    }
    Keeping& operator+=(const Keeping& other) {
      begins += other.begins, before += other.before, ends += other.ends, behind += other.behind;
      return *this;
    }
    Keeping operator-(const Keeping& other) const {
      return {begins - other.begins, before - other.before, ends - other.ends, behind - other.behind};
    }
  };
  std::vector<Keeping> keeping_;
  std::vector<bool> texts_;
};

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Whether a text holds a number, or a number too wide for its cell ("###"), beside a wide gap, as a name does
// that has taken in the cell behind it, or a text that has taken in the number before it: "0.01     tuff".
bool HidesNumber(const TableLine& line, Span cell) {
  const Span* before = nullptr;
  for (const Span& word : line.words()) {
    if (word.end <= cell.begin) continue;
    if (word.begin >= cell.end) break;
    const bool gap = before && word.begin - before->end >= 2;
    const auto value = [&](Span of) { return line.NumberLength(of) > 0 || line[of].starts_with('#'); };
    if (gap && (value(word) || value(*before))) return true;
    before = &word;
  }
  return false;
}

// Whether a cell of a column that gives no variable a value holds more than a text: "0.7031", "<0.5", "###",
// "7.120.7034", "7 61"; but not "1985 flow".
bool HoldsValue(const TableLine& line, Span cell) {
  const std::string_view text = line[cell];
  if (text.starts_with('#') || (BeginsWithOneOf(text, "<>") && std::ranges::any_of(text, IsDigit)))
    return true;
  const int number = line.NumberLength(cell);
  return number > 0 && std::ranges::none_of(text.substr(number), IsLetter);
}

// Of the rows, only those that show what their columns hold, where that is given; of the cells, only those
// that overlap `under`, where that is given.
bool ColumnHoldsValues(std::span<const Row> rows, const std::vector<Title>& titles, std::size_t k,
                       const std::vector<bool>* shows = nullptr, std::optional<Span> under = {}) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    if ((!shows || (*shows)[i]) && row.titles == &titles && k < row.cells.size() &&
        (!under || row.cells[k].Overlaps(*under)) && HoldsValue(*row.line, row.cells[k]))
      return true;
  }
  return false;
}

// Which way the columns go from their titles, as far as the numbers show it. A number that overlaps its title
// and runs past its end, beginning behind the title's beginning or running two places or more past, or one
// behind the last title, shows that columns go on to the right of their titles, as they do under titles set
// left; the same turned about, that they go on to the left. A number set left under a centred title may begin
// where the title begins and run a place past its end: that shows neither. A number that begins before its
// title shows that not every column goes on to the right, and one that ends behind it that not every column
// goes on to the left. A text shows it only where it is flush with one end of its title and longer: another
// may have taken in a number.
struct Setting {
  bool right = false, left = false;
};

Setting SettingOf(std::span<const Row> rows, const Numbers& numbers, const std::vector<Title>& titles) {
  Setting shown, against;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    if (row.titles != &titles) continue;
    for (std::size_t k = 1; k < row.cells.size(); ++k) {
      const Span cell = row.cells[k], title = titles[k].span;
      // A text flush with one end of its title, and two places or more longer, shows which way its column
      // runs (a text one place longer may stand under a centred title); one that is not may have taken in a
      // number beside it.
      const bool text = !titles[k].variable && !cell.empty() && IsLetter(row.line->At(cell.begin)) &&
                        IsLetter(row.line->At(cell.end - 1));
      shown.right |= text && cell.begin == title.begin && cell.end >= title.end + 2;
      shown.left |= text && cell.end == title.end && cell.begin + 2 <= title.begin;
      if (!numbers[i][k] || !(titles[k].variable || HoldsValue(*row.line, cell))) continue;
      const bool behindLast = k + 1 == titles.size() && cell.begin >= title.end;
      if (!cell.Overlaps(title) && !behindLast) continue;
      shown.right |= cell.begin >= title.begin && cell.end > title.end &&
                     (cell.begin > title.begin || cell.end >= title.end + 2);
      shown.left |= cell.end <= title.end && cell.begin < title.begin &&
                    (cell.end < title.end || cell.begin + 2 <= title.begin);
      against.right |= cell.begin < title.begin;
      against.left |= cell.end > title.end;
    }
  }
  return {shown.right && !against.right, shown.left && !against.left};
}

// A number that stands under no title lies between two, and is the one's or the other's only if the table
// shows which way its columns go, or a number in another row overlaps both it and its title.
bool StandsBetween(Span cell, std::size_t k, const std::vector<Title>& titles, Span anchored,
                   Setting setting) {
  const auto under = [&](const Title& title) { return cell.Overlaps(title.span); };
  if (std::ranges::any_of(titles, under) || cell.Overlaps(anchored)) return false;
  const bool rightOfTitle = cell.begin >= titles[k].span.end;
  return rightOfTitle ? !setting.right : !setting.left;
}

// Where the names or a column of texts stand beside another column, only a title that the other column
// keeps to shows where the text ends: that of the column to the right where it begins, or that of the column
// to the left where it ends. Otherwise a word of the text that stands between the two titles may be the other
// column's: a word of the names', or of a text beside the names, where that one's cell is empty or one blank
// away; a number of a variable's, where its cell touches the text. Between two texts, neither of which is
// stored, it does not matter.
bool HasWordBetweenTexts(const Row& row, std::size_t k, const Columns& columns) {
  const TableLine& line = *row.line;
  const std::vector<Title>& titles = *row.titles;
  const Cells& cells = row.cells;
  const Span cell = cells[k], title = titles[k].span;
  const auto mayTake = [&](std::size_t j, Span word) {
    const Span other = cells[j];
    if (titles[j].span.empty()) return false;
    if (titles[j].variable) {
      return line.NumberLength(word) > 0 && !other.empty() &&
             (other.begin == cell.end || other.end == cell.begin);
    }
    const int gap = std::max(other.begin - cell.end, cell.begin - other.end);
    return (k == 0 || j == 0) && columns.Texts(j) && (other.empty() || gap <= 1);
  };
  const bool keptBefore = k == 0 || columns.EndsAtTitle(k - 1, cells[k - 1]);
  const bool keptAfter = k + 1 == titles.size() || columns.BeginsAtTitle(k + 1, cells[k + 1]);
  if ((keptBefore && keptAfter) || (title.begin <= cell.begin && cell.end <= title.end)) return false;
  return std::ranges::any_of(line.words(), [&](Span whole) {
    const Span word = {std::max(whole.begin, cell.begin), std::min(whole.end, cell.end)};
    // A name keeps its first word.
    if (word.empty() || word.Overlaps(title) || (k == 0 && word.begin == cell.begin)) return false;
    const bool after = !keptAfter && word.begin >= title.end && word.end <= titles[k + 1].span.begin;
    const bool before = !keptBefore && word.begin >= titles[k - 1].span.end && word.end <= title.begin;
    return (after && mayTake(k + 1, word)) || (before && mayTake(k - 1, word));
  });
}

void CheckPlaces(const Row& row, std::size_t index, const std::vector<bool>& numbers, const Columns& columns,
                 Setting setting, int width, RowFaults& faults) {
  const std::vector<Title>& titles = *row.titles;
  for (std::size_t k = 0; k < row.cells.size(); ++k) {
    const Span cell = row.cells[k];
    const bool variable = titles[k].variable.has_value();
    const bool joined = titles[k].span.empty() && k > 0;  // to the title before it
    if (cell.empty() || joined || (variable && !numbers[k])) continue;
    // A value, whether a variable takes it or its column is left out, stands between the titles beside its
    // own.
    const bool value = variable || (k > 0 && numbers[k] && HoldsValue(*row.line, cell));
    const bool beyondNeighbour = (k > 0 && cell.begin < titles[k - 1].span.end) ||
                                 (k + 1 < titles.size() && cell.end > titles[k + 1].span.begin);
    // A number that the other rows do not show in its column stands where a spreadsheet sets it: its last
    // digit, not a piece of a longer number, against the next title, as in "eHf     Sr" over "10.07   20.10",
    // or against the end of a header that is filled out with blanks.
    const int nextBegin = k + 1 < titles.size() ? titles[k + 1].span.begin : width;
    const char after = row.line->At(cell.end);
    const bool keepsToEdge = cell.end == nextBegin && !IsDigit(after) && after != '.';
    bool misplaced =
        value && (beyondNeighbour || (!cell.Overlaps(columns.Without(k, index)) && !keepsToEdge) ||
                  StandsBetween(cell, k, titles, columns.Anchored(k, index), setting));
    const std::size_t from = k < 2 ? 0 : k - 2, to = std::min(k + 3, titles.size());
    // No cell stands under another title; nor under another variable's numbers, nor a name or text under
    // a variable's.
    for (std::size_t j = from; j < to && !misplaced; ++j) {
      if (j == k) continue;
      misplaced = cell.Overlaps(titles[j].span) ||
                  ((variable || titles[j].variable) && cell.Overlaps(columns.Without(j, index)));
    }
    misplaced |= !value && !variable && HasWordBetweenTexts(row, k, columns);
    if (misplaced) faults.misplaced.push_back(k);
  }
}

// Where the header names variables, whether or not the titles give them columns: each word that names one,
// and the end of a word that does from a capital or a digit on, as in "DescriptionSiO2".
std::vector<Span> VariableWords(const TableLine& header, const VariableNames& names) {
  std::vector<Span> spans;
  for (const Span word : header.words()) {
    for (int from = word.begin; from < word.end - 1; ++from) {
      const char c = header.At(from);
      const bool boundary =
          from == word.begin || ((IsDigit(c) || (c >= 'A' && c <= 'Z')) && IsLetter(header.At(from - 1)) &&
                                 !(header.At(from - 1) >= 'A' && header.At(from - 1) <= 'Z'));
      if (boundary && FindVariable(names, header[{from, word.end}])) {
        spans.push_back({from, word.end});
        break;
      }
    }
  }
  return spans;
}

// The numbers in a text, each where it stands: one with which a word begins, and one that ends a word after a
// letter, as in "tuff9.94".
std::vector<Span> NumbersIn(const TableLine& line, Span cell) {
  std::vector<Span> found;
  for (const Span whole : line.words()) {
    const Span word = {std::max(whole.begin, cell.begin), std::min(whole.end, cell.end)};
    if (word.empty()) continue;
    if (const int length = line.NumberLength(word); length > 0) {
      found.push_back({word.begin, word.begin + length});
      continue;
    }
    int from = word.end;
    while (from > word.begin && (IsDigit(line.At(from - 1)) || line.At(from - 1) == '.')) --from;
    if (from > word.begin && from < word.end && IsLetter(line.At(from - 1)) &&
        std::ranges::any_of(line[{from, word.end}], IsDigit))
      found.push_back({from, word.end});
  }
  return found;
}

// Every number on the line lies in a cell, and not behind a wide gap in a text, nor run into one.
bool HasStrayNumber(const Row& row, std::size_t index, const std::vector<bool>& numbers,
                    const Columns* columns, std::span<const Span> variableWords) {
  const TableLine& line = *row.line;
  const std::vector<Title>& titles = *row.titles;
  const Cells& cells = row.cells;
  // No cell of a title that names no variable holds a number under the name of a variable that has no column
  // of its own: "Description MgO", "Na2 TiO2".
  const auto hasColumn = [&](Span name) {
    return std::ranges::any_of(titles, [&](const Title& title) {
      return title.variable && title.span.begin <= name.begin && name.end <= title.span.end;
    });
  };
  const auto underVariable = [&](Span number) {
    return std::ranges::any_of(variableWords,
                               [&](Span name) { return name.Overlaps(number) && !hasColumn(name); });
  };
  // Nor does a cell of a column that is left out hold two values, as "<0.5 9806": the second is another
  // column's.
  const auto values = [&](Span cell) {
    return std::ranges::count_if(line.words(), [&](Span word) {
      return word.begin >= cell.begin && word.end <= cell.end && LooksLikeValue(line[word]);
    });
  };
  for (std::size_t k = 0; k < cells.size(); ++k) {
    if (titles[k].variable || cells[k].empty()) continue;
    if (columns && std::ranges::any_of(NumbersIn(line, cells[k]), underVariable)) return true;
    if (k > 0 && values(cells[k]) > 1) return true;
  }
  // Only a title's edge may part a word between two cells: not "KL4-|W", "56.42|%". Where a title begins;
  // or where one ends, though a name, or the digits of a number, only if the rest of the word is a mark
  // such as "-" or "<0.5", or stands under the next title or its column as the other rows' cells that begin
  // within no number show it, as in "Total  Rock Type" over "3.55|1985 flow"; not in "Cu   Rock Type" over
  // "696|7 flow 3", nor in "Sample ID  Rock name" over "MK-7|4 basalt".
  const auto showsEdge = [&](int edge, Span word) {
    const bool strict = edge == cells.front().end ||
                        (IsDigit(line.At(edge)) && (IsDigit(line.At(edge - 1)) || line.At(edge - 1) == '.'));
    return std::ranges::any_of(std::views::iota(std::size_t{0}, titles.size()), [&](std::size_t t) {
      if (titles[t].span.empty()) return false;
      if (titles[t].span.begin == edge) return true;
      if (titles[t].span.end != edge) return false;
      if (!strict) return true;
      const Span rest = {edge, word.end};
      if (line.NumberLength(rest) == 0 && LooksLikeValue(line[rest])) return true;
      return t + 1 < titles.size() &&
             (rest.Overlaps(titles[t + 1].span) || (columns && rest.Overlaps(columns->Whole(t + 1, index))));
    });
  };
  for (const Span cell : cells) {
    for (const int edge : {cell.begin, cell.end}) {
      if (cell.empty() || line.At(edge - 1) == ' ' || line.At(edge) == ' ') continue;
      const auto word =
          std::ranges::find_if(line.words(), [&](Span w) { return w.begin < edge && edge < w.end; });
      if (word != line.words().end() && !showsEdge(edge, *word)) return true;
    }
  }
  // A name does not end in a mark of a value, such as "<0.5" or "n.d.", nor in a piece of a number cut
  // behind its decimal point whose rest a variable's cell took, as in "96658 346.|4": it has taken in the
  // cell behind it.
  if (const Span name = cells.front(); columns && !name.empty()) {
    const auto last = std::ranges::find_if(line.words() | std::views::reverse,
                                           [&](Span word) { return word.begin < name.end; });
    const Span mark = {std::max(last->begin, name.begin), std::min(last->end, name.end)};
    const auto rest =
        std::ranges::find_if(cells, [&](Span cell) { return !cell.empty() && cell.begin == name.end; });
    const std::string_view piece = line[{last->begin, name.end}];
    const bool cutNumber = last->end > name.end && line.IsNumber(*last) && rest != cells.end() &&
                           titles[rest - cells.begin()].variable &&
                           piece.find_first_of(".eE") != std::string_view::npos;
    if (mark.begin > name.begin &&
        (cutNumber || (line.NumberLength(mark) == 0 && LooksLikeValue(line[mark]))))
      return true;
  }
  // A cut within a word that leaves a number at the beginning of a longer cell parts a name from its last
  // digits, as in "B-x|1 1.19", or a number from its last digits, where a number follows: "36|5 8.52". A
  // number may run into a text that begins with one, "0.7031|1985 flow", and a name into a text:
  // "Grimsvotn 2|basalt".
  const std::vector<Span>& words = line.words();
  std::size_t next = 0;
  for (std::size_t k = 0; k < cells.size(); ++k) {
    const Span cell = cells[k];
    if (cell.empty()) continue;
    while (next < words.size() && words[next].end <= cell.begin) ++next;
    if (next == words.size()) break;
    const Span word = words[next];
    // Nor does a cut leave the end of a word in no cell: "0.7|O3".
    std::size_t last = next, after = k + 1;
    while (last + 1 < words.size() && words[last + 1].begin < cell.end) ++last;
    while (after < cells.size() && cells[after].empty()) ++after;
    if (words[last].end > cell.end && (after == cells.size() || cells[after].begin != cell.end)) return true;
    if (cell.begin <= word.begin) continue;
    // No edge parts a name between two letters of which the second goes on the word: "Kilaue|a Iki".
    const char before = line.At(cell.begin - 1), first = line.At(cell.begin);
    const bool partsName = !cells.front().empty() && cells.front().end == cell.begin;
    if (partsName && IsLetter(before) && first >= 'a' && first <= 'z') return true;
    if (cell.end <= word.end) continue;
    const bool numberFollows =
        next + 1 < words.size() && words[next + 1].begin < cell.end && LooksLikeValue(line[words[next + 1]]);
    if (!IsLetter(first) && ((partsName && (IsLetter(before) || before == '-')) || numberFollows))
      return true;
  }
  std::size_t first = 0;  // the cells lie in the order of the words, and those before `first` end before
  for (const Span word : line.words()) {
    while (first < cells.size() && (cells[first].empty() || cells[first].end <= word.begin)) ++first;
    const bool number =
        first < cells.size() && cells[first] == word ? numbers[first] : line.NumberLength(word) > 0;
    // A damaged number, such as "O.5", is in a cell too.
    if (!number && !line[word].starts_with('#') && std::ranges::none_of(line[word], IsDigit)) continue;
    bool covered = false;
    for (std::size_t k = first; k < cells.size() && (cells[k].empty() || cells[k].begin < word.end); ++k) {
      const Span cell = cells[k];
      if (!cell.Overlaps(word)) continue;
      covered = true;
      if (titles[k].variable) continue;
      // A text that begins with a number run into a word, as in "97.38tuff", has taken in the cell before it.
      const Span start = {std::max(cell.begin, word.begin), word.end};
      const int length = line.NumberLength(start);
      const bool touching =
          k > 0 && length > 0 && start.begin + length < cell.end && IsLetter(line.At(start.begin + length));
      const bool withinText = word.begin > cell.begin, behindTitle = word.begin >= titles[k].span.end;
      // A number in a text behind its column may be the cell of a column beside it, unless the other rows
      // show where that column's cells stand and it stands apart from them: "Mauna Iki 94" over "47.87".
      const auto mayBeOf = [&](std::size_t j) {
        return !columns->Holds(j, index) || word.Overlaps(columns->Without(j, index));
      };
      const bool awayFromColumn = columns && withinText && behindTitle && !titles[k].span.empty() &&
                                  !word.Overlaps(columns->Anchored(k, index)) &&
                                  ((k > 0 && mayBeOf(k - 1)) || (k + 1 < titles.size() && mayBeOf(k + 1)));
      if (touching || awayFromColumn || HidesNumber(line, cell)) return true;
    }
    if (!covered) return true;
  }
  return false;
}

// The title of a column that is left out, as the header shows it. A piece of a word that heads nothing, and
// names no variable, is part of the title ("LO" and "I%" are "LOI%"); a title that touches it and heads a
// column of its own is not ("Mg No" beside "La/Yb" in "Mg NoLa/Yb"). Of the words within the title, a
// variable's name under which no value stands heads a column of its own: "207Pb/204Pb eps_Nd" over numbers of
// eps_Nd is "eps_Nd".
Span WholeTitle(const TableLine& header, const std::vector<Title>& titles, std::size_t k,
                std::span<const Row> rows, const std::vector<bool>& shows, const VariableNames& names) {
  const auto empty = [&](std::size_t j) {
    return j > 0 && !titles[j].variable && !titles[j].span.empty() &&
           std::ranges::none_of(rows, [&](const Row& row) {
             return row.titles == &titles && j < row.cells.size() && !row.cells[j].empty();
           });
  };
  const auto within = [&](int edge) { return header.At(edge - 1) != ' ' && header.At(edge) != ' '; };
  Span title = titles[k].span;
  for (std::size_t j = k - 1; j > 0 && titles[j].span.end == title.begin && within(title.begin) && empty(j);
       --j)
    title.begin = titles[j].span.begin;
  for (std::size_t j = k + 1;
       j < titles.size() && titles[j].span.begin == title.end && within(title.end) && empty(j); ++j)
    title.end = titles[j].span.end;
  std::vector<Span> words;
  for (const Span word : header.words()) {
    if (word.Overlaps(title))
      words.push_back({std::max(word.begin, title.begin), std::min(word.end, title.end)});
  }
  const auto unheld = [&](Span word) {
    return FindVariable(names, header[word]) && !ColumnHoldsValues(rows, titles, k, &shows, word);
  };
  if (std::ranges::count_if(words, unheld) < std::ssize(words)) std::erase_if(words, unheld);
  return words.empty() ? title : Span{words.front().begin, words.back().end};
}

}  // namespace

bool HoldsValueOrMark(const TableLine& line, Span cell) {
  const std::string_view text = line[cell];
  if (text.empty() || ReadCell(text).kind != CellValue::Kind::NotDetermined) return true;
  // A mark is one word, but for "< 2": in "<0.5 469" the number is another cell's.
  const std::size_t blank = text.find(' ');
  if (blank == std::string_view::npos) return LooksLikeValue(text);
  const std::string_view first = text.substr(0, blank),
                         rest = text.substr(text.find_first_not_of(' ', blank));
  return (first == "<" || first == ">") && IsNumber(rest);
}

std::vector<RowFaults> CheckRows(std::span<const Row> rows, bool byPlace, const TableLine& header,
                                 const VariableNames& names) {
  const std::vector<Span> variableWords = VariableWords(header, names);
  // Where the last column ends, if the header is filled out with blanks to show it.
  const int width = header.text().ends_with(' ') ? static_cast<int>(header.text().size()) : -1;
  Numbers numbers(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (const Span cell : rows[i].cells) numbers[i].push_back(rows[i].line->NumberLength(cell) > 0);
  }
  std::map<const std::vector<Title>*, Columns> columns;
  std::map<const std::vector<Title>*, Setting> settings;
  if (byPlace) {
    for (const Row& row : rows) {
      if (columns.try_emplace(row.titles, rows, numbers, *row.titles).second)
        settings.emplace(row.titles, SettingOf(rows, numbers, *row.titles));
    }
  }
  std::vector<RowFaults> faults(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    for (std::size_t k = 0; k < row.cells.size(); ++k) {
      if ((*row.titles)[k].variable && !numbers[i][k] && !HoldsValueOrMark(*row.line, row.cells[k]))
        faults[i].notValues.push_back(k);
    }
    if (byPlace)
      CheckPlaces(row, i, numbers[i], columns.at(row.titles), settings.at(row.titles), width, faults[i]);
    faults[i].strayNumber =
        HasStrayNumber(row, i, numbers[i], byPlace ? &columns.at(row.titles) : nullptr, variableWords);
  }
  return faults;
}

void LeaveOutCutTitles(const TableLine& header, std::vector<Title>& titles, std::span<const Row> rows,
                       const VariableNames& names) {
  constexpr int kUnmistakable = 4;  // a name so long is not a piece of another
  const auto beginsName = [&](const std::string& text) {
    return std::ranges::any_of(names, [&](const std::string& name) {
      return StringLength(name) >= StringLength(text) &&
             SameName(std::string_view(name).substr(0, text.size()), text);
    });
  };
  // Nothing but the last digits of numbers that begin in the column before, as in "12.7|1".
  const auto isEmpty = [&](std::size_t k) {
    return std::ranges::none_of(rows, [&](const Row& row) {
      const Span cell = k < row.cells.size() ? row.cells[k] : Span{};
      const char before = row.line->At(cell.begin - 1);
      const bool digits = IsDigit(row.line->At(cell.begin)) && (IsDigit(before) || before == '.');
      return row.titles == &titles && !cell.empty() && !digits;
    });
  };
  for (std::size_t k = 1; k + 1 < titles.size(); ++k) {
    Title &title = titles[k], &next = titles[k + 1];
    if (next.span.begin != title.span.end || title.variable.has_value() == next.variable.has_value())
      continue;
    const std::string left(header[title.span]), right(header[next.span]);
    // "Sr" and "87/Sr86", "FeO" and "T", "87Sr/86" and "S"
    const bool oneTitle = title.variable
                              ? (left.size() < kUnmistakable && IsDigit(right.front())) || isEmpty(k + 1)
                              : beginsName(left + right.front()) && ColumnHoldsValues(rows, titles, k);
    if (!oneTitle) continue;
    title = {{title.span.begin, next.span.end}};
    next = {{next.span.end, next.span.end}};
  }
}

std::vector<std::string> LeftOut(const TableLine& header, std::span<const Row> rows,
                                 const std::vector<bool>& shows, const VariableNames& names) {
  std::vector<std::string> left;
  std::vector<const std::vector<Title>*> seen;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    if (!shows[i] || std::ranges::count(seen, row.titles) > 0) continue;
    seen.push_back(row.titles);
    for (std::size_t k = 1; k < row.titles->size(); ++k) {
      const Title& title = (*row.titles)[k];
      if (title.variable || title.span.empty() || !ColumnHoldsValues(rows, *row.titles, k, &shows)) continue;
      const std::string text(header[WholeTitle(header, *row.titles, k, rows, shows, names)]);
      if (std::ranges::count(left, text) == 0) left.push_back(text);
    }
  }
  return left;
}

}  // namespace gorvan::launcher
