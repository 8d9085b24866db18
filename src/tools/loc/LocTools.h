#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/strings/StringTableText.h"
#include "tools/loc/TextEntry.h"

namespace loc {

// What a tool made: the output file's contents (none for the tools that only
// report), what it has to say, and the faults that fail its run.
struct ToolResult {
    std::string output;
    std::vector<std::string> messages;
    std::vector<std::string> errors;
};

using Rows = std::vector<engine::StringTableText::Entry>;

// The eight string-table tools, on data already read.
class LocTools {
public:
    // Each source's texts in order, recorded as (text, source index, index
    // in the source); without doubles, an empty text or one taken before is
    // left out.
    static std::vector<TextEntry> Merge(const std::vector<std::vector<std::string>>& sources, bool withDoubles,
                                        ToolResult& result);
    // For each entry of `noDoubles`, the entry of `withDoubles` from the same
    // source and place, when there is one.
    static std::vector<TextEntry> GetNoDoubles(const std::vector<TextEntry>& withDoubles,
                                               const std::vector<TextEntry>& noDoubles);
    // The entries of `list` whose source and place also occur in `other`.
    static std::vector<TextEntry> Diff(const std::vector<TextEntry>& list, const std::vector<TextEntry>& other);
    // A string table from a template and a text list: each key with the text
    // at its position. A position past the list is an error for that key
    // (its line is left out); a template id that is empty or starts with
    // ";" is a blank or comment line, copied as it stands.
    static ToolResult LangCreator(const std::vector<TextEntry>& texts, const std::vector<TemplateEntry>& templ);
    // A string table with a line for every key of `original`: its text when
    // the text list has it (or one within 4 edits), else a marker saying
    // why it is missing (tutorial, new key, missing).
    static ToolResult TemplateLangCreator(const std::vector<TextEntry>& texts, const Rows& original);
    // `full`'s rows in order, each replaced by `extra`'s row of that key.
    static ToolResult UpdateLangWithKeys(const Rows& full, const Rows& extra);
    // One message a text: its position, "<>", the text.
    static ToolResult TemplateXMLCreator(const std::vector<TextEntry>& texts);
    // "---N---": how many texts of the list are empty.
    static ToolResult XMLExample(const std::vector<TextEntry>& texts);

    // A table line's text with its line breaks written as \n, so the line
    // stays one line.
    static std::string EscapeLineBreaks(std::string_view text);
    // Whether `key` names an episode text ("L12a": L, one or two digits, a letter).
    static bool IsEpisodeKey(std::string_view key);
    // Edit distance (insert, delete, substitute: 1 each), or more than
    // `limit` once it is sure to pass it.
    static std::size_t Distance(std::string_view a, std::string_view b, std::size_t limit);
};

}  // namespace loc
