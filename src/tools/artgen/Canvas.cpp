/*
 * Makes a cairo surface with its context, frees both at the end and encodes the pixels as PNG.
 * Strokes start out with round joins and caps until a painter sets others.
 */
#include "tools/artgen/Canvas.h"

#include <stdexcept>

#include "tools/artgen/PngEncoder.h"

namespace artgen {

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot make a picture");
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

std::vector<uint8_t> Canvas::png() const {
    // Cairo may hold drawing back, so it is flushed before the pixels are read directly. The
    // stride goes along because a row can be longer than its visible pixels.
    cairo_surface_flush(surface_);
    return PngEncoder::Encode(reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface_)), width_,
                              height_, cairo_image_surface_get_stride(surface_));
}

}  // namespace artgen
