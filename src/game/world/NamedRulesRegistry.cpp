/*
 * Keeps one process-wide table of factories, which Add fills and Create, Has and Names read.
 */
#include "game/world/NamedRulesRegistry.h"

#include <map>

namespace zdr {
namespace {

std::map<std::string, NamedRulesRegistry::Factory, std::less<>>& Factories() {
    // Built on the first call, so a registration made during static initialisation finds a ready
    // map.
    static std::map<std::string, NamedRulesRegistry::Factory, std::less<>> factories;
    return factories;
}

}  // namespace

void NamedRulesRegistry::Add(const std::string& name, Factory make) { Factories()[name] = std::move(make); }

std::unique_ptr<NamedRules> NamedRulesRegistry::Create(const std::string& name) {
    const auto it = Factories().find(name);
    // A name stored with an empty factory gives none here, although Has reports it.
    return it == Factories().end() || !it->second ? nullptr : it->second();
}

bool NamedRulesRegistry::Has(const std::string& name) { return Factories().contains(name); }

std::vector<std::string> NamedRulesRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, make] : Factories()) names.push_back(name);
    return names;
}

}  // namespace zdr
