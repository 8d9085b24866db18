#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "tools/loc/TextEntry.h"

namespace loc {

// The XML shapes of the tools: a root `strings` with `string` children.
// Every reader returns false with `error` naming the file, the line and
// the attribute at fault; nothing is half read.
class XmlLists {
public:
    // A source export: only the `text` of each `string` counts.
    static bool ReadExport(std::string_view xml, const std::string& file, std::vector<std::string>& texts,
                           std::string& error);
    // A text list: `text`, `xml` and `line` on each `string`.
    static bool ReadTextList(std::string_view xml, const std::string& file, std::vector<TextEntry>& out,
                             std::string& error);
    // A template: `id` and `number` on each `string`.
    static bool ReadTemplate(std::string_view xml, const std::string& file, std::vector<TemplateEntry>& out,
                             std::string& error);

    static std::string WriteTextList(const std::vector<TextEntry>& entries);
    static std::string WriteTemplate(const std::vector<TemplateEntry>& entries);
};

}  // namespace loc
