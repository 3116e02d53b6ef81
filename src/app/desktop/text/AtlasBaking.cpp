/*
 * Packs the glyph boxes into a square atlas on the calling thread, then draws their bitmaps on up
 * to four threads. Packing settles each glyph's rectangle and fills the caller's character table.
 * Drawing only reads that list and writes inside the rectangles, which never overlap, so the
 * threads share the pixel buffer without a lock.
 */
#include "app/desktop/text/AtlasBaking.h"

#include <algorithm>
#include <cstddef>
#include <future>
#include <thread>

namespace cs {

namespace {

constexpr std::size_t kMostThreads = 4;

struct Placed {
    int glyph;
    int x, y, width, height;
};

// stb's packing: rows from the top left, one pixel of background around every glyph.
bool place(const stbtt_fontinfo& font, float scale, int side, int first,
           std::span<stbtt_bakedchar> chars, std::vector<Placed>& placed) {
    int x = 1;
    int y = 1;
    int bottom = 1;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const int glyph = stbtt_FindGlyphIndex(&font, first + static_cast<int>(i));
        int advance = 0;
        int bearing = 0;
        int x0 = 0;
        int y0 = 0;
        int x1 = 0;
        int y1 = 0;
        stbtt_GetGlyphHMetrics(&font, glyph, &advance, &bearing);
        stbtt_GetGlyphBitmapBox(&font, glyph, scale, scale, &x0, &y0, &x1, &y1);
        const int width = x1 - x0;
        const int height = y1 - y0;
        // A glyph that would reach the right edge starts a new row under the lowest glyph so far:
        // with side 64, x 50 and width 13, 50 + 13 + 1 is 64, so it wraps.
        if (x + width + 1 >= side) {
            y = bottom;
            x = 1;
        }
        // By now the earlier entries of chars are already overwritten; a later attempt with a
        // larger side fills them again from the start.
        if (y + height + 1 >= side) {
            return false;
        }
        placed.push_back({glyph, x, y, width, height});
        chars[i] = {static_cast<unsigned short>(x),
                    static_cast<unsigned short>(y),
                    static_cast<unsigned short>(x + width),
                    static_cast<unsigned short>(y + height),
                    static_cast<float>(x0),
                    static_cast<float>(y0),
                    scale * static_cast<float>(advance)};
        x += width + 1;
        bottom = std::max(bottom, y + height + 1);
    }
    return true;
}

// Every `stride`-th glyph from `from`: neighbours in a row cost about the same.
void rasterise(const stbtt_fontinfo& font, float scale, int side, const std::vector<Placed>& placed,
               std::size_t from, std::size_t stride, unsigned char* pixels) {
    // With four threads, the one starting at 1 takes glyphs 1, 5, 9 and so on, so each glyph is
    // drawn exactly once.
    for (std::size_t i = from; i < placed.size(); i += stride) {
        const Placed& p = placed[i];
        stbtt_MakeGlyphBitmap(&font, pixels + p.x + static_cast<std::ptrdiff_t>(p.y) * side,
                              p.width, p.height, side, scale, scale, p.glyph);
    }
}

}  // namespace

bool bakeAtlas(const stbtt_fontinfo& font, float pixelHeight, int side, int first,
               std::span<stbtt_bakedchar> chars, std::vector<unsigned char>& pixels) {
    const float scale = stbtt_ScaleForPixelHeight(&font, pixelHeight);
    std::vector<Placed> placed;
    placed.reserve(chars.size());
    if (!place(font, scale, side, first, chars, placed)) {
        return false;
    }
    // Sized before a thread starts, since assigning may move the buffer; the zeros are the
    // background between glyphs.
    pixels.assign(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), 0);
    // hardware_concurrency may give 0 when the count is unknown; clamped to 1, it leaves all the
    // work to the calling thread.
    const std::size_t threads =
        std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kMostThreads);
    std::vector<std::future<void>> helpers;
    for (std::size_t t = 1; t < threads; ++t) {
        // t is copied because the loop goes on changing it; the rest is shared by reference and
        // outlives the helpers, which are waited for below.
        helpers.push_back(std::async(std::launch::async, [&, t] {
            rasterise(font, scale, side, placed, t, threads, pixels.data());
        }));
    }
    rasterise(font, scale, side, placed, 0, threads, pixels.data());
    for (std::future<void>& helper : helpers) {
        // Waits for the helper and rethrows an exception it ended with.
        helper.get();
    }
    return true;
}

}  // namespace cs
