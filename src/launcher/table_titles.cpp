#include "launcher/table_titles.h"

#include <limits>

#include "console/number_text.h"
#include "console/text.h"

namespace gorvan::launcher {
namespace {

// A name so long is not found within another word by chance, as Y is in LOCALITY.
constexpr int kUnmistakable = 4;

bool IsUnmistakable(std::string_view name) { return StringLength(name) >= kUnmistakable; }

bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }

bool IsSmall(char c) { return c >= 'a' && c <= 'z'; }

// As in "Sample No." and "Field Name".
bool ContinuesNameTitle(std::string_view word) {
  constexpr std::string_view kWords[] = {"NO", "NO.", "NR",   "NR.",   "NUMBER", "NAME",
                                         "ID", "#",   "CODE", "LABEL", "NUMB"};
  return std::ranges::count(kWords, Upper(word)) > 0;
}

// As in "Mg No", "Rock Type" and "Age (Ma)".
bool IsSecondWord(std::string_view word) {
  return ContinuesNameTitle(word) || SameName(word, "Type") || word.starts_with('(');
}

// "Sample nameNd" ends in Nd, and "LocalityeNd" in eNd.
bool IsUsualWordWithE(std::string_view word) {
  constexpr std::string_view kWords[] = {"SAMPLE", "NAME", "TYPE",   "CODE",
                                         "SITE",   "AGE",  "SOURCE", "REFERENCE"};
  return std::ranges::count(kWords, Upper(word)) > 0;
}

class TitleFinder {
 public:
  TitleFinder(const TableLine& header, std::span<const TableLine> rows, const VariableNames& names)
      : header_(header), rows_(rows), names_(names) {}

  std::vector<Title> Find() {
    const std::vector<Title> words = TitlesByWords(header_, names_);
    for (std::size_t i = 0; i < words.size(); ++i) {
      const bool twoWords = i + 1 < words.size() && IsSecondWord(header_[words[i + 1].span]);
      const std::size_t next = i + (twoWords ? 2 : 1);
      reach_ = next < words.size() ? words[next].span.begin : std::numeric_limits<int>::max();
      Span word = words[i].span;
      while (const auto seam = Seam(word)) {
        Add({word.begin, *seam});
        word.begin = *seam;
      }
      Add(word);
    }
    return std::move(titles_);
  }

 private:
  // How the rows stand to a place between two titles, or within one.
  struct Evidence {
    int left = 0, right = 0;  // rows that have something on that side
    int apart = 0;            // ... on both sides, and not one word
    int joined = 0;           // ... a word across it
    int flush = 0;            // ... a number that ends there

    bool TwoColumns() const { return apart > joined && 2 * apart > std::min(left, right); }
    bool NumbersEnd() const { return flush > joined && 2 * flush > left; }
  };

  // Two numbers that touch, as in "49.512.25", are not.
  static bool IsOneCell(const TableLine& row, Span across) {
    if (row.At(across.begin - 1) == ' ' || row.At(across.begin) == ' ' || row.At(across.end) == ' ')
      return false;
    const auto word = std::ranges::upper_bound(row.words(), across.begin, {}, &Span::end);
    return row.NumberLength(*word) == 0 || row.IsNumber(*word);
  }

  Evidence Examine(int from, Span gap) const {
    Evidence seen;
    for (const TableLine& row : rows_) {
      const auto endsNumber = [&](int at) {
        return IsDigit(row.At(at - 1)) && !IsDigit(row.At(at)) && row.At(at) != '.' && row.At(at) != ',';
      };
      const bool left = !row.Trimmed({from, gap.begin}).empty() || endsNumber(gap.end);
      const bool right = !row.Trimmed({gap.end, reach_}).empty();
      const bool flush = endsNumber(gap.begin) || endsNumber(gap.end);
      const bool joined = !flush && IsOneCell(row, gap);
      seen.left += left;
      seen.right += right;
      seen.apart += left && right && !joined;
      seen.joined += joined;
      seen.flush += flush;
    }
    return seen;
  }

  // Of the last title. Names may stand well to the left of theirs.
  int ColumnBegin() const { return titles_.size() == 1 ? 0 : titles_.back().span.begin; }

