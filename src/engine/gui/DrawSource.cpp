/*
 * Resolves the weak handle on each request and builds the name from the component as it is then.
 */
#include "engine/gui/DrawSource.h"

#include <ostream>

#include "engine/core/Component.h"

namespace engine {

// The handle type is not const; component() gives the pointer back as const.
DrawSource::DrawSource(const Component* c) : ref_(const_cast<Component*>(c)) {}

std::string DrawSource::name() const {
    const Component* c = component();
    return c ? c->typeName() + "@" + c->gameObject().path() : std::string();
}

std::ostream& operator<<(std::ostream& os, const DrawSource& s) { return os << '"' << s.name() << '"'; }

}  // namespace engine
