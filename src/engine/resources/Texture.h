#pragma once
#include <memory>
#include <string>

namespace engine {

// A picture loaded through Resources (or made in code). `native` is the
// backend's own texture (none in headless runs, where only the size is kept).
class Texture {
public:
    Texture(std::string path, int width, int height, std::shared_ptr<void> native = nullptr)
        : path_(std::move(path)), width_(width), height_(height), native_(std::move(native)) {}

    const std::string& path() const { return path_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void* native() const { return native_.get(); }

private:
    std::string path_;
    int width_;
    int height_;
    std::shared_ptr<void> native_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
