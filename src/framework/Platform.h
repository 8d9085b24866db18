#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "framework/Locale.h"

namespace QV {

// The platform library's general entries. Without the library each answers
// as a machine with nothing to tell: en_US, no memory categories.
class Platform {
public:
    static void Initialize();
    static void UpdateFramework();
    static Locale GetSystemLocale();
    static void OpenURL(const std::string& url);
    static uint32_t GetDetailedMemoryReportCategoryCount();
    static std::string GetDetailedMemoryReportCategoryName(uint32_t category);
    // `buffer` holds one entry per category.
    static void GetDetailedMemoryReport(uint64_t* buffer);
    static std::map<std::string, uint64_t> GetDetailedMemoryReport();
};

}  // namespace QV
