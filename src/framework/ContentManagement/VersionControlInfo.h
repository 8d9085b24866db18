#pragma once
#include <string>

namespace QV::ContentManagement {

// Which commit this build was made from, and by whom; taken from git when the build was configured.
struct VersionControlInfo {
    std::string Revision;  // the count of commits
    std::string Node;      // 12 hex digits of the commit
    std::string Branch;
    std::string User;      // the committer's short name
    std::string Date;      // as "Wed Apr 19 12:26:43 2023 +0200"
    std::string BuildUser;

    static const VersionControlInfo& GetVersionControlInfo();
};

}  // namespace QV::ContentManagement
