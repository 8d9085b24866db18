/*
 * Owns a surface and its context for as long as the object lives; painters borrow them through
 * cr() and surface() and must not destroy them.
 */
#pragma once
#include <cairo.h>

#include <cstdint>
#include <vector>

namespace artgen {

// A transparent ARGB picture with its cairo context.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    // A copy would destroy the same cairo handles twice.
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }
    std::vector<uint8_t> png() const;

private:
    int width_, height_;
    // Declared before cr_ because the context is created from it.
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

}  // namespace artgen
