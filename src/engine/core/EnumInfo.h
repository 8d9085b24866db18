#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Name <-> value table of an enumeration, so scenes can name members.
struct EnumInfo {
    std::string typeName;
    std::vector<std::pair<std::string, int>> members;

    // Members numbered 0, 1, 2... in the order of `names`.
    template <std::size_t N>
    static EnumInfo Dense(std::string typeName, const char* const (&names)[N]) {
        EnumInfo info{std::move(typeName), {}};
        info.members.reserve(N);
        for (std::size_t v = 0; v < N; ++v) info.members.emplace_back(names[v], static_cast<int>(v));
        return info;
    }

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
