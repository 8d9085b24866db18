#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace QV {

// Text forms shared with the platform library and the string tables.
class InteropUtil {
public:
    static constexpr const char* STR_TRUE = "1";
    static constexpr const char* STR_FALSE = "0";

    static bool StringIsInteropBool(const std::optional<std::string>& s);
    static bool StringToBool(const std::optional<std::string>& s);
    static std::string BoolToString(bool b);

    // \\, \n, \t and \uXXXX (UTF-16, pairs joined, written as UTF-8); any
    // other escape drops both characters. A \u without four hex digits, or a
    // lone surrogate, is refused: nullopt.
    static std::optional<std::string> ConvertEscapes(std::string_view text);
};

}  // namespace QV
