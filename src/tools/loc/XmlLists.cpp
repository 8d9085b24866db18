/*
 * Reads and writes the tools' XML lists through pugixml. A reader parses the whole buffer, walks
 * the `string` children in order and fills a local vector, which replaces the caller's only after
 * the last child has passed. The first fault ends the walk and leaves its message in `error`. The
 * writers use the same attribute names as the readers, so a written list can be read back.
 */
#include "tools/loc/XmlLists.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <functional>
#include <sstream>

namespace loc {
namespace {

// The line of a byte offset, for messages.
long long LineAt(std::string_view xml, std::ptrdiff_t offset) {
    const auto end = xml.begin() + std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(xml.size()));
    return 1 + std::count(xml.begin(), end, '\n');
}

bool Parse(std::string_view xml, const std::string& file, pugi::xml_document& doc, std::string& error) {
    // The buffer is copied, so `xml` needs no terminator and doesn't have to outlive the document.
    // With parse_default a raw line break inside an attribute is read as a space; one written as a
    // character reference stays a break.
    const pugi::xml_parse_result r = doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!r) {
        error = file + ":" + std::to_string(LineAt(xml, r.offset)) + ": not XML: " + r.description();
        return false;
    }
    if (!doc.child("strings")) {
        error = file + ": no <strings> root";
        return false;
    }
    return true;
}

// Each `string` child in order; `fn` says false (with `error` set) to stop.
bool EachString(std::string_view xml, const std::string& file, std::string& error,
                const std::function<bool(const pugi::xml_node&, const std::string& where)>& fn) {
    // The nodes passed to `fn` are handles into this document and die with it, so `fn` must copy
    // out what it keeps. Children with other names are skipped without an error.
    pugi::xml_document doc;
    if (!Parse(xml, file, doc, error)) return false;
    for (pugi::xml_node s : doc.child("strings").children("string"))
        if (!fn(s, file + ":" + std::to_string(LineAt(xml, s.offset_debug())) + ": ")) return false;
    return true;
}

bool Text(const pugi::xml_node& s, const char* name, const std::string& where, std::string& out,
          std::string& error) {
    const pugi::xml_attribute a = s.attribute(name);
    // Only a missing attribute is a fault; an empty value passes, so empty texts do reach the
    // lists.
    if (!a) {
        error = where + "<string> has no " + name + " attribute";
        return false;
    }
    out = a.value();
    return true;
}

bool Number(const pugi::xml_node& s, const char* name, const std::string& where, long long& out,
            std::string& error) {
    std::string text;
    if (!Text(s, name, where, text, error)) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The end check refuses trailing characters: "12a" parses as 12 but stops before the "a". A
    // value too large for long long sets `ec`. "-5" is stored in `out` before it is refused, so
    // callers pass an entry they drop on failure.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty() || out < 0) {
        error = where + name + " \"" + text + "\" is not a whole number of 0 or more";
        return false;
    }
    return true;
}

std::string Save(pugi::xml_document& doc) {
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

}  // namespace

bool XmlLists::ReadExport(std::string_view xml, const std::string& file, std::vector<std::string>& texts,
                          std::string& error) {
    std::vector<std::string> read;
    if (!EachString(xml, file, error, [&](const pugi::xml_node& s, const std::string& where) {
            std::string t;
            if (!Text(s, "text", where, t, error)) return false;
            read.push_back(std::move(t));
            return true;
        }))
        return false;
    // Replaces the old contents rather than adding to them; on failure `texts` is left as it was.
    texts = std::move(read);
    return true;
}

bool XmlLists::ReadTextList(std::string_view xml, const std::string& file, std::vector<TextEntry>& out,
                            std::string& error) {
    std::vector<TextEntry> read;
    if (!EachString(xml, file, error, [&](const pugi::xml_node& s, const std::string& where) {
            TextEntry e;
            // The chain stops at the first attribute that fails, so its message isn't overwritten
            // by a later one.
            if (!Text(s, "text", where, e.text, error) || !Number(s, "xml", where, e.xml, error) ||
                !Number(s, "line", where, e.line, error))
                return false;
            read.push_back(std::move(e));
            return true;
        }))
        return false;
    out = std::move(read);
    return true;
}

bool XmlLists::ReadTemplate(std::string_view xml, const std::string& file, std::vector<TemplateEntry>& out,
                            std::string& error) {
    std::vector<TemplateEntry> read;
    if (!EachString(xml, file, error, [&](const pugi::xml_node& s, const std::string& where) {
            TemplateEntry e;
            // `number` is required on blank and comment entries too, and a key without text must
            // spell out the kNoText value: the default in TemplateEntry never stands in for a
            // missing attribute.
            if (!Text(s, "id", where, e.id, error) || !Number(s, "number", where, e.number, error)) return false;
            read.push_back(std::move(e));
            return true;
        }))
        return false;
    out = std::move(read);
    return true;
}

std::string XmlLists::WriteTextList(const std::vector<TextEntry>& entries) {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("strings");
    for (const TextEntry& e : entries) {
        pugi::xml_node s = root.append_child("string");
        // pugixml escapes quotes, ampersands and line breaks on saving, so such texts come back
        // unchanged.
        s.append_attribute("text") = e.text.c_str();
        s.append_attribute("xml") = e.xml;
        s.append_attribute("line") = e.line;
    }
    return Save(doc);
}

std::string XmlLists::WriteTemplate(const std::vector<TemplateEntry>& entries) {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("strings");
    for (const TemplateEntry& e : entries) {
        pugi::xml_node s = root.append_child("string");
        s.append_attribute("id") = e.id.c_str();
        s.append_attribute("number") = e.number;
    }
    return Save(doc);
}

}  // namespace loc
