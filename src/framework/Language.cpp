/*
 * Keeps one process-wide table of texts and the locale it was loaded for. Load tries its candidate
 * names in order, Parse turns the first text found into a fresh table, and the getters look keys
 * up there and fill in placeholders. A key without an entry comes back as itself, so callers get a
 * usable text even before a Load. The table has no lock, so loading and reading belong on one
 * thread.
 */
#include "framework/Language.h"

#include <cstddef>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "framework/InteropUtil.h"
#include "framework/Platform.h"

namespace QV {
namespace {

struct State {
    std::map<std::string, std::string> items;
    std::optional<Locale> current;
};

// Made on first use, so code that runs during static initialization can call in too.
State& Get_() {
    static State state;
    return state;
}

std::optional<std::string> ReadResource(const std::string& path) {
    engine::TextAssetPtr text = engine::Resources::LoadText(path);
    if (!text) return std::nullopt;
    return text->text();
}

// The search goes on behind the inserted text, so a value that contains its own placeholder is not
// expanded again. An empty `from` would match everywhere and the loop would never end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The key lies between the first two quotes, the value between the third and the last, so bare
// quotes inside a value are kept. In "a" = "b" the quotes are at 0, 2, 6 and 8, and the value is
// the one character at 7. When a key is repeated, the later line wins.
std::map<std::string, std::string> Parse(const std::string& text, const std::string& path) {
    std::map<std::string, std::string> out;
    std::size_t start = 0;
    for (int line = 1; start <= text.size(); ++line) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view l(text.data() + start, end - start);
        start = end + 1;
        if (l.find('=') == std::string_view::npos) continue;
        std::size_t q[3];
        std::size_t from = 0;
        bool enough = true;
        for (std::size_t& p : q) {
            p = l.find('"', from);
            if (p == std::string_view::npos) {
                enough = false;
                break;
            }
            from = p + 1;
        }
        const std::size_t last = l.rfind('"');
        // With just three quotes the last one is the third, and there is no closed value to take.
        if (!enough || last == std::string_view::npos || last <= q[2]) continue;
        std::optional<std::string> value = InteropUtil::ConvertEscapes(l.substr(q[2] + 1, last - q[2] - 1));
        if (!value) {
            engine::Log::Warning(path, ":", line, ": value: a \\u escape needs four hex digits and whole pairs; line skipped");
            continue;
        }
        out[std::string(l.substr(q[0] + 1, q[1] - q[0] - 1))] = std::move(*value);
    }
    return out;
}

}  // namespace

std::optional<Locale> Language::GetCurrentLocale() { return Get_().current; }

Locale Language::GetSystemLocale() { return Platform::GetSystemLocale(); }

void Language::Load(const std::string& languagePath, std::optional<Locale> locale, const Reader& reader) {
    State& s = Get_();
    if (!locale) locale = GetSystemLocale();
    // The path is not compared: the same locale from another folder is read only after a Reset.
    if (s.current && s.current->LanguageCode == locale->LanguageCode && s.current->CountryCode == locale->CountryCode)
        return;
    const Reader read = reader ? reader : Reader(ReadResource);
    for (const std::string& name :
         {locale->LanguageCode + "_" + locale->CountryCode, locale->LanguageCode, std::string("en")}) {
        const std::string path = languagePath + "/" + name;
        if (std::optional<std::string> text = read(path)) {
            s.items = Parse(*text, path);
            // The locale asked for is kept, not the name that was found. When de_AT falls back to
            // "en", a second Load for de_AT still returns early.
            s.current = locale;
            return;
        }
    }
    engine::Log::Warning("no languages found");
}

std::string Language::Get(const std::string& key) {
    const auto& items = Get_().items;
    auto it = items.find(key);
    return it == items.end() ? key : it->second;
}

std::string Language::GetStringWithParams(const std::vector<std::string>& ckey) {
    if (ckey.empty()) return {};
    std::string text = Get(ckey[0]);
    // Pairs are applied in turn, so a later pair also replaces its placeholder inside values
    // already put in. A last name without a value is ignored.
    for (std::size_t i = 1; i + 1 < ckey.size(); i += 2) ReplaceAll(text, "{" + ckey[i] + "}", ckey[i + 1]);
    return text;
}

std::string Language::GetStringWithParams(const std::string& key, const std::map<std::string, std::string>& params) {
    std::string text = Get(key);
    for (const auto& [name, value] : params) ReplaceAll(text, "{" + name + "}", value);
    return text;
}

void Language::Reset() {
    Get_().items.clear();
    Get_().current.reset();
}

}  // namespace QV
