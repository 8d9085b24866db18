/*
 * Keeps a stack of field paths while a component reflects itself, so the hooks for references and
 * resources get the full path even inside nested lists and records.
 */
#include "engine/scene/internal/FieldWalker.h"

#include "engine/scene/internal/FieldPath.h"

namespace engine::detail {

void FieldWalker::Walk(Component& c) {
    // The empty root path has to be there before reflecting starts, since the handlers read
    // paths_.back().
    paths_.assign(1, std::string());
    c.Reflect(*this);
}

void FieldWalker::Reference(const char* name, const RefSlot& s) { OnReference(MemberPath(paths_.back(), name), s); }

void FieldWalker::Resource(const char* name, const ResourceSlot& s) {
    OnResource(MemberPath(paths_.back(), name), s);
}

void FieldWalker::List(const char* name, const ListSlot& s) {
    std::string base = MemberPath(paths_.back(), name);
    std::size_t n = s.size(s.field);
    for (std::size_t i = 0; i < n; ++i) {
        paths_.push_back(ElementPath(base, i));
        s.element(s.field, i, *this);
        paths_.pop_back();
    }
}

void FieldWalker::RecordField(const char* name, const RecordSlot& s) {
    paths_.push_back(MemberPath(paths_.back(), name));
    s.reflect(s.field, *this);
    paths_.pop_back();
}

}  // namespace engine::detail
