#include "console/item_reader.h"

#include <algorithm>
#include <cmath>
#include <istream>

#include "console/cell_value.h"
#include "console/number_text.h"
#include "console/rounding.h"
#include "console/text.h"

namespace gorvan {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char kCtrlZ = '\x1A';
constexpr char kEndsTooSoon[] = "The file ends too soon.";

// A lambda, which the algorithms that take it compile in.
constexpr auto IsBlank = [](char c) { return c == ' ' || c == '\t'; };

}  // namespace

void AppendQuotedText(std::string& line, std::string_view text) {
  line += '"';
  for (const char c : text) line += c == '"' ? '\'' : c == '\r' || c == '\n' ? ' ' : c;
  line += '"';
}

std::string QuotedText(std::string_view text) {
  std::string item;
  AppendQuotedText(item, text);
  return item;
}

ItemReader::ItemReader(const std::string& path) : owned_(OpenInput(path)), in_(*owned_), name_(path) {}

ItemReader::ItemReader(std::istream& in, std::string name) : in_(in), name_(std::move(name)) {}

ItemReader::~ItemReader() = default;

void ItemReader::Fail(const std::string& reason, int line) const { throw FileError(name_, reason, line); }

bool ItemReader::LoadLine() {
  inLine_ = false;
  if (nextLine_ == std::string::npos) {
    std::string& text = upToLineFeed_;
    if (!std::getline(in_, text)) {
      if (in_.bad()) Fail("The file cannot be read.");
      return false;
    }
    if (lineNumber_ == 0 && text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    if (in_.eof()) {
      while (text.ends_with(kCtrlZ)) text.pop_back();
      if (text.empty()) return false;
    }
    while (text.ends_with('\r')) text.pop_back();
    nextLine_ = 0;
  }
  const std::size_t end = upToLineFeed_.find('\r', nextLine_);
  line_.assign(upToLineFeed_, nextLine_, end - nextLine_);
  nextLine_ = end == std::string::npos ? end : end + 1;
  ++lineNumber_;
  at_ = 0;
  inLine_ = true;
  return true;
}

bool ItemReader::OutOfLines() { return !inLine_ && !LoadLine(); }

bool ItemReader::AtEnd() {
  while (!OutOfLines()) {
    if (!std::all_of(line_.begin() + at_, line_.end(), IsBlank)) return false;
    SkipRestOfLine();
  }
  return true;
}

std::string ItemReader::Line() {
  if (OutOfLines()) Fail(kEndsTooSoon);
  SkipRestOfLine();
  return line_.substr(at_);
}

std::string_view ItemReader::RestOfLine() const { return inLine_ ? std::string_view(line_).substr(at_) : ""; }

bool ItemReader::OnlyEmptyItemsLeft() const {
  return RestOfLine().find_first_not_of(", \t\"") == std::string_view::npos;
}

void ItemReader::EndLine() {
  if (!OnlyEmptyItemsLeft()) Fail(kItemsLeftOver);
  SkipRestOfLine();
}

int ItemReader::SkipComment() {
  int numbers = 0;
  while (!OnlyEmptyItemsLeft() && ParseNumber(Item(Place::LastOfRecord))) ++numbers;
  SkipRestOfLine();
  return numbers;
}

int ItemReader::BeginRecord() {
  constexpr int kFewestSeparators = 4;
  if (AtEnd()) Fail(kEndsTooSoon);
  const std::string_view line = RestOfLine();
  if (line.find(';') != std::string_view::npos &&
      std::ranges::count(line, ';') >=
          std::max<std::ptrdiff_t>(std::ranges::count(line, ','), kFewestSeparators)) {
    Fail(kSemicolons);
  }
  return lineNumber_;
}

void ItemReader::EndRecord(int firstLine) {
  if (!OnlyEmptyItemsLeft()) Fail("The sample that begins here has too many or too few items.", firstLine);
  SkipRestOfLine();
}

void ItemReader::EndFile() {
  while (!AtEnd()) EndLine();
}

bool ItemReader::SkipEmptyItems() {
  if (AtEnd() || !OnlyEmptyItemsLeft()) return false;
  SkipRestOfLine();
  return true;
}

std::string_view ItemReader::Item(Place place) {
  const bool afterComma = inLine_ && at_ > 0;
  const bool itemHere = inLine_ && at_ < line_.size() && !IsBlank(line_[at_]);  // as AtEnd would find
  if (!itemHere && !(afterComma && place == Place::LastOfRecord) && AtEnd()) Fail(kEndsTooSoon);

  const char* const end = line_.data() + line_.size();
  const char* first = line_.data() + at_;
  while (first != end && IsBlank(*first)) ++first;
  const bool quoted = first != end && *first == '"';
  if (quoted) ++first;
  const char* last = first;
  for (const char close = quoted ? '"' : ','; last != end && *last != close;) ++last;
  const char* comma = last;
  if (quoted) {
    // Or it would take in the items behind it, and the reader would fail on a later line.
    if (last == end) {
      Fail("The text that begins " + QuotedText(std::string_view(first, last).substr(0, 20)) +
           " has no closing double quote.");
    }
    // "Mauna "Loa" 2" would be read as Mauna, with the rest of it dropped.
    comma = std::find(last, end, ',');
    if (!std::all_of(last + 1, comma, IsBlank)) {
      Fail("The text that begins " + QuotedText(std::string_view(first, last).substr(0, 20)) +
           " holds a double quote. Write an apostrophe for it.");
    }
  } else {
    while (last != first && IsBlank(last[-1])) --last;
  }

  inLine_ = comma != end;
  at_ = static_cast<std::size_t>(comma - line_.data()) + 1;
  return {first, last};
}

float ItemReader::Number(Place place) {
  // A number alone in its item, as nearly every one is, is read where it stands: what ReadCell would find in
  // the item, as a number ends alike at a blank, a comma or the end of the line. Anything else, or nothing,
  // is for ReadCell.
  if (inLine_) {
    std::string_view rest = std::string_view(line_).substr(at_);
    if (const std::optional<float> number = TakeNumber(rest)) {
      while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
      if (rest.empty() || rest.front() == ',') {
        inLine_ = !rest.empty();
        at_ = line_.size() - rest.size() + 1;
        return *number;
      }
    }
  }
  return DataNumber(Item(place));
}

float ItemReader::DataNumber(std::string_view item, float none) const {
  const CellValue cell = ReadCell(item);
  if (cell.IsDamaged()) Fail(WhyDamaged(item));
  return cell.IsNumber() ? cell.number : none;
}

float ItemReader::StrictNumber() { return NumberOf(Item(Place::InsideRecord)); }

int ItemReader::Integer(int least, int most) { return WholeNumber(Item(Place::InsideRecord), least, most); }

float ItemReader::NumberOf(std::string_view item) const {
  const auto number = ParseNumber(item);
  if (!number) Fail(QuotedText(item.substr(0, 20)) + " is not a number.");
  return *number;
}

int ItemReader::WholeNumber(std::string_view item, int least, int most) const {
  const float number = NumberOf(item);
  if (number != std::floor(number) || Nearest(number) < least || Nearest(number) > most) {
    Fail(Shortest(number) + " is not a whole number from " + std::to_string(least) + " to " +
         std::to_string(most) + '.');
  }
  return Nearest(number);
}

}  // namespace gorvan
