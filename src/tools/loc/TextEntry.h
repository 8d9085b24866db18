#pragma once
#include <string>

namespace loc {

// One translated text of a text list: the text, the source file it came
// from (`xml`) and its place in that file (`line`).
struct TextEntry {
    std::string text;
    long long xml = 0;
    long long line = 0;
    friend bool operator==(const TextEntry&, const TextEntry&) = default;
};

// One key of a template: the position of its text in a text list, or
// `kNoText`.
struct TemplateEntry {
    static constexpr long long kNoText = 999999999;
    std::string id;
    long long number = kNoText;
    friend bool operator==(const TemplateEntry&, const TemplateEntry&) = default;
};

}  // namespace loc
