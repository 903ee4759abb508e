#include "launcher/table_check.h"

#include <algorithm>
#include <limits>
#include <map>

#include "console/number_text.h"
#include "console/text.h"

namespace gorvan::launcher {
namespace {

// Where each title's column lies, as the title and the cells under it show it. A row is weighed against the
// others, so that its own cells cannot widen the column that they are weighed against.
class Columns {
 public:
  Columns(std::span<const Row> rows, const std::vector<Title>& titles) : titles_(titles) {
    for (const Title& title : titles) reaches_.push_back({title.span});
    for (std::size_t row = 0; row < rows.size(); ++row) {
      if (rows[row].titles != &titles) continue;
      for (std::size_t k = 0; k < rows[row].cells.size() && k < titles.size(); ++k) {
        // A mark such as "n.d." may be set apart from the numbers, and shows nothing of where they stand.
        const Span cell = rows[row].cells[k];
        const bool shows = titles[k].variable ? rows[row].line->NumberLength(cell) > 0 : !cell.empty();
        if (shows) reaches_[k].Add(cell, row);
      }
    }
  }

  // The column of a title, but for what one row has under it.
  Span Without(std::size_t title, std::size_t row) const { return reaches_[title].Without(row); }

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
  std::vector<Reach> reaches_;
};

// Whether a text hides a number behind a wide gap, as a name does that has taken in the cell behind it.
bool HidesNumber(const TableLine& line, Span cell) {
  for (const Span word : line.words()) {
    if (word.begin <= cell.begin || word.begin >= cell.end) continue;
    if (line.Trimmed({word.begin - 2, word.begin}).empty() && line.NumberLength(word) > 0) return true;
  }
  return false;
}

// Whether a cell of a column that gives no variable a value holds more than a text: "0.7031", "<0.5", "###",
// "7.120.7034", "7 61"; but not "1985 flow".
bool HoldsValue(const TableLine& line, Span cell) {
  const std::string_view text = line[cell];
  if (text.starts_with('#') || (BeginsWithOneOf(text, "<>") && std::ranges::any_of(text, IsDigit)))
    return true;
  const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  const int number = line.NumberLength(cell);
  return number > 0 && std::ranges::none_of(text.substr(number), isLetter);
}

bool ColumnHoldsValues(std::span<const Row> rows, const std::vector<Title>& titles, std::size_t k) {
  return std::ranges::any_of(rows, [&](const Row& row) {
    return row.titles == &titles && k < row.cells.size() && HoldsValue(*row.line, row.cells[k]);
  });
}

void CheckPlaces(const Row& row, std::size_t index, const Columns& columns, RowFaults& faults) {
  const std::vector<Title>& titles = *row.titles;
  for (std::size_t k = 0; k < row.cells.size(); ++k) {
    const Span cell = row.cells[k];
    const bool variable = titles[k].variable.has_value();
    if (cell.empty() || (variable && row.line->NumberLength(cell) == 0)) continue;
    bool misplaced = variable && !cell.Overlaps(columns.Without(k, index));
    const std::size_t from = k < 2 ? 0 : k - 2, to = std::min(k + 3, titles.size());
    for (std::size_t j = from; j < to && !misplaced; ++j) {
      if (j == k || (!variable && !titles[j].variable)) continue;
      misplaced = cell.Overlaps(columns.Without(j, index)) || cell.Overlaps(titles[j].span);
    }
    if (misplaced) faults.misplaced.push_back(k);
  }
}

// Every number on the line lies in a cell, and not behind a wide gap in a text.
bool HasStrayNumber(const Row& row) {
  const TableLine& line = *row.line;
  const std::vector<Title>& titles = *row.titles;
  auto cell = row.cells.begin();
  for (const Span word : line.words()) {
    if (line.NumberLength(word) == 0 && !line[word].starts_with('#')) continue;
    const auto covers = [&](Span c) { return c.Overlaps(word); };
    const auto found = std::find_if(row.cells.begin(), row.cells.end(), covers);
    if (found == row.cells.end()) return true;
    const std::size_t k = static_cast<std::size_t>(found - row.cells.begin());
    if (!titles[k].variable && HidesNumber(line, *found)) return true;
    cell = found;
  }
  return false;
}

}  // namespace

bool IsStorable(const TableLine& line, Span cell) {
  const std::string_view text = line[cell];
  const int number = line.NumberLength(cell);
  if (number == 0) {
    // A mark is one word, but for "< 2": in "<0.5 469" the number is another cell's.
    const std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos) return text.empty() || LooksLikeValue(text);
    const std::string_view rest = text.substr(text.find_first_not_of(' ', blank));
    return (text.substr(0, blank) == "<" || text.substr(0, blank) == ">")
               ? IsNumber(rest)
               : std::ranges::none_of(text, IsDigit);
  }
  std::string_view rest = text.substr(std::min<std::size_t>(number, text.size()));
  rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
  return rest.empty() || BeginsWithOneOf(rest, "(+\xF1");
}

std::vector<RowFaults> CheckRows(std::span<const Row> rows, bool byPlace) {
  std::map<const std::vector<Title>*, Columns> columns;
  if (byPlace) {
    for (const Row& row : rows) columns.try_emplace(row.titles, rows, *row.titles);
  }
  std::vector<RowFaults> faults(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    for (std::size_t k = 0; k < row.cells.size(); ++k) {
      if ((*row.titles)[k].variable && !IsStorable(*row.line, row.cells[k])) faults[i].notValues.push_back(k);
    }
    if (byPlace) CheckPlaces(row, i, columns.at(row.titles), faults[i]);
    faults[i].strayNumber = HasStrayNumber(row);
  }
  return faults;
}

void LeaveOutCutTitles(const TableLine& header, std::vector<Title>& titles, std::span<const Row> rows,
                       const VariableNames& names) {
  const auto beginsName = [&](const std::string& text) {
    return std::ranges::any_of(names, [&](const std::string& name) {
      return StringLength(name) >= StringLength(text) &&
             SameName(std::string_view(name).substr(0, text.size()), text);
    });
  };
  for (std::size_t k = 1; k + 1 < titles.size(); ++k) {
    Title& next = titles[k + 1];
    const Span word = titles[k].span;
    if (titles[k].variable || !next.variable || next.span.begin != word.end) continue;
    const std::string_view right = header[next.span];
    if (beginsName(std::string(header[word]) + right.front()) && ColumnHoldsValues(rows, titles, k))
      next.variable.reset();
  }
}

std::vector<std::string> LeftOut(const TableLine& header, std::span<const Row> rows) {
  std::vector<std::string> left;
  std::vector<const std::vector<Title>*> seen;
  for (const Row& row : rows) {
    if (std::ranges::count(seen, row.titles) > 0) continue;
    seen.push_back(row.titles);
    for (std::size_t k = 1; k < row.titles->size(); ++k) {
      const Title& title = (*row.titles)[k];
      const std::string text(header[title.span]);
      if (!title.variable && ColumnHoldsValues(rows, *row.titles, k) && std::ranges::count(left, text) == 0)
        left.push_back(text);
    }
  }
  return left;
}

}  // namespace gorvan::launcher
