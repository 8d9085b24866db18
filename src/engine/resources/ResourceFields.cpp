// How reflected resource fields load and name themselves (declared in Reflect.h).
#include "engine/core/Reflect.h"
#include "engine/resources/Resources.h"

namespace engine::detail {
namespace {

// An empty path in a scene means "no resource", which is not an error.
template <class T>
bool LoadField(std::shared_ptr<T>& out, const std::string& path) {
    if (path.empty()) {
        out = nullptr;
        return true;
    }
    out = Resources::Load<T>(path);
    return out != nullptr;
}

template <class T>
std::string PathOf(const std::shared_ptr<T>& r) {
    return r ? r->path() : std::string();
}

}  // namespace

bool LoadResource(std::shared_ptr<Texture>& out, const std::string& path) { return LoadField(out, path); }
bool LoadResource(std::shared_ptr<AudioClip>& out, const std::string& path) { return LoadField(out, path); }
bool LoadResource(std::shared_ptr<TextAsset>& out, const std::string& path) { return LoadField(out, path); }
std::string ResourcePath(const std::shared_ptr<Texture>& r) { return PathOf(r); }
std::string ResourcePath(const std::shared_ptr<AudioClip>& r) { return PathOf(r); }
std::string ResourcePath(const std::shared_ptr<TextAsset>& r) { return PathOf(r); }

}  // namespace engine::detail
