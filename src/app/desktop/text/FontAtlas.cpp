/*
 * Loads a font file, then measures and lays out text through two caches keyed by a rounded pixel
 * size. Measuring reads only font metrics. Laying out rasterises an atlas the first time a size is
 * met and uploads it as a texture, so it needs a current OpenGL context, as does dropping a baked
 * size. Both scale the rounded size's results back to the size asked for, so a measured width
 * matches the distance the glyphs advance.
 */
#include "app/desktop/text/FontAtlas.h"

#include <stb/stb_truetype.h>

#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <ostream>

#include "app/desktop/text/AtlasBaking.h"
#include "app/desktop/text/Utf8.h"

namespace cs {

namespace {

constexpr int kFirstChar = 32;
constexpr int kCharCount = static_cast<int>(FontAtlas::kBakedCharCount);
constexpr int kMaxAtlasSide = 4096;
constexpr std::size_t kMaxSizesKept = 32;

int glyphIndex(char32_t point) {
    // Anything outside 32 to 255, a newline included, becomes index 31, the question mark, so the
    // result is a valid index into the character tables.
    if (point < kFirstChar || point >= kFirstChar + kCharCount) {
        return '?' - kFirstChar;
    }
    return static_cast<int>(point) - kFirstChar;
}

// Sizes close together share an atlas: exact up to 32 pixels, then in steps of two.
int bucket(float pixelHeight) {
    // The floor of 6 also keeps the size above zero, which callers divide by. A height of 35 gives
    // 35 / 2 * 2 = 34.
    const int rounded = std::max(6, static_cast<int>(std::lround(pixelHeight)));
    return rounded <= 32 ? rounded : rounded / 2 * 2;
}

int firstAtlasSide(int pixelHeight) {
    // A first guess that takes a glyph as 0.6 of a square: at size 20 the area is 224 * 0.6 * 400
    // = 53760, so the side doubles from 64 to 256. bakedFor goes on doubling if that proves too
    // small.
    const double area = kCharCount * 0.6 * pixelHeight * pixelHeight;
    int side = 64;
    while (side * side < area && side < kMaxAtlasSide) {
        side *= 2;
    }
    return side;
}

}  // namespace

// The font info points into bytes, so the two are kept together and bytes must stay unchanged once
// stbtt_InitFont has run.
struct FontAtlas::Face {
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
};

struct FontAtlas::Baked {
    GLuint texture = 0;
    int pixelHeight = 0;
    int side = 0;
    std::array<stbtt_bakedchar, kCharCount> chars{};

