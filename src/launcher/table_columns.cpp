#include "launcher/table_columns.h"

#include <iterator>

#include "console/number_text.h"
#include "console/text.h"

namespace gorvan::launcher {
namespace {

// For each position, how many rows have this or that there.
struct Profile {
  struct Counts {
    int cellBegins = 0;  // a later word after two blanks or more, or one like "n.d."
    int textBegins = 0;  // a word that is no number, or the text that touches a number
    int numberBegins = 0;
    int numberEnds = 0;
    int withinWord = 0;
    int withinNumber = 0;
    int withinPhrase = 0;  // at the one blank between two words
  };
  std::vector<Counts> at;
  std::vector<Span> firstNumbers, laterNumbers;  // on their lines

  Profile(std::span<const TableLine> rows, int width) : at(width + 1) {
    for (const TableLine& row : rows) {
      bool afterText = false;
      for (int previousEnd = 0; const Span word : row.words()) {
        const std::string_view text = row[word];
        const int length = NumberLength(text), end = word.begin + length;
        const bool first = previousEnd == 0, oneBlank = !first && word.begin == previousEnd + 1;
        for (int inside = word.begin + 1; inside < word.end; ++inside) {
          ++at[inside].withinWord;
          at[inside].withinNumber += !first && end == word.end;
        }
        if (oneBlank && (length > 0 || !LooksLikeValue(text))) {
          ++at[previousEnd].withinPhrase;
          ++at[word.begin].withinPhrase;
        } else if (!first) {
          ++at[word.begin].cellBegins;
        }
        // Left out are the 1 of "KV 1", and "49.512.25", where it is not known how far the first number goes.
        const bool uncertain =
            (oneBlank && afterText && std::ranges::all_of(text, IsDigit)) || row.At(end) == '.';
        if (length > 0 && word.begin > 0 && !uncertain) AddNumber({word.begin, end}, first);
        if (end < word.end && !uncertain && (!first || (length > 0 && word.begin > 0))) ++at[end].textBegins;
        afterText = end < word.end && !LooksLikeValue(text.substr(length));
        previousEnd = word.end;
      }
    }
  }

  void AddNumber(Span number, bool first) {
    (first ? firstNumbers : laterNumbers).push_back(number);
    ++at[number.begin].numberBegins;
    ++at[number.end].numberEnds;
  }

