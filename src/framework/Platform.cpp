/*
 * Forwards the platform calls to C functions that are looked up by name in the native library. An
 * entry that is not found turns its call into a no-op or a neutral answer, so callers need no
 * check of their own. Strings handed back by the library go through Take, which copies and frees
 * them. The memory report map joins three entries: the count, the numbers and one name per
 * category.
 */
#include "framework/Platform.h"

#include <cstdlib>
#include <vector>

#include "framework/NativeLibrary.h"

namespace QV {
namespace {

// Copies a string the library allocated and frees it; empty for none.
std::string Take(char* s) {
    if (!s) return {};
    std::string out(s);
    // The library must have allocated the string with the matching malloc, as it is released with
    // free.
    std::free(s);
    return out;
}

}  // namespace

void Platform::Initialize() {
    if (auto f = NativeLibrary::Entry<void (*)()>("Platform_initFramework")) f();
}

void Platform::UpdateFramework() {
    if (auto f = NativeLibrary::Entry<void (*)()>("Platform_updateFramework")) f();
}

Locale Platform::GetSystemLocale() {
    auto f = NativeLibrary::Entry<char* (*)()>("Platform_getSystemLocale");
    const std::string text = f ? Take(f()) : std::string();
    // An absent entry, a null answer and an empty string all end here as en_US.
    return Locale(text.empty() ? "en_US" : text);
}

void Platform::OpenURL(const std::string& url) {
    if (auto f = NativeLibrary::Entry<void (*)(const char*)>("Platform_openURL")) f(url.c_str());
}

uint32_t Platform::GetDetailedMemoryReportCategoryCount() {
    auto f = NativeLibrary::Entry<uint32_t (*)()>("Platform_getDetailedMemoryReportCategoryCount");
    return f ? f() : 0;
}

std::string Platform::GetDetailedMemoryReportCategoryName(uint32_t category) {
    auto f = NativeLibrary::Entry<char* (*)(uint32_t)>("Platform_getDetailedMemoryReportCategoryName");
    return f ? Take(f(category)) : std::string();
}

void Platform::GetDetailedMemoryReport(uint64_t* buffer) {
    if (auto f = NativeLibrary::Entry<void (*)(uint64_t*)>("Platform_getDetailedMemoryReport")) f(buffer);
}

std::map<std::string, uint64_t> Platform::GetDetailedMemoryReport() {
    std::map<std::string, uint64_t> out;
    const uint32_t count = GetDetailedMemoryReportCategoryCount();
    // The library writes `count` entries: a count it cannot mean is not asked for.
    if (count == 0 || count > 4096 || !NativeLibrary::Lookup("Platform_getDetailedMemoryReport")) return out;
    std::vector<uint64_t> buffer(count, 0);
    GetDetailedMemoryReport(buffer.data());
    // Names are the keys, so of two categories with the same name the later number stays.
    for (uint32_t i = 0; i < count; ++i) out[GetDetailedMemoryReportCategoryName(i)] = buffer[i];
    return out;
}

}  // namespace QV
