#pragma once
#include <string>
#include <string_view>

#include "engine/core/EnumInfo.h"

namespace zdr {

// The member name of a state without building a string (an animation
// starts many times a second); empty for a value outside the enumeration.
template <class E>
std::string_view StateNameView(E value) {
    const char* n = engine::EnumTraits<E>::Info().NameOf(static_cast<int>(value));
    return n ? std::string_view(n) : std::string_view();
}

// The member name of a state, as scenes and logs spell it; a value outside
// the enumeration reads as its number.
template <class E>
std::string StateName(E value) {
    const std::string_view n = StateNameView(value);
    return n.empty() ? std::to_string(static_cast<int>(value)) : std::string(n);
}

}  // namespace zdr
