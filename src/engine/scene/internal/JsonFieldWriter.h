#pragma once
// Private to the scene folder: nlohmann/json stays out of public headers.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace engine::detail {

// Writes a component's fields as a JSON object in declaration order:
// references as "@path" or null, resources as their path, enums by member
// name, records as objects, lists (shared ones too) as arrays.
class JsonFieldWriter final : public Reflector {
public:
    static nlohmann::ordered_json Fields(Component& c);
    // Floats as the shortest text that reads back the same (3.2, not 3.2000000476837).
    static double Tidy(float f);

    void Bool(const char* name, bool& v) override { Put(name, v); }
    void Int(const char* name, int& v) override { Put(name, v); }
    void Float(const char* name, float& v) override { Put(name, Tidy(v)); }
    void String(const char* name, std::string& v) override { Put(name, v); }
    void Vec2(const char* name, Vector2& v) override;
    void Vec3(const char* name, Vector3& v) override;
    void RectField(const char* name, Rect& v) override;
    void ColorField(const char* name, Color& v) override;
    void Enum(const char* name, const EnumSlot& s) override;
    void Reference(const char* name, const RefSlot& s) override;
    void Resource(const char* name, const ResourceSlot& s) override;
    void List(const char* name, const ListSlot& s) override;
    void RecordField(const char* name, const RecordSlot& s) override;

private:
    void Put(const char* name, nlohmann::ordered_json v);

    std::vector<nlohmann::ordered_json*> open_;  // object (named fields) or array (list elements)
};

}  // namespace engine::detail
