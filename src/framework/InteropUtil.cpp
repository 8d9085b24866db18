#include "framework/InteropUtil.h"

#include <cstdint>

namespace QV {
namespace {

// Reads exactly four hex digits of either case: "00e9" gives 0xE9. On failure out may hold a
// partial value, so callers go by the return value.
bool Hex4(std::string_view text, std::size_t at, uint32_t& out) {
    if (at + 4 > text.size()) return false;
    out = 0;
    for (std::size_t i = at; i < at + 4; ++i) {
        const char c = text[i];
        uint32_t d = 0;
        if (c >= '0' && c <= '9') d = static_cast<uint32_t>(c - '0');
        else if (c >= 'a' && c <= 'f') d = static_cast<uint32_t>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F') d = static_cast<uint32_t>(c - 'A' + 10);
        else return false;
        out = out * 16 + d;
    }
    return true;
}

// Picks the length by the size of the code point and puts six bits in each trailing byte: 0xE9
// becomes C3 A9 and 0x20AC becomes E2 82 AC. Surrogates are not checked here, so the caller must
// have joined or refused them.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

}  // namespace

bool InteropUtil::StringIsInteropBool(const std::optional<std::string>& s) {
    return s && (*s == STR_TRUE || *s == STR_FALSE);
}

// Anything but "1" is false, a missing value included; StringIsInteropBool tells a real "0" from
// other text.
bool InteropUtil::StringToBool(const std::optional<std::string>& s) { return s && *s == STR_TRUE; }

std::string InteropUtil::BoolToString(bool b) { return b ? STR_TRUE : STR_FALSE; }

std::optional<std::string> InteropUtil::ConvertEscapes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (c != '\\' || i + 1 == text.size()) {
            out.push_back(c);
            continue;
        }
        const char e = text[++i];
        if (e == '\\') out.push_back('\\');
        else if (e == 'n') out.push_back('\n');
        else if (e == 't') out.push_back('\t');
        else if (e == 'u') {
            uint32_t unit = 0;
            if (!Hex4(text, i + 1, unit)) return std::nullopt;
            // Moves from the u to the last digit; the loop's own step then goes past it.
            i += 4;
            // A valid low half is consumed together with its high half below, so one met here
            // stands alone.
            if (unit >= 0xDC00 && unit <= 0xDFFF) return std::nullopt;
            if (unit >= 0xD800 && unit <= 0xDBFF) {
                uint32_t low = 0;
                if (i + 2 >= text.size() || text[i + 1] != '\\' || text[i + 2] != 'u' || !Hex4(text, i + 3, low) ||
                    low < 0xDC00 || low > 0xDFFF)
                    return std::nullopt;
                i += 6;
                // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 =
                // 0x1F600.
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
            }
            AppendUtf8(out, unit);
        }
    }
    return out;
}

}  // namespace QV