  bool FollowsAfterOneBlank(Span word) const {
    return !titles_.empty() && !titles_.back().span.empty() && word.begin == titles_.back().span.end + 1;
  }

  // The length of the unmistakable name with which a text begins, or 0.
  int LongNameAtStart(std::string_view text) const {
    const auto name = std::ranges::find_if(names_, [&](const std::string& candidate) {
      return IsUnmistakable(candidate) && SameName(text.substr(0, candidate.size()), candidate);
    });
    return name == names_.end() ? 0 : StringLength(*name);
  }

  // Whether the names' title may end with `left`, when `right` follows without a blank: "Sample nameRock".
  bool MayEndNameTitle(Span left, std::string_view right) const {
    if (!IsCapital(right.front()) || ContinuesNameTitle(right)) return false;
    if (titles_.empty()) return !IsCapital(header_.At(left.end - 1)) || header_[left] == "SAMPLE";
    return titles_.size() == 1 && FollowsAfterOneBlank(left) && ContinuesNameTitle(header_[left]);
  }

  bool IsSeam(Span word, int at) const {
    const std::string_view left = header_[{word.begin, at}], right = header_[{at, word.end}];
    if (left.empty() || right.empty()) return false;  // a pair of quotes
    const bool longName = LongNameAtStart(right) > 0;
    const auto variable = FindVariable(names_, right);
    const bool rightKnown = longName || (variable && names_[*variable].starts_with(right));
    const bool newWord = IsCapital(right.front()) || (IsDigit(right.front()) && IsUnmistakable(right));
    const bool withinTitle =
        std::string_view("/+-_(").find(left.back()) != std::string_view::npos;  // "La/Yb"
    if (withinTitle || !(rightKnown || newWord)) return false;
    if (right == "eNd" && IsUsualWordWithE(header_[{word.begin, at + 1}])) return false;
    const bool leftKnown = !titles_.empty() && FindVariable(names_, left);
    if (leftKnown && rightKnown && word.size() >= 2 * kUnmistakable) return true;

    const bool endsNameTitle = MayEndNameTitle({word.begin, at}, right);
    if (endsNameTitle && longName) return true;

    const bool continues = !leftKnown && FollowsAfterOneBlank(word);
    const Evidence seen = Examine(continues ? ColumnBegin() : titles_.empty() ? 0 : word.begin, {at, at});
    if (!leftKnown && (rightKnown || endsNameTitle)) return seen.TwoColumns();
    const bool emptyColumnFollows = leftKnown && IsUnmistakable(left) && right.size() > 1;
    return !titles_.empty() && seen.NumbersEnd() && (seen.apart > 0 || emptyColumnFollows);
  }

  // Where a second title begins within a word.
  std::optional<int> Seam(Span word) const {
    constexpr int kLongestRun = 400;
    if (word.size() > kLongestRun || FindVariable(names_, header_[word]) || ContinuesNameTitle(header_[word]))
      return std::nullopt;
    for (int at = word.begin + std::max(LongNameAtStart(header_[word]), 1); at < word.end; ++at) {
      if (IsSeam(word, at)) return at;
    }
    return std::nullopt;
  }

  bool ContinuesLastTitle(Span word) const {
    if (!FollowsAfterOneBlank(word)) return false;
    const Title& last = titles_.back();
    const bool ofNames = titles_.size() == 1;
    if (ofNames ? ContinuesNameTitle(header_[word]) : !last.variable && IsSecondWord(header_[word]))
      return true;
    if (header_.At(last.span.end - 1) == ')') return false;
    if ((last.variable || ofNames) && FindVariable(names_, header_[word])) return false;
    const Evidence seen = Examine(ColumnBegin(), {last.span.end, word.begin});
    // A variable's column may be empty; but "FeO Total" and "Zr ppm" are one title.
    const bool newTitle = IsCapital(header_.At(word.begin)) && !SameName(header_[word], "Total");
    const bool emptyColumn = (seen.right == 0 && FindVariable(names_, header_[word])) ||
                             (seen.left == 0 && last.variable && newTitle);
    return !seen.TwoColumns() && !seen.NumbersEnd() && !emptyColumn;
  }

