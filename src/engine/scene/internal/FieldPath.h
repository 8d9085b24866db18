#pragma once
#include <cstddef>
#include <string>

namespace engine::detail {

// Field paths inside a component: "LinkTo", "Items[2]", "Items[2].Icon".
// List elements are visited under the name "", which keeps the element's path.
inline std::string MemberPath(const std::string& base, const char* name) {
    if (!name || !*name) return base;
    return base.empty() ? std::string(name) : base + "." + name;
}

inline std::string ElementPath(const std::string& base, std::size_t i) {
    return base + "[" + std::to_string(i) + "]";
}

}  // namespace engine::detail
