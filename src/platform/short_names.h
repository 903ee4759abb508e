// The 8.3 names under which the files of a host folder appear.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace gorvan {

// One folder's names. A name that fits is itself, in capitals; any other gets an alias like BASALT~1.ROC.
// A name once given is kept for the run, whatever comes and goes beside it.
class ShortNames {
 public:
  void Learn(std::vector<std::string> hostNames);

  // Of a name that has been learnt.
  const std::string& ShortName(const std::string& hostName) const { return byHostName_.at(hostName); }

 private:
  std::string NewAlias(std::string_view hostName);

  std::map<std::string, std::string> byHostName_;
  std::map<std::string, std::string> byShortName_;
  std::map<std::string, int> lastNumber_;
};

// Turns a to z into A to Z and leaves every other character alone.
std::string Upper(std::string_view text);

// DOS wildcards: "*" and "?" in the name and in the extension. Both arguments are in capitals.
bool MatchesPattern(std::string_view shortName, std::string_view pattern);

}  // namespace gorvan
