#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Component;

struct ComponentType {
    std::string name;
    int executionOrder = 0;  // lower runs first in Awake/Start/Update
    std::function<std::unique_ptr<Component>()> create;
    std::type_index type = typeid(void);
};

// Component types by name (scenes) and by C++ type (AddComponent).
// Registration is explicit, per folder, so static libraries lose nothing.
class TypeRegistry {
public:
    template <class T>
    static void Register(std::string name, int executionOrder = 0, std::vector<std::string> aliases = {}) {
        Add(ComponentType{std::move(name), executionOrder, [] { return std::make_unique<T>(); }, typeid(T)},
            std::move(aliases));
    }
    static void Add(ComponentType type, std::vector<std::string> aliases);
    // By name or alias; nullptr when unknown.
    static const ComponentType* Find(std::string_view name);
    // By C++ type; unregistered types get an entry with order 0 and their C++ name.
    static const ComponentType& Of(const std::type_index& t);
    static std::vector<std::string> Names();
};

}  // namespace engine
