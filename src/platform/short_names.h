// The 8.3 names under which the files of a host folder appear.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gorvan {

// One folder's names. A name that fits is itself, in capitals. Any other gets an alias like BAS~K3F2.ROC,
// which is worked out from that name alone and so is the same in every run. Only two names that would come
// out alike depend on each other, and then the one that was there first keeps what it has for the run.
class ShortNames {
 public:
  // Is given all the names of the folder, among them any that is about to be created.
  void Learn(std::vector<std::string> hostNames);

  // Of a name that has been learnt.
  const std::string& ShortName(const std::string& hostName) const { return byHostName_.at(hostName); }

  // Also of a file that is no longer there, or not yet.
  std::optional<std::string> HostName(const std::string& shortName) const;

 private:
  // Unless the short name is taken.
  void Give(const std::string& shortName, const std::string& hostName);

  std::map<std::string, std::string> byHostName_;
  std::map<std::string, std::string> byShortName_;
};

// The name of a file's companion with another extension (".NOR") among the names of their folder.
std::string CompanionName(const std::string& hostName, std::string_view extension,
                          const std::vector<std::string>& hostNames);

// DOS wildcards: "*" and "?" in the name and in the extension. Both arguments are in capitals.
bool MatchesPattern(std::string_view shortName, std::string_view pattern);

}  // namespace gorvan
