/*
 * Collects field names by being the visitor that a Reflect call reports to: each callback appends
 * the name it is given and leaves the value untouched.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Reflect.h"

namespace testsupport {

// Lists the top-level field names a Reflect declares, in order.
struct FieldNames : engine::Reflector {
    // Nothing clears this, so a second Reflect into the same object appends after the first; use a
    // fresh one for each type.
    std::vector<std::string> names;
    void Bool(const char* n, bool&) override { names.push_back(n); }
    void Int(const char* n, int&) override { names.push_back(n); }
    void Float(const char* n, float&) override { names.push_back(n); }
    void String(const char* n, std::string&) override { names.push_back(n); }
    void Vec2(const char* n, engine::Vector2&) override { names.push_back(n); }
    void Vec3(const char* n, engine::Vector3&) override { names.push_back(n); }
    void RectField(const char* n, engine::Rect&) override { names.push_back(n); }
    void ColorField(const char* n, engine::Color&) override { names.push_back(n); }
    void Enum(const char* n, const engine::EnumSlot&) override { names.push_back(n); }
    void Reference(const char* n, const engine::RefSlot&) override { names.push_back(n); }
    void Resource(const char* n, const engine::ResourceSlot&) override { names.push_back(n); }
    // Only the list's own name is kept. The slot is not entered, so the names of fields inside its
    // elements do not appear; RecordField does the same.
    void List(const char* n, const engine::ListSlot&) override { names.push_back(n); }
    void RecordField(const char* n, const engine::RecordSlot&) override { names.push_back(n); }
};

}  // namespace testsupport
