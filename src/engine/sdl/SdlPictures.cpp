/*
 * Keeps the list of pictures made for one renderer and limits how many decoded pixels they hold. A
 * picture's handle owns its record, while the store has only plain pointers, which the handle's
 * deleter removes through Forget. Texture stamps the current frame and decodes when needed;
 * EndFrame then lets go of the longest unused files once the total is over budget. Every path that
 * adds or drops a texture must keep decodedCount_ and decodedBytes_ in step.
 */
#include "engine/sdl/SdlPictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/resources/Vfs.h"

namespace engine {
namespace {
constexpr std::size_t kMiB = 1024 * 1024;
}  // namespace

SdlPictures::SdlPictures(SDL_Renderer* renderer, std::size_t budgetBytes) : renderer_(renderer), budget_(budgetBytes) {}

SdlPictures::~SdlPictures() {
    Detach();
    // With the owner cleared, Texture returns null for these handles in whatever store they are
    // shown to.
    for (Picture* p : pictures_) p->owner = nullptr;  // their handles free them alone
}

std::shared_ptr<void> SdlPictures::Hold(const std::shared_ptr<SdlPictures>& self, std::unique_ptr<Picture> p) {
    self->pictures_.push_back(p.get());
    // Weak, so a handle does not keep the store alive; when it outlives the store, its deleter
    // frees just the record.
    std::weak_ptr<SdlPictures> owner = self;
    return std::shared_ptr<void>(p.release(), [owner](void* raw) {
        auto* picture = static_cast<Picture*>(raw);
        if (auto o = owner.lock()) o->Forget(picture);
        delete picture;
    });
}

std::shared_ptr<void> SdlPictures::FromFile(const std::shared_ptr<SdlPictures>& self, std::string file, int width,
                                            int height) {
    // The file doubles as the name. Braces initialise from left to right, so the copy is made
    // before the move empties the string.
    auto p = std::make_unique<Picture>(Picture{self.get(), file, std::move(file), width, height});
    return Hold(self, std::move(p));
}

std::shared_ptr<void> SdlPictures::Decoded(const std::shared_ptr<SdlPictures>& self, SDL_Texture* texture,
                                           std::string name, int width, int height) {
    // The empty file name marks pixels that cannot be read again, which EndFrame therefore passes
    // over.
    auto p = std::make_unique<Picture>(Picture{self.get(), {}, std::move(name), width, height, texture});
    p->decodedBefore = true;
    ++self->decodedCount_;
    self->decodedBytes_ += p->bytes();
    Log::Debug("graphics: + ", p->name, " ", width, "x", height, " (", self->decodedCount_, " pictures, ",
               self->decodedBytes_ / kMiB, " MiB)");
    return Hold(self, std::move(p));
}

SDL_Texture* SdlPictures::Texture(void* handle) {
    auto* p = static_cast<Picture*>(handle);
    // Rejects handles of another store, whose textures belong to a different renderer.
    if (!p || p->owner != this) return nullptr;
    p->lastDrawn = frame_;
    // A broken picture is not tried again, so a bad file costs one read and one warning, not one
    // per frame.
    if (!p->texture && !p->broken) Decode(*p);
    return p->texture;
}

void SdlPictures::Decode(Picture& p) {
    if (!renderer_ || p.file.empty()) return;
    auto bytes = Vfs::ReadBytes(p.file);
    SDL_RWops* rw = bytes && !bytes->empty() ? SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()))
                                             : nullptr;
    SDL_Surface* surface = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!surface) {
        p.broken = true;
        Log::Warning("graphics: ", p.file, " is not a picture I can read: ",
                     bytes ? IMG_GetError() : "the file cannot be read");
        return;
    }
    p.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);  // the texture has the pixels now
    if (!p.texture) {
        p.broken = true;
        Log::Warning("graphics: no texture for ", p.file, ": ", SDL_GetError());
        return;
    }
    SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
    // Counts only decodes after the first, which shows how often the budget forces work to be
    // repeated.
    if (p.decodedBefore) ++redecodes_;
    p.decodedBefore = true;
    ++decodedCount_;
    decodedBytes_ += p.bytes();
    Log::Debug("graphics: + ", p.name, " ", p.width, "x", p.height, " (", decodedCount_, " pictures, ",
               decodedBytes_ / kMiB, " MiB)");
}

void SdlPictures::LetGo(Picture& p) {
    if (!p.texture) return;
    // Without a renderer its textures are already gone, so only the pointer and the totals are
    // updated.
    if (renderer_) SDL_DestroyTexture(p.texture);
    p.texture = nullptr;
    --decodedCount_;
    decodedBytes_ -= p.bytes();
    Log::Debug("graphics: - ", p.name, " (", decodedCount_, " pictures, ", decodedBytes_ / kMiB, " MiB)");
}

void SdlPictures::Forget(Picture* p) {
    LetGo(*p);
    // The last entry fills the gap, which is cheap and allowed because nothing relies on the order
    // of the list.
    auto it = std::find(pictures_.begin(), pictures_.end(), p);
    if (it != pictures_.end()) {
        *it = pictures_.back();
        pictures_.pop_back();
    }
}

void SdlPictures::EndFrame() {
    // Pictures stamped with this number were drawn in the frame just finished and are kept. With a
    // budget of 40 MiB and 44 decoded, older ones go until the total is 40 or less.
    const std::uint64_t frame = frame_++;
    if (decodedBytes_ <= budget_) return;
    // Rare (a budget's worth of new pictures), so a plain scan for the oldest.
    while (decodedBytes_ > budget_) {
        Picture* oldest = nullptr;
        for (Picture* p : pictures_)
            if (p->texture && !p->file.empty() && p->lastDrawn < frame && (!oldest || p->lastDrawn < oldest->lastDrawn))
                oldest = p;
        if (!oldest) return;  // all on show now, or never to be read again
        LetGo(*oldest);
    }
}

void SdlPictures::Detach() {
    // Textures are destroyed while renderer_ is still set; clearing it first would make LetGo skip
    // that. Afterwards Decode does nothing.
    for (Picture* p : pictures_) LetGo(*p);
    renderer_ = nullptr;
}

}  // namespace engine