  // Whether the numbers agree in their beginnings more than in their ends, unlike those of a spreadsheet.
  bool NumbersAreSetLeft() const {
    const auto places = [&](int Counts::*count) {
      return std::ranges::count_if(at, [&](const Counts& counts) { return counts.*count > 0; });
    };
    return 5 * places(&Counts::numberBegins) < 4 * places(&Counts::numberEnds);
  }
};

struct Column : Title {
  Span typical{};  // where the middle one of its numbers stands; empty when it has none
  Span extent{};   // of all the numbers that are in line with that one
  int edge = 0;    // where the next column begins
  bool edgeIsCertain = false;
};

// A number belongs to the last title that begins at or before its last character. Where numbers are set to
// the left, it belongs to the first title that ends behind its first character.
std::vector<Column> PlaceNumbers(std::span<const Title> titles, const Profile& profile) {
  const bool setLeft = profile.NumbersAreSetLeft();
  std::vector<std::size_t> owner(profile.at.size());
  for (std::size_t at = 0, i = 0; at < owner.size(); ++at) {
    while (i + 1 < titles.size() &&
           static_cast<int>(at) >= (setLeft ? titles[i].span.end : titles[i + 1].span.begin))
      ++i;
    owner[at] = i;
  }
  std::vector<std::vector<Span>> numbers(titles.size());
  const auto ownerOf = [&](Span number) { return owner[setLeft ? number.begin : number.end - 1]; };
  for (const Span number : profile.laterNumbers) numbers[ownerOf(number)].push_back(number);
  // Only names that are numbers show where the names end.
  numbers.front().clear();
  std::ranges::copy_if(profile.firstNumbers, std::back_inserter(numbers.front()),
                       [&](Span name) { return ownerOf(name) == 0; });

  std::vector<Column> columns;
  for (std::vector<Span>& own : numbers) {
    Column& column = columns.emplace_back(Column{titles[columns.size()]});
    if (own.empty()) continue;
    const auto middle = own.begin() + (std::ssize(own) - 1) / 2;
    std::ranges::nth_element(own, middle, {},
                             [](Span number) { return std::pair(number.end, number.begin); });
    column.extent = column.typical = *middle;
    for (const Span number : own) {
      if (number.Overlaps(column.typical) || number.Overlaps(column.span))
        column.extent = {std::min(column.extent.begin, number.begin),
                         std::max(column.extent.end, number.end)};
    }
  }
  return columns;
}

// Where text begins right behind the numbers, as nowhere but at the edge of a column.
bool EndsAtEvidentEdge(const Column& column, int limit, const Profile& profile) {
  const int end = column.typical.end;
  if (end < column.span.end || end > limit) return false;
  return end == limit || profile.at[end].textBegins > 0 ||
         (column.span.begin > 0 && end == column.extent.end && profile.at[end + 1].textBegins > 0);
}

enum class Side { Left, Right };

int ClearestEdge(Span range, Side side, const Profile& profile) {
  const auto obstacles = [&](int at) {
    return std::pair(profile.at[at].withinWord, profile.at[at].withinPhrase);
  };
  int best = range.begin;
  for (int at = range.begin; at <= range.end; ++at) {
    if (side == Side::Left ? obstacles(at) < obstacles(best) : obstacles(at) <= obstacles(best)) best = at;
  }
  return best;
}

std::optional<int> FirstCellIn(Span range, const Profile& profile) {
  for (int at = range.begin; at <= range.end; ++at) {
    if (profile.at[at].cellBegins == 0) continue;
    while (at > range.begin && profile.at[at].withinNumber > 0) --at;
    return at;
  }
  return std::nullopt;
}

// Where names of even length have a column of texts one blank behind them.
std::optional<int> CommonestTextIn(Span range, const Profile& profile) {
  std::optional<int> best;
  for (int at = range.begin; at <= range.end; ++at) {
    const int texts = profile.at[at].withinWord > 0 ? 0 : profile.at[at].textBegins;
    if (texts > 0 && (!best || texts >= profile.at[*best].textBegins)) best = at;
  }
  return best;
}

// Every title lies within its column, so each edge lies between two titles, and between their numbers.
void FindEdges(std::span<Column> columns, const Profile& profile) {
  const int width = static_cast<int>(profile.at.size()) - 1;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    Column& column = columns[i];
    const bool last = i + 1 == columns.size();
    const Column next = last ? Column{{.span = {width, width}}} : columns[i + 1];
    const int limit = next.span.begin;
    const Span free{std::max(column.span.end, column.extent.end),
                    next.extent.empty() ? limit : std::min(limit, next.extent.begin)};
    const auto settle = [&](int edge, bool certain) {
      column.edge = edge;
      column.edgeIsCertain = certain || column.span.end == limit;
    };

    if (last && !column.variable) {
      settle(width, true);
    } else if (EndsAtEvidentEdge(column, limit, profile)) {
      settle(column.typical.end, true);
    } else if (free.begin > free.end) {  // some numbers fill the next column, and touch those of this one
      const int edge = std::clamp(column.typical.end, column.span.end, limit);
      settle(edge, edge == column.typical.end);
    } else if (const auto cell = FirstCellIn(free, profile); cell && (i == 0 || last)) {
      settle(*cell, profile.at[*cell].textBegins > 0);
    } else if (const auto text = CommonestTextIn(free, profile);
               text && i == 0 && next.typical.empty() && !next.variable) {
      settle(*text, false);
    } else {
      const int edge = ClearestEdge(free, column.variable && !last ? Side::Left : Side::Right, profile);
      settle(edge, edge == column.typical.end);
    }
  }
}

// The columns of a spreadsheet whose titles are all set to one side.
std::vector<Column> Grid(std::span<const Title> titles, Side side, const Column& last) {
  std::vector<Column> columns;
  for (std::size_t i = 0; i < titles.size(); ++i) {
    const int end = i + 1 == titles.size() ? last.edge
                    : side == Side::Left   ? titles[i + 1].span.begin
                                           : titles[i].span.end;
    columns.push_back({titles[i], {end - 1, end}, {}, end, true});
  }
  columns.back() = last;
  return columns;
}

class RowCutter {
 public:
  RowCutter(std::span<const Column> columns, const TableLine& row) : columns_(columns), row_(row) {}

  std::optional<Cells> Cut() {
    Cells cells;
    cells.reserve(columns_.size());
    int from = 0;
    for (const Column& column : columns_) {
      cells.push_back(row_.Trimmed({from, column.edge}));
      if (!Fits(cells.back(), column)) return std::nullopt;
      if (Touch(from) && !MayBeCut(cells[cells.size() - 2], cells.back(), (&column)[-1], column))
        return std::nullopt;
      from = column.edge;
    }
    const std::string_view surplus = row_[row_.Trimmed({from, StringLength(row_.text())})];
    if (NumberLength(surplus) > 0) return std::nullopt;
    // Only a spreadsheet lets cells touch, and then all numbers end at their edges.
    if (touching_ && !flush_) return std::nullopt;
    // Where single blanks separate the fields, any that stand under other titles do so by chance.
    const bool padded = row_.text().find("  ") != std::string::npos;
    if (!padded && (touching_ || phrases_) && row_.words().size() <= columns_.size()) return std::nullopt;
    return cells;
  }

