#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zdr {

// The two credits texts read into plain values: no styles, screen or
// pictures are involved, so the roll lays them out afterwards.
class CreditsDocument {
public:
    // One <image> or <string> element of the entries text, in document order.
    struct Line {
        std::string kind;    // "image" or "string"
        std::string format;  // the style it names
        std::string value;   // the picture file (image) or the text key (string)
        std::ptrdiff_t offset = 0;  // byte of the element, for errors
        int elementsAfter = 0;      // elements of any kind that follow it
    };

    // Both return false (after an error naming the file) when the text is no XML.
    // Names adds to `names`, keeping the first text of a repeated key.
    static bool ReadNames(std::string_view xml, const std::string& file, std::map<std::string, std::string>& names);
    static bool ReadLines(std::string_view xml, const std::string& file, std::vector<Line>& lines);
};

}  // namespace zdr