  void Add(Span word) {
    if (ContinuesLastTitle(word)) {
      word.begin = titles_.back().span.begin;
      titles_.pop_back();
    }
    titles_.push_back({word, titles_.empty() ? std::nullopt : FindVariable(names_, header_[word])});
  }

  const TableLine& header_;
  std::span<const TableLine> rows_;
  const VariableNames& names_;
  std::vector<Title> titles_;
  int reach_ = 0;  // where the word behind the one in hand begins
};

}  // namespace

bool HoldsTitles(const TableLine& line, const VariableNames& names) {
  const std::string_view first = line[line.words().front()];
  const auto others = std::span(line.words()).subspan(1);
  const bool saysSample = Upper(first).find("SAMPLE") != std::string::npos;
  if (!saysSample && std::ranges::any_of(others, [&](Span word) { return line.IsNumber(word); }))
    return false;

  int variables = 0, values = 0, loneDigits = 0;  // the last as in "Locality 1"
  for (const Span word : others) {
    if (SameName(line[word], "Nd")) continue;  // neodymium, or not determined
    if (LooksLikeValue(line[word])) {
      ++(word.size() == 1 && IsDigit(line.At(word.begin)) ? loneDigits : values);
    } else if (FindVariable(names, line[word])) {
      ++variables;
    }
  }
  const bool numbered = std::ranges::any_of(first, IsDigit);
  if (saysSample)
    return variables > (numbered ? values + loneDigits : values) || (values + loneDigits == 0 && !numbered);
  // A lone letter may be a type of granite.
  if (variables == 1) return others.size() == 1 && others.front().size() > 1 && !numbered;
  return values == 0 && (variables > 2 || 2 * variables > std::ssize(others));
}

std::vector<Title> TitlesByWords(const TableLine& header, const VariableNames& names) {
  std::vector<Title> titles;
  for (const Span word : header.words()) titles.push_back({word, FindVariable(names, header[word])});
  const bool namesHaveNoTitle = titles.front().variable && titles.front().span.begin > 0;
  if (namesHaveNoTitle) titles.insert(titles.begin(), Title{});
  titles.front().variable.reset();
  return titles;
}

std::vector<Title> TitlesOverColumns(const TableLine& header, std::span<const TableLine> rows,
                                     const VariableNames& names) {
  return TitleFinder(header, rows, names).Find();
}

bool ResemblesMissingVariable(std::string_view title, std::span<const Title> titles,
                              const VariableNames& names) {
  const auto firstWord = FindVariable(names, title.substr(0, title.find_first_of(" ([")));
  const auto lastWord = FindVariable(names, title.substr(title.rfind(' ') + 1));
  const auto holdsRatio = [&](const std::string& name) {
    const std::size_t slash = name.find('/');
    return slash != std::string::npos && title.find(name.substr(0, slash + 2)) != std::string_view::npos;
  };
  // "Fe2O3T", "Na2O+K2O" and "CaO/Al2O3" are titles in their own right.
  const auto runIntoAnother = [&](const std::string& name) {
    const std::size_t at = title.find(name);
    if (at == std::string_view::npos || title.find_first_of("+_") != std::string_view::npos) return false;
    const std::string_view rest = title.substr(at + name.size());
    const bool wordFollows = rest.size() > 1 && IsCapital(rest[0]) && IsSmall(rest[1]);
    if (name.size() <= 2) return at == 0 ? wordFollows : rest.empty() && IsSmall(title[at - 1]);
    if (rest.starts_with('/') || (at > 0 && title[at - 1] == '/')) return false;
    return at > 0 || wordFollows || FindVariable(names, rest);
  };
  for (int variable = 1; variable <= kVariableCount; ++variable) {
    const bool resembles = variable == firstWord || variable == lastWord || holdsRatio(names[variable]) ||
                           runIntoAnother(names[variable]);
    if (resembles && std::ranges::count(titles, variable, &Title::variable) == 0) return true;
  }
  return false;
}

}  // namespace gorvan::launcher
