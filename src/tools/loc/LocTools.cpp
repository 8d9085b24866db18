/*
 * Builds string-table lines of the form key, "<>", text, and compares text lists, from data
 * already in memory. A text's identity is its source index and its place there, assigned by Merge
 * and matched by GetNoDoubles and Diff; LangCreator instead picks a text by its position in the
 * list. Faults and counts are gathered in a ToolResult, so one bad entry doesn't stop the rest. No
 * state is kept between calls.
 */
#include "tools/loc/LocTools.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace loc {
namespace {

// The parentheses matter: braces would choose the initializer-list constructor and give two
// characters instead of 44.
const std::string kNoTextMarker(44, '@');
const std::string kTutorialMarker = "@@@@@@@@@@@@---TUTORIAL---@@@@@@@@@@@@";
const std::string kNewKeyMarker = "@@@@@@@@@@@@---NEW KEY---@@@@@@@@@@@@";
const std::string kMissingMarker = "@@@@@@@@@@@@---MISSING---@@@@@@@@@@@@";

// Keys added to the game after the texts were sent out for translation.
const char* const kNewKeys[] = {"SENSIBILITYTIP",
                                "SENSIBILITYDESC_PC",
                                "SENSIBILITYDESC_MB",
                                "LANGBUTTON",
                                "LANGPT",
                                "LANGEN",
                                "MINCOINS",
                                "UP_LEFT_SIDE_TEMPLE_ZONE208",
                                "UP_RIGHT_SIDE_TEMPLE_ZONE208",
                                "DOWN_LEFT_SIDE_TEMPLE_ZONE208",
                                "DOWN_RIGHT_SIDE_TEMPLE_ZONE208",
                                "MIDDLE_ZONE208",
                                "MIDDLE_ZONE",
                                "BALLOON_NAME",
                                "TURBAN_DESC",
                                "TURBAN_HEDGEHOG_DESC",
                                "TURBAN_OCTOPUS_DESC"};

// Folds byte by byte, so multi-byte letters aren't matched across case. The lambda takes unsigned
// char because std::tolower is undefined for negative values other than EOF.
std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

std::pair<long long, long long> Place(const TextEntry& e) { return {e.xml, e.line}; }

void Line(std::string& out, std::string_view key, std::string_view text) {
    out.append(key);
    out += "<>";
    out += LocTools::EscapeLineBreaks(text);
    out += '\n';
}

}  // namespace

std::string LocTools::EscapeLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A blank line holding one space loses the space: "a\n \nb" becomes a\n\nb. Near the end
        // substr returns fewer characters, so the test fails without reading past the text. The
        // index moves 2 here and 1 in the loop.
        if (c == '\n' && text.substr(i, 3) == "\n \n") {
            out += "\\n\\n";
            i += 2;
        } else if (c == '\r' || c == '\n') {
            out += "\\n";
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += c;
        }
    }
    return out;
}

bool LocTools::IsEpisodeKey(std::string_view key) {
    // The length test comes first so that key[0] and back() have a character to read. "L05a"
    // leaves "05" for the digit test; "L123a" is too long.
    if (key.size() < 3 || key.size() > 4 || key[0] != 'L') return false;
    const std::string_view digits = key.substr(1, key.size() - 2);
    return std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }) &&
           std::isalpha(static_cast<unsigned char>(key.back()));
}

