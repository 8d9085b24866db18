#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// The pictures a renderer holds. A picture read from a content file is
// decoded on its first draw, and while more than the budget is decoded the
// least recently drawn ones are let go (read again when next drawn): a
// level loads far more pictures than it shows at a time, and decoded
// pixels are most of what the game holds. Pictures made in memory, or
// whose file cannot be read again, stay decoded.
class SdlPictures {
public:
    SdlPictures(SDL_Renderer* renderer, std::size_t budgetBytes);
    ~SdlPictures();
    SdlPictures(const SdlPictures&) = delete;
    SdlPictures& operator=(const SdlPictures&) = delete;

    // A picture of `file` (a content path) known to be width x height; its
    // pixels come on the first draw. The handle frees it.
    static std::shared_ptr<void> FromFile(const std::shared_ptr<SdlPictures>& self, std::string file, int width,
                                          int height);
    // A picture decoded already (made in memory, or a file that is not content).
    static std::shared_ptr<void> Decoded(const std::shared_ptr<SdlPictures>& self, SDL_Texture* texture,
                                         std::string name, int width, int height);

    // The renderer's texture of a handle made here, decoded now if need be;
    // none for a picture that cannot be read (warned once) or a foreign handle.
    SDL_Texture* Texture(void* handle);
    // After each frame: lets go of the least recently drawn pictures while
    // more than the budget is decoded (never one drawn in this frame).
    void EndFrame();
    // The renderer is going: every texture is destroyed, none is made again.
    void Detach();

    std::size_t decodedCount() const { return decodedCount_; }
    std::size_t decodedBytes() const { return decodedBytes_; }
    std::size_t budget() const { return budget_; }
    // Pictures decoded again after they were let go (a budget set too low shows here).
    std::size_t redecodes() const { return redecodes_; }

private:
    struct Picture {
        SdlPictures* owner;
        std::string file;  // read again when drawn; empty: never let go
        std::string name;
        int width;
        int height;
        SDL_Texture* texture = nullptr;
        std::uint64_t lastDrawn = 0;
        bool broken = false;
        bool decodedBefore = false;
        std::size_t bytes() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4; }
    };
    static std::shared_ptr<void> Hold(const std::shared_ptr<SdlPictures>& self, std::unique_ptr<Picture> p);
    void Decode(Picture& p);
    void LetGo(Picture& p);
    void Forget(Picture* p);

    SDL_Renderer* renderer_;
    std::size_t budget_;
    std::vector<Picture*> pictures_;
    std::size_t decodedCount_ = 0;
    std::size_t decodedBytes_ = 0;
    std::size_t redecodes_ = 0;
    std::uint64_t frame_ = 1;
};

}  // namespace engine
