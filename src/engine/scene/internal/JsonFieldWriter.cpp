/*
 * Turns a component's reflected fields into an ordered JSON object. Values end up in Put, which
 * adds to the innermost container on the open_ stack; lists and records open a container, let
 * their contents write into it, then close it and put it into the one outside. Fields pushes the
 * root object before reflecting, because Put needs a container to be open.
 */
#include "engine/scene/internal/JsonFieldWriter.h"

#include <charconv>
#include <cstdlib>

#include "engine/core/GameObject.h"

namespace engine::detail {

using Json = nlohmann::ordered_json;

Json JsonFieldWriter::Fields(Component& c) {
    Json out = Json::object();
    JsonFieldWriter w;
    w.open_.push_back(&out);
    c.Reflect(w);
    return out;
}

double JsonFieldWriter::Tidy(float f) {
    char buf[32];
    // to_chars writes no terminator, so one byte is held back for the one strtod needs. For 3.2f
    // the text is "3.2", which parses to the double 3.2.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf - 1, f);
    if (ec != std::errc()) return f;
    *end = '\0';
    return std::strtod(buf, nullptr);
}

void JsonFieldWriter::Put(const char* name, Json v) {
    Json& top = *open_.back();
    // List elements go in by position, and their name is not used.
    if (top.is_array())
        top.push_back(std::move(v));
    else
        top[name] = std::move(v);
}

void JsonFieldWriter::Vec2(const char* name, Vector2& v) { Put(name, Json::array({Tidy(v.x), Tidy(v.y)})); }

void JsonFieldWriter::Vec3(const char* name, Vector3& v) {
    Put(name, Json::array({Tidy(v.x), Tidy(v.y), Tidy(v.z)}));
}

void JsonFieldWriter::RectField(const char* name, Rect& v) {
    Put(name, Json::array({Tidy(v.x), Tidy(v.y), Tidy(v.width), Tidy(v.height)}));
}

void JsonFieldWriter::ColorField(const char* name, Color& v) {
    Put(name, Json::array({Tidy(v.r), Tidy(v.g), Tidy(v.b), Tidy(v.a)}));
}

void JsonFieldWriter::Enum(const char* name, const EnumSlot& s) {
    const int value = s.get(s.field);
    // A value outside the member table still shows, as its number.
    if (const char* member = s.info->NameOf(value))
        Put(name, member);
    else
        Put(name, value);
}

void JsonFieldWriter::Reference(const char* name, const RefSlot& s) {
    GameObject* go = s.target(s.field);
    if (!go) {
        Put(name, nullptr);
        return;
    }
    std::string path = "@";
    path += go->path();
    Put(name, std::move(path));
}

void JsonFieldWriter::Resource(const char* name, const ResourceSlot& s) {
    std::string path = s.path(s.field);
    Put(name, path.empty() ? Json(nullptr) : Json(path));
}

void JsonFieldWriter::List(const char* name, const ListSlot& s) {
    Json arr = Json::array();
    open_.push_back(&arr);
    const std::size_t n = s.size(s.field);
    for (std::size_t i = 0; i < n; ++i) s.element(s.field, i, *this);
    // Closed before Put, so that the array lands in its parent and not in itself.
    open_.pop_back();
    Put(name, std::move(arr));
}

void JsonFieldWriter::RecordField(const char* name, const RecordSlot& s) {
    Json obj = Json::object();
    open_.push_back(&obj);
    s.reflect(s.field, *this);
    open_.pop_back();
    Put(name, std::move(obj));
}

}  // namespace engine::detail
