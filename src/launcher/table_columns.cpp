#include "launcher/table_columns.h"

#include "console/number_text.h"
#include "console/text.h"
#include "launcher/table_edges.h"

namespace gorvan::launcher {
namespace {

using CutRows = std::vector<std::optional<Cells>>;

// Where the digits and points at the end of a text begin: "tuff120" at 4, "flow" at 4.
int TrailingDigits(std::string_view text) {
  return static_cast<int>(text.find_last_not_of("0123456789.") + 1);
}

// One value, or a text that hides none: "49.5", "49.5 ± .2", "< 2", "not det.", "#DIV/0!". The text begins
// with a number so many characters long.
bool IsOneValue(std::string_view text, int number) {
  if (IsPadded(text) && std::ranges::any_of(text, IsDigit)) return false;
  if (BeginsWithOneOf(text, "<>#") || text.find('\xF1') != std::string_view::npos) return true;
  if (number == 0 && !BeginsWithOneOf(text, "-,")) return std::ranges::none_of(text, IsDigit);
  const std::string_view rest = text.substr(number);
  return text.find(' ') == std::string_view::npos && !(rest != text && IsNotDetermined(rest));
}

// The rows cut at given edges, however these were found, and the check of what comes of it.
class Reading {
 public:
  Reading(std::span<const Title> titles, std::vector<Edge> edges, std::span<const TableLine> rows)
      : titles_(titles), edges_(std::move(edges)), rows_(rows) {
    for (const TableLine& row : rows) {
      Cells& cells = cells_.emplace_back();
      cells.reserve(edges_.size());
      for (std::size_t i = 0; i < edges_.size(); ++i) cells.push_back(row.Trimmed({Begin(i), edges_[i].at}));
    }
    Survey();
  }

  CutRows SoundRows() && {
    CutRows sound(rows_.size());
    for (std::size_t row = 0; row < rows_.size(); ++row) {
      if (IsSound(rows_[row], cells_[row])) sound[row] = std::move(cells_[row]);
    }
    return sound;
  }

 private:
  struct Column {
    Span under;      // the title, and the numbers that reach under it
    Span typical{};  // the middle one of the numbers
  };

  int Begin(std::size_t column) const { return column == 0 ? 0 : edges_[column - 1].at; }

  // Where the numbers of each variable stand, and how the table is set.
  void Survey() {
    int count = 0, sameEnd = 0, sameBegin = 0;
    for (std::size_t i = 0; i < titles_.size(); ++i) {
      const Span title = titles_[i].span;
      std::vector<Span> numbers;
      for (std::size_t row = 0; titles_[i].variable && row < rows_.size(); ++row) {
        if (rows_[row].NumberLength(cells_[row][i]) > 0) numbers.push_back(cells_[row][i]);
      }
      Column& column = columns_.emplace_back(Column{.under = title});
      if (numbers.empty()) continue;
      const auto middle = numbers.begin() + std::ssize(numbers) / 2;
      std::ranges::nth_element(numbers, middle, {}, &Span::end);
      column.typical = *middle;
      for (const Span& number : numbers) {
        if (&number != &*middle) {
          ++count;
          sameEnd += number.end == middle->end;
          sameBegin += number.begin == middle->begin;
        }
        titlesSetLeft_ &= number.begin >= title.begin;
        if (number.Overlaps(title))
          column.under = {std::min(column.under.begin, number.begin), std::max(column.under.end, number.end)};
      }
    }
    numbersSetRight_ =
        2 * count + 1 >= std::ssize(rows_) && sameEnd >= sameBegin && 10 * sameEnd >= 9 * count;
    numbersSetLeft_ = sameBegin > sameEnd && 10 * sameBegin >= 9 * count;
    titlesSetLeft_ &= std::ranges::none_of(
        rows_, [&](const TableLine& row) { return row.words().front().begin < titles_.front().span.begin; });
    titlesSetLeft_ &= std::ranges::any_of(cells_, [](const Cells& cells) { return !cells.back().empty(); });
  }

