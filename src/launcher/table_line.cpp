#include "launcher/table_line.h"

#include "console/number_text.h"
#include "console/text.h"
#include "platform/codepage.h"

namespace gorvan::launcher {
namespace {

// A text that is not UTF-8 stays as it is. An accent that is a character of its own keeps a position too.
std::string InCodePage(std::string text) {
  const auto isAscii = [](unsigned char c) { return c < 0x80; };
  if (std::ranges::all_of(text, isAscii)) return text;
  std::string decoded;
  for (std::string_view rest = text; !rest.empty();) {
    const std::size_t size = Utf8Length(rest);
    if (size > rest.size() || (size == 1 && !isAscii(rest.front()))) return text;
    const std::string character = rest.starts_with("\u00A0") ? " " : FromUtf8(rest.substr(0, size));
    decoded += character.empty() ? '?' : character.front();
    rest.remove_prefix(size);
  }
  return decoded;
}

}  // namespace

TableLine::TableLine(std::string text, int number) : text_(InCodePage(std::move(text))), number_(number) {
  std::erase(text_, '\f');
  text_.resize(text_.find_last_not_of(std::string_view("\t\0", 2)) + 1);
  for (int at = 0; at < StringLength(text_); ++at) {
    if (text_[at] == ' ') continue;
    const int begin = at;
    if (text_[at] == '"') {
      const std::size_t close = text_.find('"', at + 1);
      if (close != std::string::npos && At(static_cast<int>(close) + 1) == ' ') at = static_cast<int>(close);
    }
    while (At(at) != ' ') ++at;
    words_.push_back({begin, at});
  }
  // A line with wide gaps may be cut into columns in several ways, which share the number with which each
  // word begins.
  const auto wideGap = [](Span word, Span next) { return next.begin - word.end > 1; };
  if (std::ranges::adjacent_find(words_, wideGap) != words_.end()) {
    for (const Span word : words_) numbers_.push_back(launcher::NumberLength((*this)[word]));
  }
}

Span TableLine::Trimmed(Span span) const {
  span.end = std::min(span.end, StringLength(text_));
  while (!span.empty() && At(span.begin) == ' ') ++span.begin;
  while (!span.empty() && At(span.end - 1) == ' ') --span.end;
  return span;
}

std::string_view TableLine::operator[](Span span) const {
  if (span.size() >= 2 && At(span.begin) == '"' && At(span.end - 1) == '"')
    span = {span.begin + 1, span.end - 1};
  return span.empty() ? std::string_view() : std::string_view(text_).substr(span.begin, span.size());
}

int TableLine::NumberLength(Span span) const {
  if (!numbers_.empty()) {
    const auto word = std::ranges::lower_bound(words_, span.begin, {}, &Span::begin);
    if (word != words_.end() && *word == span) return numbers_[word - words_.begin()];
  }
  return launcher::NumberLength((*this)[span]);
}

bool TableLine::IsNumber(Span span) const {
  const std::string_view text = (*this)[span];
  return !text.empty() && NumberLength(span) == std::ssize(text);
}

int NumberLength(std::string_view word) {
  std::string_view rest = word;
  return TakeNumber(rest) ? StringLength(word) - StringLength(rest) : 0;
}

bool LooksLikeValue(std::string_view word) {
  const auto isCapital = [](char c) { return c >= 'A' && c <= 'Z'; };
  if (BeginsWithOneOf(word, "<>")) return true;
  if (BeginsWithOneOf(word, "0123456789+-.,#*"))
    return std::ranges::none_of(word, isCapital) || IsNumber(word);
  return IsNotDetermined(word);
}

bool IsNotDetermined(std::string_view word) {
  std::string letters = Upper(word);
  std::erase_if(letters, [](char c) { return c == '.' || c == '/'; });
  constexpr std::string_view kNotDetermined[] = {"ND", "NA", "BD", "BDL", "TR", "NAN"};
  return std::ranges::count(kNotDetermined, letters) > 0;
}

}  // namespace gorvan::launcher
