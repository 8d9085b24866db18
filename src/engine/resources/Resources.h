#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/AudioClip.h"
#include "engine/resources/TextAsset.h"
#include "engine/resources/Texture.h"

namespace engine {

class GraphicsDevice;
class AudioDevice;

// Game resources by path without extension ("Sprites/Pranko/Walk"), looked up
// case-insensitively against a fixed extension list through the virtual file
// system (the --content folder first, then the shipped content, then the
// generated content, then mounted bundles). Absolute paths and ".." are refused.
// A resource stays cached while anyone holds it; a missing one gives none and
// logs a warning.
class Resources {
public:
    template <class T> static std::shared_ptr<T> Load(std::string_view path);

    static TexturePtr LoadTexture(std::string_view path);
    static AudioClipPtr LoadAudioClip(std::string_view path);
    static TextAssetPtr LoadText(std::string_view path);

    // Forgets the cache entry now (holders keep their copy).
    static void Unload(const std::string& path);
    // Drops every cached resource nobody else holds.
    static void UnloadUnusedAssets();
    // Cache entries, counting released ones that UnloadUnusedAssets has not dropped yet.
    static std::size_t cachedCount();

    // Whether a picture or sound file is there for the path (nothing is read).
    static bool HasTexture(std::string_view path);
    static bool HasAudioClip(std::string_view path);
    // The file the path resolves to (virtual path with extension), or "" when missing.
    static std::string Resolve(std::string_view path, const std::vector<std::string>& extensions);
    // True for relative paths without "..", ".", "\\", ":" or empty parts.
    static bool IsSafePath(std::string_view path);
    // Texture and sound decoding go through the running backend; without one
    // (unit tests) textures keep only their size and clips their length.
    static void SetDevices(GraphicsDevice* graphics, AudioDevice* audio);
    static void Reset();  // drops the cache and the devices (tests)
};

template <> inline std::shared_ptr<Texture> Resources::Load<Texture>(std::string_view p) { return LoadTexture(p); }
template <> inline std::shared_ptr<AudioClip> Resources::Load<AudioClip>(std::string_view p) { return LoadAudioClip(p); }
template <> inline std::shared_ptr<TextAsset> Resources::Load<TextAsset>(std::string_view p) { return LoadText(p); }

}  // namespace engine
