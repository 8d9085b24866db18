#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Name <-> value table of an enumeration, so scenes can name members.
struct EnumInfo {
    std::string typeName;
    std::vector<std::pair<std::string, int>> members;

    // Name of the first member with this value, or nullptr.
    const char* NameOf(int value) const {
        for (auto& m : members)
            if (m.second == value) return m.first.c_str();
        return nullptr;
    }
    bool ValueOf(std::string_view name, int& out) const {
        for (auto& m : members)
            if (m.first == name) { out = m.second; return true; }
        return false;
    }
};

// Specialise with a static `const EnumInfo& Info()` for each enum that
// components expose as a field (ENGINE_DECLARE_ENUM below).
template <class E>
struct EnumTraits;

template <class E>
concept ReflectedEnum = std::is_enum_v<E> && requires { EnumTraits<E>::Info(); };

}  // namespace engine

// Use at global scope.
#define ENGINE_DECLARE_ENUM(E)                   \
    template <>                                  \
    struct engine::EnumTraits<E> {               \
        static const ::engine::EnumInfo& Info(); \
    };
