// Numbers as text and back. Infinity and not-a-number are written as dashes, which read back as 0.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gorvan {

// The shortest form: at most 7 significant digits, no zero before the point and none trailing (.5, -12.25);
// exponent form below 0.0001 and from 10,000,000 on (1E-05, 2.5E+07).
std::string Shortest(float value);
void AppendShortest(std::string& text, float value);

// With as many digits dropped as it takes to fit the width (5.6789E-05); too long only where even one will
// not.
std::string Shortest(float value, int width);

// The decimal number that the shortest form stands for: .1 and not .100000001, whose multiples would drift.
double AsTyped(float value);

// The shortest form with its sign position: a leading blank when the number is not negative.
std::string SpacedShortest(float value);
std::string SpacedShortest(int value);

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the number at the start of a text, after any blanks, and removes it.
std::optional<float> TakeNumber(std::string_view& text);

// The number at the start of a text, after any blanks; `none` when there is none or a float cannot hold it.
float LeadingNumber(std::string_view text, float none = 0);

// The number that is the whole text, but for blanks.
std::optional<float> ParseNumber(std::string_view text);

// A screen field, exactly as wide as its mask: "#" digits, ".", "," for groups of three, a leading "+", "$$"
// or "**". A number that does not fit shows "%" and its rightmost characters. Any other mask gives "".
std::string FormatNumber(float value, std::string_view mask);
std::string FormatNumber(int value, std::string_view mask);

// What fills one field of a listing mask.
struct ListingItem {
  ListingItem(float value) : number(value) {}
  ListingItem(int value) : number(static_cast<float>(value)) {}
  ListingItem(std::string_view value) : text(value) {}
  ListingItem(const std::string& value) : text(value) {}
  ListingItem(const char* value) : text(value) {}

  float number = 0;
  std::string_view text;
};

// A line of a listing. "###.##" is a number field; a number too large for it is written whole after a "%".
// "\  \" is a text field, both backslashes counted. Other characters stand as they are, and the line ends
// before the first field that has no item:  FormatListing(R"(\    \ ###.##%)", {name, percent}).
std::string FormatListing(std::string_view mask, std::initializer_list<ListingItem> items);

// Such a mask, read once for the many lines that it lays out.
class ListingMask {
 public:
  explicit ListingMask(std::string_view mask);

  void AppendTo(std::string& line, std::initializer_list<ListingItem> items) const;

 private:
  struct Field {
    std::size_t begin = 0;  // in the mask, behind the characters that stand before it
    int width = 0;
    bool text = false;
    int places = 0;  // after the point of a number field; -1 where it has none
  };

  std::string line_;  // the mask with each number field as it shows 0
  std::vector<Field> fields_;
};

// One number field of such a mask, filled in double precision.
std::string ListingNumber(double value, std::string_view field);

}  // namespace gorvan