    // OpenGL ignores the name 0, so an entry that never got a texture can be destroyed too.
    ~Baked() { glDeleteTextures(1, &texture); }
};

std::unique_ptr<FontAtlas> FontAtlas::load(const std::string& path, std::ostream& err) {
    auto face = std::make_unique<Face>();
    std::ifstream file(path, std::ios::binary);
    face->bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    // A file that cannot be opened reads as no bytes, so the empty test covers it as well.
    if (face->bytes.empty() || stbtt_InitFont(&face->info, face->bytes.data(), 0) == 0) {
        err << "carstunts: cannot read the font " << path << "; texts are not drawn\n";
        return nullptr;
    }
    return std::unique_ptr<FontAtlas>(new FontAtlas(std::move(face)));
}

FontAtlas::FontAtlas(std::unique_ptr<Face> face) : face_(std::move(face)) {
    int ascent = 0;
    int descent = 0;
    int gap = 0;
    stbtt_GetFontVMetrics(&face_->info, &ascent, &descent, &gap);
    // Descent is negative, so this is the full height: 1600 and -400 give 2000, and the shares 0.8
    // and -0.2. stbtt_ScaleForPixelHeight divides by the same span.
    const float span = static_cast<float>(ascent - descent);
    ascent_ = static_cast<float>(ascent) / span;
    descent_ = static_cast<float>(descent) / span;
}

FontAtlas::~FontAtlas() = default;

const FontAtlas::Baked& FontAtlas::bakedFor(float pixelHeight) {
    const int size = bucket(pixelHeight);
    if (auto found = baked_.find(size); found != baked_.end()) {
        return *found->second;
    }
    if (baked_.size() >= kMaxSizesKept) {
        // This deletes every cached texture, so a reference or texture name from an earlier call
        // holds only until a new size is asked for.
        baked_.clear();
    }
    auto baked = std::make_unique<Baked>();
    baked->pixelHeight = size;
    std::vector<unsigned char> pixels;
    // Runs at least once, as the first side never exceeds the limit. A failed attempt leaves
    // pixels empty, which the check after the loop relies on.
    for (int side = firstAtlasSide(size); side <= kMaxAtlasSide; side *= 2) {
        baked->side = side;
        if (bakeAtlas(face_->info, static_cast<float>(size), side, kFirstChar, baked->chars,
                      pixels)) {
            break;
        }
    }
    if (pixels.empty()) {  // too large for any atlas: a blank one, the text not drawn
        pixels.assign(static_cast<std::size_t>(baked->side) * static_cast<std::size_t>(baked->side),
                      0);
    }
    glGenTextures(1, &baked->texture);
    glBindTexture(GL_TEXTURE_2D, baked->texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, baked->side, baked->side, 0, GL_RED, GL_UNSIGNED_BYTE,
                 pixels.data());
    // The default minifying filter expects mipmaps; with only level 0 uploaded, the texture would
    // be incomplete without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return *(baked_[size] = std::move(baked));
}

// The advances the baked atlas of this size holds, worked out as stbtt_BakeFontBitmap does.
const FontAtlas::Advances& FontAtlas::advancesFor(int size) {
    if (auto found = advances_.find(size); found != advances_.end()) {
        return found->second;
    }
    if (advances_.size() >= kMaxSizesKept) {
        advances_.clear();
    }
    // Inserted after any clearing, and map references survive later insertions, so the result
    // stays valid until the cache is next emptied.
    Advances& advances = advances_[size];
    const float scale = stbtt_ScaleForPixelHeight(&face_->info, static_cast<float>(size));
    for (int i = 0; i < kCharCount; ++i) {
        int advance = 0;
        int leftBearing = 0;
        stbtt_GetGlyphHMetrics(&face_->info, stbtt_FindGlyphIndex(&face_->info, kFirstChar + i),
                               &advance, &leftBearing);
        advances[static_cast<std::size_t>(i)] = scale * static_cast<float>(advance);
    }
    return advances;
}

float FontAtlas::width(std::string_view text, float pixelHeight) {
    const int size = bucket(pixelHeight);
    const Advances& advances = advancesFor(size);
    float advance = 0;
    for (const char32_t point : decodeUtf8(text)) {
        advance += advances[static_cast<std::size_t>(glyphIndex(point))];
    }
    // At a height of 35 the advances are those of size 34, so the sum is stretched by 35 / 34.
    return advance * pixelHeight / static_cast<float>(size);
}

GLuint FontAtlas::layout(std::string_view text, float pixelHeight, float left, float baseline,
                         std::vector<GlyphQuad>& out) {
    const Baked& baked = bakedFor(pixelHeight);
    const float scale = pixelHeight / static_cast<float>(baked.pixelHeight);
    float x = 0;
    float y = 0;
    for (const char32_t point : decodeUtf8(text)) {
        stbtt_aligned_quad q{};
        // The call moves x on by the glyph's advance in baked pixels, which is why left and the
        // scale are applied to the quad afterwards; the final 1 picks OpenGL's pixel rule.
        stbtt_GetBakedQuad(baked.chars.data(), baked.side, baked.side, glyphIndex(point), &x, &y,
                           &q, 1);
        // Quads are appended; whatever out already holds is kept.
        out.push_back({left + q.x0 * scale, baseline + q.y0 * scale, left + q.x1 * scale,
                       baseline + q.y1 * scale, q.s0, q.t0, q.s1, q.t1});
    }
    return baked.texture;
}

}  // namespace cs
