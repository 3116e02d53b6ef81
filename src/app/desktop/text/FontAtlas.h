#pragma once

#include <epoxy/gl.h>

#include <array>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace cs {

// One glyph to draw: its window rectangle and where it sits in the atlas texture.
struct GlyphQuad {
    float x0, y0, x1, y1;
    float s0, t0, s1, t1;
};

// A TrueType font rasterised on demand at the pixel sizes the window asks for, so text stays
// crisp at any window size. Latin-1 is baked; other characters show as '?'.
class FontAtlas {
  public:
    static constexpr std::size_t kBakedCharCount = 224;  // from the space to the end of Latin-1

    // Nothing, with one line on `err`, when the font cannot be read.
    static std::unique_ptr<FontAtlas> load(const std::string& path, std::ostream& err);
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    // From the font's metrics: measuring text to fit it bakes no atlas (and needs no OpenGL).
    float width(std::string_view text, float pixelHeight);
    // The glyphs of `text` from `left` on the baseline `baseline` (window pixels, y down), and
    // the texture they come from.
    GLuint layout(std::string_view text, float pixelHeight, float left, float baseline,
                  std::vector<GlyphQuad>& out);
    // How far the font's letters reach above (positive) and below (negative) the baseline.
    float ascent(float pixelHeight) const { return ascent_ * pixelHeight; }
    float descent(float pixelHeight) const { return descent_ * pixelHeight; }

  private:
    struct Baked;
    struct Face;
    using Advances = std::array<float, kBakedCharCount>;  // in pixels
    explicit FontAtlas(std::unique_ptr<Face> face);
    const Baked& bakedFor(float pixelHeight);
    const Advances& advancesFor(int size);

    std::unique_ptr<Face> face_;
    std::map<int, std::unique_ptr<Baked>> baked_;
    std::map<int, Advances> advances_;
    float ascent_ = 0.8f;
    float descent_ = -0.2f;
};

}  // namespace cs
