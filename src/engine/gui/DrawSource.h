#pragma once
#include <iosfwd>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"

namespace engine {

class Component;

// The component a draw came from: a weak handle, named "Type@object/path"
// only when someone asks (tests, dumps, warnings), never per frame.
class DrawSource {
public:
    DrawSource() = default;
    explicit DrawSource(const Component* c);

    // nullptr once the component is gone.
    const Component* component() const { return ref_.get(); }
    // "Type@object/path"; "" for none or a destroyed component.
    std::string name() const;

    friend bool operator==(const DrawSource& s, std::string_view name) { return s.name() == name; }
    friend bool operator==(const DrawSource& a, const DrawSource& b) { return a.component() == b.component(); }

private:
    Ref<Component> ref_;
};

std::ostream& operator<<(std::ostream& os, const DrawSource& s);

}  // namespace engine
