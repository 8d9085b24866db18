/*
 * Draws on a Canvas, encodes it with png(), decodes the bytes from memory with Cairo's own reader
 * and compares both pixel buffers byte by byte.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "tools/artgen/Canvas.h"

namespace {

// A read position over bytes it does not own; the vector must outlive the decoding.
struct Reader {
    const std::vector<uint8_t>* bytes;
    std::size_t at = 0;
};

cairo_status_t readPng(void* closure, unsigned char* data, unsigned int length) {
    auto* r = static_cast<Reader*>(closure);
    // Cairo wants exactly the length it asks for, so a shorter rest is an error, not a partial
    // read.
    if (r->at + length > r->bytes->size()) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, r->bytes->data() + r->at, length);
    r->at += length;
    return CAIRO_STATUS_SUCCESS;
}

TEST(PngEncoder, AnotherDecoderReadsBackTheSamePixels) {
    artgen::Canvas canvas(37, 23);  // odd sizes: no row padding luck
    cairo_t* cr = canvas.cr();
    cairo_set_source_rgba(cr, 0.9, 0.2, 0.1, 1);
    cairo_rectangle(cr, 2, 2, 20, 10);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 0.1, 0.5, 0.9, 0.4);  // half transparent over both
    // 6.3 is just over a full turn of about 6.283, so the circle closes.
    cairo_arc(cr, 20, 12, 9, 0, 6.3);
    cairo_fill(cr);

    std::vector<uint8_t> png = canvas.png();
    Reader r{&png};
    cairo_surface_t* back = cairo_image_surface_create_from_png_stream(readPng, &r);
    ASSERT_EQ(cairo_surface_status(back), CAIRO_STATUS_SUCCESS);
    ASSERT_EQ(cairo_image_surface_get_width(back), 37);
    ASSERT_EQ(cairo_image_surface_get_height(back), 23);
    // Finishes pending drawing before the memory is read directly.
    cairo_surface_flush(canvas.surface());
    const uint8_t* a = cairo_image_surface_get_data(canvas.surface());
    const uint8_t* b = cairo_image_surface_get_data(back);
    int sa = cairo_image_surface_get_stride(canvas.surface()), sb = cairo_image_surface_get_stride(back);
    int worst = 0;
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 37 * 4; ++x) worst = std::max(worst, std::abs(a[y * sa + x] - b[y * sb + x]));
    EXPECT_LE(worst, 2) << "premultiplied channels may differ only by rounding";
    // Byte 3 of a pixel is alpha on a little-endian machine. (5, 5) lies in the rectangle and
    // outside the circle; (1, 20) lies outside both.
    EXPECT_EQ(b[5 * sb + 5 * 4 + 3], 255);  // opaque stays opaque
    EXPECT_EQ(b[20 * sb + 1 * 4 + 3], 0);   // empty stays empty
    cairo_surface_destroy(back);
}

}  // namespace
