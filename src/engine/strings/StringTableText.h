#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The string-table text format, shared by the game and the translators'
// tool: one entry a line, key, separator, text; lines that are empty or
// start with the comment string are skipped. A line is cut at every
// separator, empty pieces dropped; the first piece is the key, the second
// the text (more pieces are ignored). Keys and texts are taken exactly.
class StringTableText {
public:
    struct Options {
        std::vector<std::string> separators{"<>"};
        std::string comment = ";";  // empty: no comments
    };
    struct Entry {
        std::string key;
        std::string text;
        int line = 0;  // 1-based
    };
    struct Problem {
        int line = 0;
        std::string message;  // "line has no key and text around a separator; skipped", ...
    };
    // What a table's text holds, in file order: the first entry of each key
    // (a later one is a problem: "Attempted to add duplicate key: KEY").
    // Lines end at "\n", "\r\n" or a lone "\r".
    static std::vector<Entry> Read(std::string_view text, const Options& options, std::vector<Problem>& problems);

    // Every line of `text` as it stands, for tools that keep comments.
    static std::vector<std::string_view> Lines(std::string_view text);
    // Whether `line` is one the reader skips (empty or a comment).
    static bool Skipped(std::string_view line, const Options& options);
};

}  // namespace engine