  // After Cut: whether all numbers are set to the right.
  bool flush() const { return flush_; }

 private:
  bool Touch(int at) const { return row_.At(at - 1) != ' ' && row_.At(at) != ' '; }

  bool Fits(Span cell, const Column& column) {
    const std::string_view text = row_[cell];
    const std::size_t blank = text.rfind(' ');
    const bool phrase = blank != std::string_view::npos;
    const bool twoCells = phrase && text.find("  ") != std::string_view::npos;
    phrases_ |= phrase;
    if (&column == &columns_.front()) return !twoCells;
    if (!column.variable) {
      const bool strayNumber = twoCells && IsNumber(text.substr(blank + 1)) && text[blank - 1] == ' ';
      return !strayNumber || (column.edgeIsCertain && cell.end == column.edge);
    }
    if (phrase && !twoCells && (text.find_first_of("<>") == 0 || text.find('\xF1') != std::string_view::npos))
      return true;
    if (phrase && std::ranges::any_of(text.substr(text.find(' ')), IsDigit)) return false;
    if (NumberLength(text) == 0) return true;
    flush_ &= cell.end == column.edge || cell.end == column.typical.end;
    return column.typical.empty() || cell.Overlaps(column.span) ||
           cell.Overlaps({column.typical.begin - 1, column.typical.end + 1});
  }

  // Whether a word that stands across an edge is the cells on its two sides.
  bool MayBeCut(Span left, Span right, const Column& leftColumn, const Column& rightColumn) {
    const bool name = &leftColumn == &columns_.front();
    if (!name && !leftColumn.variable && !rightColumn.variable) return true;
    if (name && !leftColumn.edgeIsCertain) return false;
    touching_ = true;
    const char next = row_.At(right.begin);
    if (next == '.' || next == ',') return false;
    if (IsDigit(next)) {
      const bool fills = right.end == rightColumn.edge || right.end == rightColumn.typical.end;
      const bool text = !rightColumn.variable && !IsNumber(row_[right]);
      return leftColumn.edgeIsCertain && (fills || text);
    }
    const bool wholeValue = !rightColumn.variable || LooksLikeValue(row_[right]);
    return wholeValue || (leftColumn.variable && LooksLikeValue(row_[left]));
  }

  std::span<const Column> columns_;
  const TableLine& row_;
  bool touching_ = false;  // two cells have no blank between them
  bool phrases_ = false;   // a cell has a blank within it
  bool flush_ = true;
};

using CutRows = std::vector<std::optional<Cells>>;

auto Misfits(const CutRows& rows) {
  return std::ranges::count(rows, false, &std::optional<Cells>::has_value);
}

// Nothing unless the rows bear the grid out: with few exceptions, each cell is set against one of its edges,
// and each number against the right one.
std::optional<CutRows> CutByGrid(std::span<const Column> grid, std::span<const TableLine> rows) {
  constexpr std::size_t kOneExceptionIn = 5;
  CutRows cut;
  std::size_t exceptions = 0;
  for (const TableLine& row : rows) {
    RowCutter cutter(grid, row);
    std::optional<Cells>& cells = cut.emplace_back(cutter.Cut());
    for (std::size_t i = 0; cells && i + 1 < grid.size(); ++i) {
      const Span cell = (*cells)[i];
      const bool againstEdge =
          cell.empty() || cell.begin == (i == 0 ? 0 : grid[i - 1].edge) || cell.end == grid[i].edge;
      if (!againstEdge || !cutter.flush()) cells.reset();
    }
    if (!cells && ++exceptions > rows.size() / kOneExceptionIn + 1) return std::nullopt;
  }
  return cut;
}

}  // namespace

std::vector<std::optional<Cells>> CutIntoColumns(std::span<const Title> titles,
                                                 std::span<const TableLine> rows) {
  int width = titles.back().span.end;
  for (const TableLine& row : rows) width = std::max(width, StringLength(row.text()));
  const Profile profile(rows, width);
  std::vector<Column> columns = PlaceNumbers(titles, profile);
  FindEdges(columns, profile);

  CutRows best;
  for (const TableLine& row : rows) best.push_back(RowCutter(columns, row).Cut());
  // Where cells touch, the titles may show the edges more surely than the rows do.
  for (const Side side : {Side::Right, Side::Left}) {
    auto cut = CutByGrid(Grid(titles, side, columns.back()), rows);
    if (cut && Misfits(*cut) <= Misfits(best)) best = std::move(*cut);
  }
  return best;
}

}  // namespace gorvan::launcher
