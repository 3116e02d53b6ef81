/*
 * Draws blocks of text into a rectangle through the batch and tells where such a block ends. Both
 * jobs take the same steps: cut the text at its newlines, pick one size for the whole block, find
 * a line's left edge. A caret therefore meets the drawn text as long as both calls get the same
 * text, box, height and alignment.
 */
#include "app/desktop/ui/TextPainter.h"

#include <algorithm>

#include "app/desktop/ui/Palette.h"

namespace cs {

namespace {

constexpr float kLineSpacing = 1.15f;
constexpr float kSmallest = 8.0f;

// The views point into the caller's text. There is at least one line, as "a\n" gives "a" and an
// empty one, so the callers can divide by the count and take `back()`.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string_view::npos;
         end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

}  // namespace

// Height decides first, width second: two lines in a box 46 high get at most 46 / 2.3 * 1.1 = 22.
// At the floor of 8 the text may stick out of its box.
float TextPainter::fittedSize(const std::vector<std::string_view>& lines, const CanvasRect& box,
                              float pixelHeight) {
    const auto count = static_cast<float>(lines.size());
    float size = std::min(pixelHeight, box.height / (count * kLineSpacing) * 1.1f);
    size = std::max(size, kSmallest);
    float widest = 0;
    for (std::string_view line : lines) {
        widest = std::max(widest, font_->width(line, size));
    }
    const float room = box.width * 0.96f;
    if (widest > room) {
        size = std::max(kSmallest, size * room / widest);
    }
    return size;
}

float TextPainter::lineLeft(std::string_view line, const CanvasRect& box, float size,
                            TextAlign align) {
    if (align == TextAlign::Left) {
        return box.x + size * 0.3f;
    }
    return box.x + (box.width - font_->width(line, size)) / 2;
}

void TextPainter::draw(std::string_view text, const CanvasRect& box, float pixelHeight, Color color,
                       TextAlign align, bool shadow) {
    if (font_ == nullptr || text.empty()) {
        return;
    }
    const std::vector<std::string_view> lines = splitLines(text);
    const float size = fittedSize(lines, box, pixelHeight);
    const float lineHeight = size * kLineSpacing;
    const float blockTop = box.y + (box.height - lineHeight * static_cast<float>(lines.size())) / 2;
    // With an ascent of 16 and a descent of -4 the baseline lies 6 below the line's middle, which
    // centres the glyphs' extent there.
    const float centreOffset = (font_->ascent(size) + font_->descent(size)) / 2;
    const float drop = std::max(1.0f, size * 0.06f);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float baseline =
            blockTop + lineHeight * (static_cast<float>(i) + 0.5f) + centreOffset;
        const float left = lineLeft(lines[i], box, size, align);
        if (shadow) {
            quads_.clear();
            const GLuint texture =
                font_->layout(lines[i], size, left + drop, baseline + drop, quads_);
            batch_.glyphs(texture, quads_, {0, 0, 0, palette::kTextShadow.a * color.a});
        }
        quads_.clear();
        const GLuint texture = font_->layout(lines[i], size, left, baseline, quads_);
        batch_.glyphs(texture, quads_, color);
    }
}

float TextPainter::endOf(std::string_view text, const CanvasRect& box, float pixelHeight,
                         TextAlign align) {
    if (font_ == nullptr) {
        return box.x;
    }
    // A space stands in for empty text so that the size comes out as for one line; its own width
    // is left out of the result.
    const std::vector<std::string_view> lines = splitLines(text.empty() ? " " : text);
    const float size = fittedSize(lines, box, pixelHeight);
    const float left = lineLeft(lines.back(), box, size, align);
    return text.empty() ? left : left + font_->width(lines.back(), size);
}

}  // namespace cs
