#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/world/NamedRules.h"

namespace zdr {

// Object name -> the rules of that name. The rooms register here (once per
// process, from their folder's registration); an item binds to its name's
// rules when a shared rule first asks for them.
class NamedRulesRegistry {
public:
    using Factory = std::function<std::unique_ptr<NamedRules>()>;

    // A name registered again is replaced.
    static void Add(const std::string& name, Factory make);
    // New rules for `name`, or none when the name has no rules.
    static std::unique_ptr<NamedRules> Create(const std::string& name);
    static bool Has(const std::string& name);
    static std::vector<std::string> Names();
};

}  // namespace zdr
