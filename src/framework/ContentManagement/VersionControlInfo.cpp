/*
 * Fills one record from the build's PRANKO_VC macros on the first call and returns that same
 * record by reference afterwards.
 */
#include "framework/ContentManagement/VersionControlInfo.h"

#include "framework/VersionControlData.h"

namespace QV::ContentManagement {

const VersionControlInfo& VersionControlInfo::GetVersionControlInfo() {
    // The values are matched by position, so their order must follow the struct's fields.
    static const VersionControlInfo info{PRANKO_VC_REVISION, PRANKO_VC_NODE, PRANKO_VC_BRANCH,
                                         PRANKO_VC_USER,     PRANKO_VC_DATE, PRANKO_VC_BUILD_USER};
    return info;
}

}  // namespace QV::ContentManagement
