/*
 * Visits the scene's objects and builds one JSON entry for each, with its state, position and
 * components, then wraps the list with the scene's name and source. Field values are left to
 * JsonFieldWriter.
 */
#include "engine/scene/SceneDump.h"

#include "engine/scene/internal/JsonFieldWriter.h"

namespace engine {

using Json = nlohmann::ordered_json;
using detail::JsonFieldWriter;

std::string SceneDump::ToJson(const Scene& scene) {
    Json objects = Json::array();
    scene.ForEachObject([&](GameObject& go) {
        Json o;
        // The ordered JSON type keeps insertion order, so the order of these assignments is the
        // order in the output.
        o["path"] = go.path();
        o["name"] = go.name();
        o["tag"] = go.tag();
        o["active"] = go.activeSelf();
        o["activeInHierarchy"] = go.activeInHierarchy();
        const Vector3 p = go.position();
        o["position"] = Json::array({JsonFieldWriter::Tidy(p.x), JsonFieldWriter::Tidy(p.y), JsonFieldWriter::Tidy(p.z)});
        Json comps = Json::array();
        for (auto& c : go.components()) {
            // A destroyed component can still be in the list, and the dump leaves it out.
            if (!c->alive()) continue;
            Json cj;
            cj["type"] = c->typeName();
            cj["enabled"] = c->enabled();
            cj["fields"] = JsonFieldWriter::Fields(*c);
            comps.push_back(std::move(cj));
        }
        o["components"] = std::move(comps);
        // Moved, not copied, since an entry can hold a large tree of fields.
        objects.push_back(std::move(o));
    });
    Json out;
    out["scene"] = scene.name();
    out["source"] = scene.sourcePath();
    out["objects"] = std::move(objects);
    // Names come from content files; bad UTF-8 in one must not lose the whole dump.
    return out.dump(2, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
