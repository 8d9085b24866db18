/*
 * Holds the parts of reflection that need GameObject's full type, and turns C++ type names into
 * the short ones scenes use.
 */
#include "engine/core/Reflect.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <mutex>
#include <typeindex>

#include "engine/core/GameObject.h"

namespace engine::detail {

bool AssignGameObject(Ref<GameObject>& field, GameObject* target) {
    field = target;
    return true;
}

GameObject* OwnerOf(Component* c) { return c ? &c->gameObject() : nullptr; }

Component* FindComponent(GameObject* go, bool (*matches)(Component*)) {
    for (auto& c : go->components())
        if (matches(c.get())) return c.get();
    return nullptr;
}

// "engine::AudioSource" becomes "AudioSource", while a template name keeps its qualifiers. When
// demangling fails, the mangled text is used instead.
std::string Demangle(const char* mangled) {
    int status = 0;
    char* out = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string s = status == 0 && out ? out : mangled;
    std::free(out);
    // Scene authors know types by their short name.
    if (auto p = s.rfind("::"); p != std::string::npos && s.find('<') == std::string::npos) s = s.substr(p + 2);
    return s;
}

const char* DemangledName(const std::type_info& t) {
    static std::mutex m;
    // Map nodes stay put and are not erased, so returned pointers stay valid as the cache grows.
    static std::map<std::type_index, std::string> cache;
    std::lock_guard lock(m);
    auto it = cache.find(t);
    if (it == cache.end()) it = cache.emplace(t, Demangle(t.name())).first;
    return it->second.c_str();
}

}  // namespace engine::detail