  // A number between two titles is the one's or the other's only if the way the table is set shows it.
  bool StandsUnderTitle(Span number, std::size_t i) const {
    const Span title = titles_[i].span, typical = columns_[i].typical;
    if (number.Overlaps(columns_[i].under)) return true;
    if (number.end <= title.begin) return numbersSetLeft_ && number.begin == typical.begin;
    return titlesSetLeft_ || (numbersSetRight_ && number.end == typical.end);
  }

  bool IsSound(const TableLine& row, const Cells& cells) const {
    std::size_t filled = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const std::string_view text = row[cells[i]];
      if (text.empty()) continue;
      ++filled;
      const int number = titles_[i].variable ? row.NumberLength(cells[i]) : 0;
      const bool sound = titles_[i].variable
                             ? IsOneValue(text, number) && (number == 0 || StandsUnderTitle(cells[i], i))
                             : !HidesValue(row, cells[i], i);
      if (!sound) return false;
    }
    const Span surplus = row.Trimmed({edges_.back().at, StringLength(row.text())});
    // Where single blanks separate the fields, any that stand under other titles do so by chance.
    const bool byChance =
        !IsPadded(row.text()) && row.words().size() != filled && row.words().size() <= cells.size();
    return row.NumberLength(surplus) == 0 && !byChance && SeamsAreSound(row, cells);
  }

  // Cells touch in a spreadsheet, where all numbers end at their edges. Only there can digits be parted.
  bool SeamsAreSound(const TableLine& row, const Cells& cells) const {
    bool anySeam = false, betweenDigits = false, flush = true;
    for (std::size_t i = 1; i < cells.size(); ++i) {
      flush &= !titles_[i].variable || cells[i].end == edges_[i].at || row.NumberLength(cells[i]) == 0;
      const char before = row.At(Begin(i) - 1), behind = row.At(Begin(i));
      const bool read = i == 1 || titles_[i - 1].variable || titles_[i].variable;
      if (before == ' ' || behind == ' ' || !read) continue;
      if (!MayBeParted(row, cells, i)) return false;
      anySeam = true;
      betweenDigits |= IsDigit(before) && IsDigit(behind);
    }
    return numbersSetRight_ ? flush || !anySeam : !betweenDigits;
  }

  // Whether a word across the left edge of a column is two cells.
  bool MayBeParted(const TableLine& row, const Cells& cells, std::size_t column) const {
    const bool name = column == 1, variable = titles_[column].variable.has_value();
    const std::string_view left = row[cells[column - 1]], right = row[cells[column]];
    const bool certain = edges_[column - 1].certain;
    const bool brokenNumber =
        titles_[column - 1].variable && row.NumberLength(cells[column - 1]) > 0 && !IsDigit(left.back());
    if (brokenNumber || BeginsWithOneOf(right, ".,") || (name && !certain)) return false;
    if (row.NumberLength(cells[column]) == 0)
      return !variable || LooksLikeValue(right) || (!name && row.IsNumber(cells[column - 1]));
    const bool fills = cells[column].end == edges_[column].at;
    return certain && (variable ? fills : !IsPadded(right) && (fills || !row.IsNumber(cells[column])));
  }

