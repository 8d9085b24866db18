#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/scene/internal/LoadSession.h"
#include "engine/scene/internal/YamlNodes.h"

namespace engine::detail {

// Sets a component's fields from its YAML map through the component's own
// Reflect. A field not given keeps its value, so a prefab instance reading
// onto the prefab's component merges field by field. Every bad value and
// every key that names no field is reported; the rest is still read.
class YamlFieldReader final : public Reflector {
public:
    YamlFieldReader(LoadSession& session, Component& c, std::string file, std::string objectPath,
                    std::string typeName);

    // `fields` are the entries of the component map other than type/enabled.
    void Read(std::vector<MapEntry> fields);

    void Bool(const char* name, bool& v) override;
    void Int(const char* name, int& v) override;
    void Float(const char* name, float& v) override;
    void String(const char* name, std::string& v) override;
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
    // One level being read: the keys of a map (component or record), or one list element.
    struct Frame {
        std::vector<MapEntry> keys;
        std::vector<bool> used;
        std::vector<std::string> known;  // field names visited, for messages
        bool element = false;
        YAML::Node node;  // the element
        std::string path;
    };
    struct Given {
        YAML::Node value;
        YAML::Mark mark;
        std::string path;
    };

    // The value given for `name` in the current frame, or false when none was given.
    bool Take(const char* name, Given& g);
    void Fail(const Given& g, std::string message);
    void ReportUnknownKeys(const Frame& f, const std::string& owner);
    std::string FieldName(const std::string& path) const { return typeName_ + "." + path; }
    SceneIssue Where(const Given& g) const;
    template <class F>
    void Numbers(const char* name, std::size_t min, std::size_t max, const char* shape, F assign);

    LoadSession& session_;
    Component& component_;
    std::string file_;
    std::string objectPath_;
    std::string typeName_;
    std::vector<Frame> frames_;
};

}  // namespace engine::detail
