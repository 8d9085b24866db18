#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine {

class Component;

// The per-frame hooks a type fills in. The scene and the GUI pass the
// components of a type by where it leaves a hook empty. Unknown (a type
// never registered, a hook not visible from here): taken as filled in.
struct ComponentHooks {
    bool fixedUpdate = true;
    bool update = true;
    bool lateUpdate = true;
    bool onGUI = true;
};

namespace detail {
// `&T::Update` names the class that last declared the hook.
template <class P>
bool OwnHook(P) {
    return !std::is_same_v<P, void (Component::*)()>;
}
}  // namespace detail

template <class T>
ComponentHooks HooksOf() {
    ComponentHooks h;
    if constexpr (requires { &T::FixedUpdate; }) h.fixedUpdate = detail::OwnHook(&T::FixedUpdate);
    if constexpr (requires { &T::Update; }) h.update = detail::OwnHook(&T::Update);
    if constexpr (requires { &T::LateUpdate; }) h.lateUpdate = detail::OwnHook(&T::LateUpdate);
    if constexpr (requires { &T::OnGUI; }) h.onGUI = detail::OwnHook(&T::OnGUI);
    return h;
}

struct ComponentType {
    std::string name;
    int executionOrder = 0;  // lower runs first in Awake/Start/Update
    std::function<std::unique_ptr<Component>()> create;
    std::type_index type = typeid(void);
    ComponentHooks hooks;
};

// Component types by name (scenes) and by C++ type (AddComponent).
// Registration is explicit, per folder, so static libraries lose nothing.
class TypeRegistry {
public:
    template <class T>
    static void Register(std::string name, int executionOrder = 0, std::vector<std::string> aliases = {}) {
        Add(ComponentType{std::move(name), executionOrder, [] { return std::make_unique<T>(); }, typeid(T),
                          HooksOf<T>()},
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