  // Whether a name, or a cell that is not read, has a number that may be a neighbouring variable's.
  bool HidesValue(const TableLine& row, Span cell, std::size_t column) const {
    const std::string_view text = row[cell];
    const bool afterVariable = column > 0 && titles_[column - 1].variable;
    // Where the column of a variable is left without a number, its numbers may have gone into the text beside
    // it: "5358S", "141985 flow", "tuff120", "Kilauea Iki 21 992".
    const bool afterEmptyVariable = afterVariable && columns_[column - 1].typical.empty();
    const bool beforeEmptyVariable =
        column + 1 < titles_.size() && titles_[column + 1].variable && columns_[column + 1].typical.empty();
    if ((afterEmptyVariable || IsPadded(text)) && afterVariable && row.NumberLength(cell) > 0 &&
        cell.begin < titles_[column].span.begin)
      return true;
    if (beforeEmptyVariable && IsDigit(text.back())) {
      const int digits = cell.begin + TrailingDigits(text);
      if (digits >= titles_[column].span.end || cell.end > titles_[column + 1].span.begin) return true;
    }
    if (column > 0 && (column + 1 == titles_.size() || !titles_[column + 1].variable)) return false;
    if (IsPadded(text)) return column == 0 || IsNumber(text.substr(text.rfind("  ") + 2));
    if (numbersSetRight_ || titlesSetLeft_ || cell.end <= titles_[column].span.end) return false;
    const std::string_view digits = text.substr(TrailingDigits(text));
    return row.IsNumber(cell) ? cell.begin > titles_[column].span.begin
                              : IsNumber(digits) && digits.find('.') != std::string_view::npos;
  }

  std::span<const Title> titles_;
  std::vector<Edge> edges_;
  std::span<const TableLine> rows_;
  std::vector<Cells> cells_;
  std::vector<Column> columns_;
  bool numbersSetRight_ = false, numbersSetLeft_ = false;  // with few exceptions
  bool titlesSetLeft_ = true;  // no name or number begins before its title, and the last title has cells
};

// The edges of a spreadsheet whose titles are all set to one side, if the rows bear them out: with few
// exceptions, each cell is set against one of its edges, and each number against the right one, where at
// least one can be seen to end.
std::optional<std::vector<Edge>> Grid(std::span<const Title> titles, std::span<const TableLine> rows,
                                      Side side, Edge last) {
  std::vector<Edge> edges;
  for (std::size_t i = 0; i + 1 < titles.size(); ++i)
    edges.push_back({side == Side::Left ? titles[i + 1].span.begin : titles[i].span.end, true});
  if (side == Side::Right && titles.back().variable) edges.push_back({titles.back().span.end, true});
  const auto keepsToGrid = [&](const TableLine& row) {
    for (int i = 0, from = 0; i < std::ssize(edges); from = edges[i++].at) {
      const Span cell = row.Trimmed({from, edges[i].at});
      if (cell.empty() || cell.end == edges[i].at) continue;
      if (cell.begin != from || (titles[i].variable && row.NumberLength(cell) > 0)) return false;
    }
    return true;
  };
  const auto showsAnEdge = [&](const TableLine& row) {
    return std::ranges::any_of(edges, [&](Edge edge) {
      return IsDigit(row.At(edge.at - 1)) && !IsDigit(row.At(edge.at)) && row.At(edge.at) != '.';
    });
  };
  if (5 * std::ranges::count_if(rows, keepsToGrid) < 4 * std::ssize(rows) - 1 ||
      std::ranges::none_of(rows, showsAnEdge))
    return std::nullopt;
  edges.resize(titles.size(), last);
  return edges;
}

auto Misfits(const CutRows& rows) {
  return std::ranges::count(rows, false, &std::optional<Cells>::has_value);
}

}  // namespace

std::vector<std::optional<Cells>> CutIntoColumns(std::span<const Title> titles,
                                                 std::span<const TableLine> rows) {
  const std::vector<Edge> edges = FindEdges(titles, rows, Side::Right);
  CutRows best = Reading(titles, edges, rows).SoundRows();
  if (Misfits(best) > 0) {
    CutRows cut = Reading(titles, FindEdges(titles, rows, Side::Left), rows).SoundRows();
    if (Misfits(cut) < Misfits(best)) best = std::move(cut);
  }
  // Where cells touch, the titles may show the edges more surely than the rows do.
  for (const Side side : {Side::Right, Side::Left}) {
    const auto grid = Grid(titles, rows, side, edges.back());
    if (!grid) continue;
    CutRows cut = Reading(titles, *grid, rows).SoundRows();
    if (Misfits(cut) <= Misfits(best)) best = std::move(cut);
  }
  return best;
}

}  // namespace gorvan::launcher
