#pragma once
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace apptest {

// A screenshot read back as 0xRRGGBB pixels (empty when it cannot be read).
class PngPixels {
public:
    explicit PngPixels(const std::string& png) {
        SDL_Surface* raw = IMG_Load(png.c_str());
        if (!raw) return;
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGB24, 0);
        SDL_FreeSurface(raw);
        if (!rgb) return;
        width_ = rgb->w;
        height_ = rgb->h;
        pixels_.resize(static_cast<std::size_t>(width_ * height_));
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                const auto* p = static_cast<const uint8_t*>(rgb->pixels) + y * rgb->pitch + x * 3;
                pixels_[static_cast<std::size_t>(y * width_ + x)] = p[0] << 16 | p[1] << 8 | p[2];
            }
        SDL_FreeSurface(rgb);
    }

    bool empty() const { return pixels_.empty(); }
    // Pixel (x, y), or -1 outside the picture.
    long At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return -1;
        return pixels_[static_cast<std::size_t>(y * width_ + x)];
    }
    // How many pixels of the box [x0, x1) x [y0, y1) are within `tolerance`
    // of `colour` on every channel.
    int CountNear(int x0, int y0, int x1, int y1, long colour, int tolerance = 12) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const long c = At(x, y);
                if (c < 0) continue;
                bool near = true;
                for (int shift : {16, 8, 0})
                    near = near && std::abs(static_cast<int>((c >> shift & 0xff) - (colour >> shift & 0xff))) <= tolerance;
                n += near;
            }
        return n;
    }

private:
    int width_ = 0, height_ = 0;
    std::vector<long> pixels_;
};

}  // namespace apptest
