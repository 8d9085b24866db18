#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace engine::detail {

// Visits every reference and resource field of a component, lists and
// records included, with its field path. The other kinds are passed by.
class FieldWalker : public Reflector {
public:
    void Walk(Component& c);

    void Bool(const char*, bool&) override {}
    void Int(const char*, int&) override {}
    void Float(const char*, float&) override {}
    void String(const char*, std::string&) override {}
    void Vec2(const char*, Vector2&) override {}
    void Vec3(const char*, Vector3&) override {}
    void RectField(const char*, Rect&) override {}
    void ColorField(const char*, Color&) override {}
    void Enum(const char*, const EnumSlot&) override {}
    void Reference(const char* name, const RefSlot& s) override;
    void Resource(const char* name, const ResourceSlot& s) override;
    void List(const char* name, const ListSlot& s) override;
    void RecordField(const char* name, const RecordSlot& s) override;

protected:
    virtual void OnReference(const std::string& path, const RefSlot& s) = 0;
    virtual void OnResource(const std::string& path, const ResourceSlot& s) = 0;

private:
    std::vector<std::string> paths_;
};

}  // namespace engine::detail
