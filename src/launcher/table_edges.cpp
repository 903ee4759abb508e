#include "launcher/table_edges.h"

#include <numeric>
#include <utility>

#include "console/number_text.h"
#include "console/text.h"

namespace gorvan::launcher {
namespace {

// A count for each place on a line. Adding to a span takes no longer than adding to one place.
class Tally {
 public:
  explicit Tally(int width) : steps_(width + 2) {}

  void Add(Span places, int votes) {
    if (places.empty()) return;
    steps_[places.begin] += votes;
    steps_[places.end] -= votes;
  }

  void Add(int place, int votes) { Add({place, place + 1}, votes); }

  std::vector<int> Counts() const {
    std::vector<int> counts(steps_.size());
    std::partial_sum(steps_.begin(), steps_.end(), counts.begin());
    return counts;
  }

 private:
  std::vector<int> steps_;  // by how much each count exceeds the one before it
};

bool IsText(std::string_view word) {
  return word.ends_with('<') || word.ends_with('>') || !LooksLikeValue(word);
}

// Where the "<0.5" or "n.d." of the next cell begins in a text; else its length.
int MarkAtEnd(std::string_view text) {
  return static_cast<int>(std::min({text.find('<'), text.find("n.d."), text.size()}));
}

// An edge goes where it does the least harm, and among such places where most cells begin or end.
class Votes {
 public:
  Votes(std::span<const Title> titles, int width, Side numbers)
      : titles_(titles), numbers_(numbers), width_(width), harm_(width), support_(width) {}

  void Add(const TableLine& row) {
    std::size_t owner = 0;
    bool afterText = false;
    for (Span previous; const Span word : row.words()) {
      const std::string_view text = row[word];
      const bool close = !previous.empty() && previous.end + 1 == word.begin;
      const bool partOfPhrase =  // "KV 1", "alkali basalt", "< 2"
          close && afterText && (IsText(text) || std::ranges::all_of(text, IsDigit));
      const int length = partOfPhrase || word.begin == 0 ? 0 : row.NumberLength(word);
      const int end = length > 0 ? word.begin + length : word.end;

      // A word may be a cell of its owner or, standing in the gap behind it, of the next title.
      const std::size_t previousOwner = std::exchange(owner, Owner(owner, end));
      const Span title = titles_[owner].span;
      const bool secondCell = !close && !previous.empty() && owner == previousOwner;
      if (secondCell || (length > 0 && numbers_ == Side::Left && word.begin >= title.end)) {
        harm_.Add({word.end, Limit(owner) + 1}, kGrave);  // if it stayed with its owner
      } else if (length > 0 || (previous.empty() && owner == 0)) {
        harm_.Add({title.end, word.begin + 1}, kGrave);  // if it did not
      }

      if (partOfPhrase) {
        harm_.Add({previous.end, word.begin + 1}, kSlight);
      } else if (length == 0 && (!close || !IsText(text))) {
        support_.Add(word.begin, 1);
      }
      AddWord(row, word, length > 0 ? end : word.begin + MarkAtEnd(text));
      if (length > 0 && row.At(end) != '.') support_.Add(end, 2);  // the end of a number counts twice
      previous = word;
      afterText = partOfPhrase || IsText(text);
    }
  }

  std::vector<Edge> Count() const {
    const std::vector<int> harm = harm_.Counts(), support = support_.Counts();
    std::vector<Edge> edges;
    for (std::size_t i = 0; i < titles_.size(); ++i) {
      int best = Limit(i);
      for (int at = best; at >= titles_[i].span.end; --at) {
        if (std::pair(harm[at], -support[at]) < std::pair(harm[best], -support[best])) best = at;
      }
      edges.push_back({best, support[best] > harm[best] / kGrave || titles_[i].span.end == Limit(i)});
    }
    if (!titles_.back().variable) edges.back().at = width_;
    return edges;
  }

 private:
  static constexpr int kSlight = 1, kGrave = 2;

  // The last title that begins at or before a word's last character.
  std::size_t Owner(std::size_t from, int end) const {
    while (from + 1 < titles_.size() && Limit(from) < end) ++from;
    return from;
  }

  // No edge should part a word, except at the seam of two cells that touch: "49.5n.d.", "49.512.25".
  void AddWord(const TableLine& row, Span word, int seam) {
    if (row.At(seam) == '.') return harm_.Add({seam, word.end}, kGrave);
    harm_.Add({word.begin + 1, word.end}, kGrave);
    if (seam > word.begin && seam < word.end) harm_.Add(seam, -2 * kGrave);
  }

  int Limit(std::size_t title) const {
    return title + 1 < titles_.size() ? titles_[title + 1].span.begin : width_;
  }

  std::span<const Title> titles_;
  Side numbers_;
  int width_;
  Tally harm_, support_;
};

}  // namespace

std::vector<Edge> FindEdges(std::span<const Title> titles, std::span<const TableLine> rows, Side numbers) {
  int width = titles.back().span.end;
  for (const TableLine& row : rows) width = std::max(width, StringLength(row.text()));
  Votes votes(titles, width, numbers);
  for (const TableLine& row : rows) votes.Add(row);
  return votes.Count();
}

}  // namespace gorvan::launcher
