/*
 * Parses the credits texts with pugixml and copies names, attributes and positions into plain
 * values, because the nodes die with the document at the end of each call. ReadLines gathers the
 * elements first and picks the lines afterwards, as it needs the total to tell how many follow
 * each one.
 */
#include "game/frontend/CreditsDocument.h"

#include <pugixml.hpp>

#include "engine/core/Log.h"

namespace zdr {
namespace {

bool Parse(pugi::xml_document& doc, std::string_view xml, const std::string& file) {
    // An empty text fails here too, since pugixml asks for a document element.
    const pugi::xml_parse_result ok = doc.load_buffer(xml.data(), xml.size());
    if (ok) return true;
    engine::Log::Error(file, ": credits: not readable as XML at byte ", ok.offset, " (", ok.description(),
                       "); the roll stays empty");
    return false;
}

}  // namespace

bool CreditsDocument::ReadNames(std::string_view xml, const std::string& file,
                                std::map<std::string, std::string>& names) {
    pugi::xml_document doc;
    if (!Parse(doc, xml, file)) return false;
    // Finds string elements at any depth. A missing attribute reads as an empty string.
    for (const pugi::xpath_node& n : doc.select_nodes("//string"))
        names.emplace(n.node().attribute("name").value(), n.node().attribute("text").value());
    return true;
}

bool CreditsDocument::ReadLines(std::string_view xml, const std::string& file, std::vector<Line>& lines) {
    pugi::xml_document doc;
    if (!Parse(doc, xml, file)) return false;
    std::vector<pugi::xml_node> elements;
    struct Walker : pugi::xml_tree_walker {
        std::vector<pugi::xml_node>* out;
        bool for_each(pugi::xml_node& n) override {
            if (n.type() == pugi::node_element) out->push_back(n);
            // Returning false would end the walk early.
            return true;
        }
    } walker;
    walker.out = &elements;
    doc.traverse(walker);

    lines.clear();
    // Counts elements of every kind, the root included: a root with three children gives 4, so the
    // root has 3 after it and the last child 0.
    int after = static_cast<int>(elements.size());
    for (const pugi::xml_node& e : elements) {
        --after;
        const std::string kind = e.name();
        if (kind != "image" && kind != "string") continue;
        Line line;
        line.kind = kind;
        line.format = e.attribute("format").value();
        line.value = e.attribute(kind == "image" ? "file" : "text").value();
        line.offset = e.offset_debug();
        line.elementsAfter = after;
        lines.push_back(std::move(line));
    }
    return true;
}

}  // namespace zdr
