#include "platform/short_names.h"

#include <algorithm>
#include <utility>

namespace gorvan {
namespace {

constexpr std::size_t kStemLength = 8;
constexpr std::size_t kExtensionLength = 3;

std::pair<std::string_view, std::string_view> SplitAtLastDot(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return {name, {}};
  return {name.substr(0, dot), name.substr(dot + 1)};
}

bool IsNameCharacter(char c) {
  return c > ' ' && c < 127 && std::string_view("\"*+,./:;<=>?[\\]|").find(c) == std::string_view::npos;
}

bool FitsAsItIs(std::string_view name) {
  const auto [stem, extension] = SplitAtLastDot(name);
  return !stem.empty() && stem.size() <= kStemLength && extension.size() <= kExtensionLength &&
         !name.ends_with('.') && std::ranges::all_of(stem, IsNameCharacter) &&
         std::ranges::all_of(extension, IsNameCharacter);
}

std::string Squeeze(std::string_view text, std::size_t length) {
  std::string kept = Upper(text);
  std::erase_if(kept, [](char c) { return !IsNameCharacter(c); });
  return kept.substr(0, length);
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
  std::erase_if(hostNames, [&](const std::string& name) { return byHostName_.contains(name); });
  std::ranges::sort(hostNames);
  // Names that fit come first, so that no alias takes the name of a real file.
  for (const std::string& name : hostNames) {
    if (FitsAsItIs(name) && byShortName_.try_emplace(Upper(name), name).second)
      byHostName_[name] = Upper(name);
  }
  for (const std::string& name : hostNames) {
    if (byHostName_.contains(name)) continue;
    const std::string alias = NewAlias(name);
    byShortName_[alias] = name;
    byHostName_[name] = alias;
  }
}

std::string ShortNames::NewAlias(std::string_view hostName) {
  const auto [longStem, longExtension] = SplitAtLastDot(hostName);
  const std::string stem = Squeeze(longStem, kStemLength - 2);
  std::string extension = Squeeze(longExtension, kExtensionLength);
  if (!extension.empty()) extension.insert(0, 1, '.');
  for (int& number = lastNumber_[stem + extension];;) {
    const std::string tail = '~' + std::to_string(++number);
    std::string alias = stem.substr(0, kStemLength - tail.size()) + tail + extension;
    if (!byShortName_.contains(alias)) return alias;
  }
}

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

bool MatchesPattern(std::string_view shortName, std::string_view pattern) {
  const auto [stem, extension] = SplitAtLastDot(shortName);
  const auto [stemPattern, extensionPattern] = SplitAtLastDot(pattern);
  return MatchesField(stem, stemPattern) && MatchesField(extension, extensionPattern);
}

}  // namespace gorvan
