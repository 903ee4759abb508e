// A line of a text table and the words on it. Positions count characters from 0.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace gorvan::launcher {

struct Span {
  int begin = 0, end = 0;

  int size() const { return end - begin; }
  bool empty() const { return end <= begin; }
  bool Overlaps(Span other) const { return begin < other.end && other.begin < end; }
  bool operator==(const Span&) const = default;
};

class TableLine {
 public:
  // A line in UTF-8 is brought into the code page, so that each character has one position.
  TableLine(std::string text, int number);

  int number() const { return number_; }
  const std::string& text() const { return text_; }

  // Blanks separate the words, unless they stand within double quotes.
  const std::vector<Span>& words() const { return words_; }

  // A blank, outside the line.
  char At(int position) const {
    return position >= 0 && position < std::ssize(text_) ? text_[position] : ' ';
  }

  // The span without the blanks at its ends.
  Span Trimmed(Span span) const;

  // What stands there, without any quotes around it.
  std::string_view operator[](Span span) const;

  // The length of the number with which what stands there begins; 0 when there is none. On a line with wide
  // gaps, that of each word is read once, however often the table is cut into columns.
  int NumberLength(Span span) const;
  bool IsNumber(Span span) const;

 private:
  std::string text_;
  std::vector<Span> words_;
  std::vector<int> numbers_;  // the length of the number with which each word begins, if there are wide gaps
  int number_;
};

// The length of the number with which a word begins; 0 when there is none.
int NumberLength(std::string_view word);

inline bool IsNumber(std::string_view word) {
  return !word.empty() && NumberLength(word) == std::ssize(word);
}

inline bool BeginsWithOneOf(std::string_view text, std::string_view characters) {
  return !text.empty() && characters.find(text.front()) != std::string_view::npos;
}

// Whether there are two blanks in a row, as between cells and not within one.
inline bool IsPadded(std::string_view text) { return text.find("  ") != std::string_view::npos; }

// Whether a word looks like what stands under a variable: "49.5", "49,3", "<0.5", "n.d.", "-", "###".
bool LooksLikeValue(std::string_view word);

// "n.d.", "bdl", "NA" and the like.
bool IsNotDetermined(std::string_view word);

}  // namespace gorvan::launcher
