/*
 * Gives the files of a host folder DOS names of at most eight and three characters, and matches
 * such names against wildcards. Learn first lets the names that fit stand for themselves, then
 * makes aliases for the rest from a few letters and a hash. Both passes store through Give, which
 * keeps two maps that mirror each other.
 */
#include "platform/short_names.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/codepage.h"

namespace gorvan {
namespace {

constexpr std::size_t kStemLength = 8;
constexpr std::size_t kExtensionLength = 3;
constexpr std::size_t kTagLength = 4;

std::pair<std::string_view, std::string_view> SplitAtLastDot(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return {name, {}};
  return {name.substr(0, dot), name.substr(dot + 1)};
}

bool IsNameCharacter(char c) {
  return static_cast<unsigned char>(c) > ' ' &&
         std::string_view("\"*+,./:;<=>?[\\]|").find(c) == std::string_view::npos;
}

// A text that the conversion there and back would change does not fit. The length counts converted
// characters, not UTF-8 bytes.
bool Fits(std::string_view hostText, std::size_t length) {
  const std::string text = FromUtf8(hostText);
  return ToUtf8(text) == hostText && text.size() <= length && std::ranges::all_of(text, IsNameCharacter);
}

// "name." splits just like "name", so the closing dot has to be refused here.
bool FitsAsItIs(std::string_view hostName) {
  const auto [stem, extension] = SplitAtLastDot(hostName);
  return !stem.empty() && !hostName.ends_with('.') && Fits(stem, kStemLength) &&
         Fits(extension, kExtensionLength);
}

std::string Squeeze(std::string_view hostText, std::size_t length) {
  std::string kept = Upper(FromUtf8(hostText));
  std::erase_if(kept, [](char c) { return !IsNameCharacter(c); });
  return kept.substr(0, length);
}

// Letters and digits from the FNV-1a hash of the text. Stored configurations rely on them.
std::string Tag(std::string_view text) {
  constexpr std::string_view kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::uint32_t hash = 2166136261;
  for (const unsigned char c : text) hash = (hash ^ c) * 16777619;
  std::string tag;
  // The lowest digit comes first, and zeros fill up: a hash of 36 would give "0100".
  for (; tag.size() < kTagLength; hash /= kDigits.size()) tag += kDigits[hash % kDigits.size()];
  return tag;
}

// An extension that has to be shortened ends in "~", lest it pass for another.
std::string Alias(const std::string& hostName, int attempt) {
  // No host file name contains a slash, so a further attempt cannot hash the text of another
  // file's name.
  const auto [stem, extension] = SplitAtLastDot(hostName);
  const std::string alias =
      Squeeze(stem, kStemLength - 1 - kTagLength) + '~' + Tag(hostName + std::string(attempt, '/'));
  if (extension.empty()) return alias;
  return alias + '.' +
         (Fits(extension, kExtensionLength) ? Squeeze(extension, kExtensionLength)
                                            : Squeeze(extension, kExtensionLength - 1) + '~');
}

bool MatchesField(std::string_view text, std::string_view pattern) {
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '*') return true;
    if (pattern[i] != '?' && (i >= text.size() || text[i] != pattern[i])) return false;
  }
  return text.size() <= pattern.size();
}

}  // namespace

void ShortNames::Learn(std::vector<std::string> hostNames) {
  // The search below needs the order, which also makes the result independent of how the host
  // lists its files.
  std::ranges::sort(hostNames);
  // Names that fit come first, so that no alias takes the name of a real file.
  for (const std::string& name : hostNames) {
    if (byHostName_.contains(name) || !FitsAsItIs(name)) continue;
    const std::string own = Upper(FromUtf8(name));
    // A holder that has left the folder gives up the name. One that is still there keeps it, Give
    // then does nothing, and this file gets an alias in the second pass.
    if (const auto holder = HostName(own); holder && !std::ranges::binary_search(hostNames, *holder)) {
      byHostName_.erase(*holder);
      byShortName_.erase(own);
    }
    Give(own, name);
  }
  for (const std::string& name : hostNames) {
    for (int attempt = 0; !byHostName_.contains(name); ++attempt) Give(Alias(name, attempt), name);
  }
}

// A refused name leaves both maps untouched, which is how Learn sees that it has to try again.
void ShortNames::Give(const std::string& shortName, const std::string& hostName) {
  if (byShortName_.try_emplace(shortName, hostName).second) byHostName_[hostName] = shortName;
}

std::optional<std::string> ShortNames::HostName(const std::string& shortName) const {
  const auto found = byShortName_.find(shortName);
  return found == byShortName_.end() ? std::nullopt : std::optional(found->second);
}

std::string CompanionName(const std::string& hostName, std::string_view extension,
                          const std::vector<std::string>& hostNames) {
  const auto [stem, ownExtension] = SplitAtLastDot(hostName);
  // The extension brings its own dot. "plan.roc" with ".NOR" leads to "plan.nor", but to
  // "PLAN.NOR" if that is the one spelling present.
  const std::string name =
      std::string(stem) + (UpperUtf8(ownExtension) == ownExtension ? Upper(extension) : Lower(extension));
  const auto spells = [](const std::string& text) {
    return [capitals = UpperUtf8(text)](const std::string& other) { return UpperUtf8(other) == capitals; };
  };
  // An older companion may be spelt with other capitals, unless capitals are what tells two files apart here.
  if (std::ranges::count_if(hostNames, spells(hostName)) > 1 ||
      std::ranges::count_if(hostNames, spells(name)) != 1)
    return name;
  return *std::ranges::find_if(hostNames, spells(name));
}

// A pattern without a dot asks for an empty extension: "*" passes over "A.TXT", while "*.*" also
// takes "README".
bool MatchesPattern(std::string_view shortName, std::string_view pattern) {
  const auto [stem, extension] = SplitAtLastDot(shortName);
  const auto [stemPattern, extensionPattern] = SplitAtLastDot(pattern);
  return MatchesField(stem, stemPattern) && MatchesField(extension, extensionPattern);
}

}  // namespace gorvan
