#pragma once

#include <stb/stb_truetype.h>

#include <span>
#include <vector>

namespace cs {

// Bakes the characters from `first` on into a side × side single-channel atlas just as
// stbtt_BakeFontBitmap does, to the same places and the same pixels, but with the glyphs
// rasterised on several threads: a large size kept the window's first frame waiting on the
// baker. False, with nothing rasterised, when they do not fit.
bool bakeAtlas(const stbtt_fontinfo& font, float pixelHeight, int side, int first,
               std::span<stbtt_bakedchar> chars, std::vector<unsigned char>& pixels);

}  // namespace cs
