// The font atlas's text widths, which place and fit every text the window draws.
#include <gtest/gtest.h>

#include <stb/stb_truetype.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/desktop/text/AtlasBaking.h"
#include "app/desktop/text/FontAtlas.h"
#include "app/desktop/text/Utf8.h"

namespace cs {
namespace {

const std::string kFontFile = std::string(CARSTUNTS_FONT_DIR) + "/DejaVuSans.ttf";

std::vector<unsigned char> fontBytes() {
    std::ifstream file(kFontFile, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The width the text has when drawn from an atlas baked at `size` pixels.
float bakedWidth(const std::vector<unsigned char>& font, const std::vector<char32_t>& text,
                 int size) {
    constexpr char32_t kFirst = 32;
    constexpr int kSide = 1024;
    std::vector<unsigned char> pixels(kSide * kSide);
    std::vector<stbtt_bakedchar> chars(FontAtlas::kBakedCharCount);
    EXPECT_GT(stbtt_BakeFontBitmap(font.data(), 0, static_cast<float>(size), pixels.data(), kSide,
                                   kSide, static_cast<int>(kFirst), static_cast<int>(chars.size()),
                                   chars.data()),
              0);
    float width = 0;
    for (const char32_t point : text) {
        const bool baked = point >= kFirst && point - kFirst < chars.size();
        width += chars[baked ? point - kFirst : U'?' - kFirst].xadvance;
    }
    return width;
}

// Measured from the font's metrics, without a GL context (baking an atlas would need one), the
// widths are those of the baked glyphs: text is fitted as it is drawn.
TEST(FontAtlasWidth, EqualsTheBakedGlyphsAdvancesWithoutAnAtlas) {
    const std::vector<unsigned char> font = fontBytes();
    if (font.empty()) {
        GTEST_SKIP() << "no font at " << kFontFile;
    }
    std::ostringstream err;
    const std::unique_ptr<FontAtlas> atlas = FontAtlas::load(kFontFile, err);
    ASSERT_NE(atlas, nullptr) << err.str();
    // Sizes the atlas bakes as they are: each pixel size to 32, even ones above.
    const int sizes[] = {6, 13, 32, 48, 96};
    const char* const texts[] = {"Play",
                                 "Insufficient Coins",
                                 "1 000 000",
                                 "Caf\xC3\xA9 \xC3\x9F",
                                 "\xE6\x97\xA5\xE6\x9C\xAC shows as ?",
                                 ""};
    for (const int size : sizes) {
        for (const char* text : texts) {
            EXPECT_FLOAT_EQ(atlas->width(text, static_cast<float>(size)),
                            bakedWidth(font, decodeUtf8(text), size))
                << '"' << text << "\" at " << size;
        }
    }
}

bool sameChar(const stbtt_bakedchar& a, const stbtt_bakedchar& b) {
    return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1 && a.xoff == b.xoff &&
           a.yoff == b.yoff && a.xadvance == b.xadvance;
}

// The atlas baked on several threads is stb's own, pixel for pixel and place for place, and
// refuses the sizes stb's baker cannot fit.
TEST(AtlasBaking, BakesWhatStbBakesAndRefusesWhatDoesNotFit) {
    const std::vector<unsigned char> font = fontBytes();
    if (font.empty()) {
        GTEST_SKIP() << "no font at " << kFontFile;
    }
    stbtt_fontinfo info{};
    ASSERT_NE(stbtt_InitFont(&info, font.data(), 0), 0);
    const struct {
        float size;
        int side;
    } cases[] = {{6, 64}, {21, 256}, {56, 1024}, {56, 512}, {120, 1024}};
    for (const auto& c : cases) {
        std::vector<stbtt_bakedchar> expectedChars(FontAtlas::kBakedCharCount);
        std::vector<unsigned char> expected(static_cast<std::size_t>(c.side * c.side));
        const bool fits =
            stbtt_BakeFontBitmap(font.data(), 0, c.size, expected.data(), c.side, c.side, 32,
                                 static_cast<int>(expectedChars.size()), expectedChars.data()) > 0;
        std::vector<stbtt_bakedchar> chars(FontAtlas::kBakedCharCount);
        std::vector<unsigned char> pixels;
        ASSERT_EQ(bakeAtlas(info, c.size, c.side, 32, chars, pixels), fits)
            << c.size << " px in " << c.side;
        if (!fits) {
            continue;
        }
        EXPECT_TRUE(pixels == expected) << c.size << " px in " << c.side;
        EXPECT_TRUE(std::equal(chars.begin(), chars.end(), expectedChars.begin(), sameChar))
            << c.size << " px in " << c.side;
    }
}

}  // namespace
}  // namespace cs
