/*
 * Keeps one entry per C++ type for the whole process, with one index by name and one by type. Add
 * fills entries from registrations, while Of makes a bare one for a type it has not met, which a
 * later Add overwrites in place. Entries sit on the heap and are not removed, so pointers handed
 * out stay good.
 */
#include "engine/core/TypeRegistry.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "engine/core/Reflect.h"

namespace engine {
namespace {

struct Registry {
    std::vector<std::unique_ptr<ComponentType>> types;
    // The transparent comparison lets Find look up a string_view without building a string.
    std::map<std::string, ComponentType*, std::less<>> byName;
    std::unordered_map<std::type_index, ComponentType*> byType;
};

Registry& Reg() {
    static Registry r;
    return r;
}

}  // namespace

void TypeRegistry::Add(ComponentType type, std::vector<std::string> aliases) {
    Registry& r = Reg();
    auto it = r.byType.find(type.type);
    ComponentType* entry;
    if (it != r.byType.end() && it->second->create) {
        entry = it->second;  // registering twice (tests) keeps the first entry
    } else if (it != r.byType.end()) {
        *it->second = std::move(type);  // an unregistered stand-in becomes the real one
        entry = it->second;
    } else {
        r.types.push_back(std::make_unique<ComponentType>(std::move(type)));
        entry = r.types.back().get();
        r.byType[entry->type] = entry;
    }
    // emplace leaves a taken name alone, so of two types sharing a name or alias the first keeps
    // it.
    r.byName.emplace(entry->name, entry);
    for (auto& a : aliases) r.byName.emplace(a, entry);
}

const ComponentType* TypeRegistry::Find(std::string_view name) {
    Registry& r = Reg();
    auto it = r.byName.find(name);
    // An entry without `create` has nothing to build with and reads as unknown.
    return it == r.byName.end() || !it->second->create ? nullptr : it->second;
}

const ComponentType& TypeRegistry::Of(const std::type_index& t) {
    Registry& r = Reg();
    auto it = r.byType.find(t);
    if (it != r.byType.end()) return *it->second;
    r.types.push_back(std::make_unique<ComponentType>());
    ComponentType* entry = r.types.back().get();
    entry->type = t;
    entry->name = detail::Demangle(t.name());
    r.byType[t] = entry;
    return *entry;
}

// Sorted, as the map is, with aliases listed beside the main names.
std::vector<std::string> TypeRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [name, type] : Reg().byName)
        if (type->create) out.push_back(name);
    return out;
}

}  // namespace engine
