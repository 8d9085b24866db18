/*
 * Turns table text into entries by cutting views of the caller's buffer: first into lines, then
 * each kept line into pieces, of which the first two are copied out. A line that can't give an
 * entry becomes a problem and reading goes on, so one bad line costs only itself. The views live
 * no longer than the text, while entries own their strings.
 */
#include "engine/strings/StringTableText.h"

#include <algorithm>
#include <unordered_set>

namespace engine {
namespace {

// Pieces between any of the separators, empty pieces dropped.
std::vector<std::string_view> SplitPieces(std::string_view line, const std::vector<std::string>& separators) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0, i = 0;
    while (i < line.size()) {
        std::size_t matched = 0;
        // The first separator in list order that fits here wins, so with "<" listed before "<>"
        // the text "a<>b" gives "a" and ">b".
        for (const auto& s : separators)
            if (!s.empty() && line.compare(i, s.size(), s) == 0) {
                matched = s.size();
                break;
            }
        if (matched == 0) {
            ++i;
            continue;
        }
        if (i > start) pieces.push_back(line.substr(start, i - start));
        i += matched;
        start = i;
    }
    if (start < line.size()) pieces.push_back(line.substr(start));
    return pieces;
}

bool StartsWithSeparator(std::string_view line, const std::vector<std::string>& separators) {
    return std::any_of(separators.begin(), separators.end(),
                       [&](const std::string& s) { return !s.empty() && line.substr(0, s.size()) == s; });
}

}  // namespace

std::vector<std::string_view> StringTableText::Lines(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        out.push_back(text.substr(start, i - start));
        // Steps over the "\n" of a "\r\n" pair, which would otherwise count as an extra empty line
        // and shift later line numbers.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) out.push_back(text.substr(start));
    return out;
}

bool StringTableText::Skipped(std::string_view line, const Options& options) {
    return line.empty() || (!options.comment.empty() && line.substr(0, options.comment.size()) == options.comment);
}

std::vector<StringTableText::Entry> StringTableText::Read(std::string_view text, const Options& options,
                                                          std::vector<Problem>& problems) {
    std::vector<Entry> out;
    std::unordered_set<std::string_view> seen;
    const auto lines = Lines(text);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string_view line = lines[n];
        const int number = static_cast<int>(n + 1);
        if (Skipped(line, options)) continue;
        const auto pieces = SplitPieces(line, options.separators);
        // SplitPieces drops an empty key, so "<>a<>b" would pass as key "a" with text "b"; the
        // line itself has to be tested.
        if (StartsWithSeparator(line, options.separators) || pieces.size() < 2) {
            problems.push_back({number, "line has no key and text around a separator; skipped"});
            continue;
        }
        // The set holds views into the text, so keys compare exactly, case included.
        if (!seen.insert(pieces[0]).second) {
            problems.push_back({number, "Attempted to add duplicate key: " + std::string(pieces[0])});
            continue;
        }
        out.push_back({std::string(pieces[0]), std::string(pieces[1]), number});
    }
    return out;
}

}  // namespace engine