// Keeps two rows of the edit-distance table: after step i, row[j] is the cost of turning the first
// i bytes of `a` into the first j of `b`. For "cat" and "cut" with limit 1 the last row is 3 2 2
// 1, so the result is 1.
std::size_t LocTools::Distance(std::string_view a, std::string_view b, std::size_t limit) {
    const std::size_t gap = a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
    if (gap > limit) return limit + 1;
    std::vector<std::size_t> row(b.size() + 1), next(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        next[0] = i;
        std::size_t best = next[0];
        for (std::size_t j = 1; j <= b.size(); ++j) {
            next[j] = std::min({row[j] + 1, next[j - 1] + 1, row[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            best = std::min(best, next[j]);
        }
        // The smallest cost of a row never falls in later rows, so the result can't come back
        // under the limit.
        if (best > limit) return limit + 1;
        std::swap(row, next);
    }
    return row[b.size()];
}

std::vector<TextEntry> LocTools::Merge(const std::vector<std::vector<std::string>>& sources, bool withDoubles,
                                       ToolResult& result) {
    std::vector<TextEntry> out;
    std::unordered_set<std::string> taken;
    for (std::size_t i = 0; i < sources.size(); ++i)
        for (std::size_t n = 0; n < sources[i].size(); ++n) {
            const std::string& text = sources[i][n];
            // With doubles wanted, empty texts stay too. Otherwise insert both tests and records
            // the text, across all sources. A skipped text still uses up its index: {"a", "", "a"}
            // and {"a", "b"} give "a" at (0, 0) and "b" at (1, 1).
            if (!withDoubles && (text.empty() || !taken.insert(text).second)) continue;
            out.push_back({text, static_cast<long long>(i), static_cast<long long>(n)});
        }
    result.messages.push_back(std::to_string(out.size()) + " records");
    return out;
}

std::vector<TextEntry> LocTools::GetNoDoubles(const std::vector<TextEntry>& withDoubles,
                                              const std::vector<TextEntry>& noDoubles) {
    // The pointers lead into `withDoubles`, which stays unchanged here. Matches are copied out in
    // the order of `noDoubles`.
    std::map<std::pair<long long, long long>, const TextEntry*> byPlace;
    for (const TextEntry& e : withDoubles) byPlace.emplace(Place(e), &e);  // the first of a place wins
    std::vector<TextEntry> out;
    for (const TextEntry& e : noDoubles)
        if (auto it = byPlace.find(Place(e)); it != byPlace.end()) out.push_back(*it->second);
    return out;
}

std::vector<TextEntry> LocTools::Diff(const std::vector<TextEntry>& list, const std::vector<TextEntry>& other) {
    std::set<std::pair<long long, long long>> places;
    for (const TextEntry& e : other) places.insert(Place(e));
    std::vector<TextEntry> out;
    for (const TextEntry& e : list)
        if (places.contains(Place(e))) out.push_back(e);
    return out;
}

ToolResult LocTools::LangCreator(const std::vector<TextEntry>& texts, const std::vector<TemplateEntry>& templ) {
    ToolResult r;
    for (const TemplateEntry& t : templ) {
        // Tested before the number, which is therefore ignored on blank and comment lines. empty()
        // must precede front(), which is undefined on an empty string.
        if (t.id.empty() || t.id.front() == ';') {
            r.output += t.id + '\n';
            continue;
        }
        // Has to come before the range check, which would report this value as past any shorter
        // list.
        if (t.number == TemplateEntry::kNoText) {
            Line(r.output, t.id, kNoTextMarker);
            continue;
        }
        if (t.number < 0 || static_cast<std::size_t>(t.number) >= texts.size()) {
            r.errors.push_back("template entry \"" + t.id + "\": position " + std::to_string(t.number) +
                               " is past the text list (" + std::to_string(texts.size()) +
                               " texts); its line is left out");
            continue;
        }
        Line(r.output, t.id, texts[static_cast<std::size_t>(t.number)].text);
    }
    return r;
}

// The order of the tests decides what is written: an episode key keeps its text unchecked, a TUT
// key gets its marker even if the text is known, and the text list is consulted last. The TUT
// prefix is case-sensitive; the new keys are not.
ToolResult LocTools::TemplateLangCreator(const std::vector<TextEntry>& texts, const Rows& original) {
    ToolResult r;
    std::unordered_set<std::string> lowered;
    for (const TextEntry& e : texts) lowered.insert(Lower(e.text));
    std::unordered_set<std::string> newKeys;
    for (const char* k : kNewKeys) newKeys.insert(Lower(k));
    auto known = [&](const std::string& text) {
        // The set settles matches that differ only in case; the slower scan runs when it fails,
        // and there a change of case costs an edit. Short texts match easily: "Yes" and "No" are 3
        // edits apart.
        if (lowered.contains(Lower(text))) return true;
        return std::any_of(texts.begin(), texts.end(),
                           [&](const TextEntry& e) { return Distance(e.text, text, 4) <= 4; });
    };
    int missing = 0, added = 0, tutorials = 0;
    for (const auto& row : original) {
        if (IsEpisodeKey(row.key)) {
            // Written as it stands: a zero-padded "L05a" stays itself, since
            // "L5a" would be a key the game never asks for.
            Line(r.output, row.key, row.text);
        } else if (row.key.starts_with("TUT")) {
            Line(r.output, row.key, kTutorialMarker);
            ++tutorials;
        } else if (newKeys.contains(Lower(row.key))) {
            Line(r.output, row.key, kNewKeyMarker);
            ++added;
        } else if (known(row.text)) {
            Line(r.output, row.key, row.text);
        } else {
            Line(r.output, row.key, kMissingMarker);
            ++missing;
        }
    }
    r.messages.push_back(std::to_string(missing) + " missing, " + std::to_string(added) + " new, " +
                         std::to_string(tutorials) + " tutorial keys");
    return r;
}

ToolResult LocTools::UpdateLangWithKeys(const Rows& full, const Rows& extra) {
    ToolResult r;
    std::unordered_map<std::string, const engine::StringTableText::Entry*> byKey;
    // The first row wins when `extra` repeats a key. Keys must match in case, and a key found only
    // in `extra` adds no line.
    for (const auto& row : extra) byKey.emplace(row.key, &row);
    for (const auto& row : full) {
        auto it = byKey.find(row.key);
        const auto& use = it == byKey.end() ? row : *it->second;
        Line(r.output, use.key, use.text);
    }
    return r;
}

ToolResult LocTools::TemplateXMLCreator(const std::vector<TextEntry>& texts) {
    ToolResult r;
    // The number is the position LangCreator looks up, counted from 0. The text is not escaped, so
    // its line breaks stay in the message.
    for (std::size_t i = 0; i < texts.size(); ++i) r.messages.push_back(std::to_string(i) + "<>" + texts[i].text);
    return r;
}

ToolResult LocTools::XMLExample(const std::vector<TextEntry>& texts) {
    ToolResult r;
    const auto empty = std::count_if(texts.begin(), texts.end(), [](const TextEntry& e) { return e.text.empty(); });
    r.messages.push_back("---" + std::to_string(empty) + "---");
    return r;
}

}  // namespace loc
