#pragma once

#include <string_view>
#include <vector>

#include "app/desktop/text/FontAtlas.h"
#include "app/desktop/ui/CanvasLayout.h"
#include "app/desktop/ui/UiBatch.h"

namespace cs {

enum class TextAlign { Left, Centre };

// Lines of text placed in a window rectangle: centred vertically, shrunk to fit the width,
// with a soft shadow so they read on the 3D world too.
class TextPainter {
  public:
    TextPainter(FontAtlas* font, UiBatch& batch) : font_(font), batch_(batch) {}

    // `pixelHeight` is the wanted size; the text is made smaller when it would not fit.
    void draw(std::string_view text, const CanvasRect& box, float pixelHeight, Color color,
              TextAlign align = TextAlign::Centre, bool shadow = true);
    // Where the text drawn so ends on the right (for a caret).
    float endOf(std::string_view text, const CanvasRect& box, float pixelHeight, TextAlign align);

  private:
    float fittedSize(const std::vector<std::string_view>& lines, const CanvasRect& box,
                     float pixelHeight);
    float lineLeft(std::string_view line, const CanvasRect& box, float size, TextAlign align);

    FontAtlas* font_;
    UiBatch& batch_;
    std::vector<GlyphQuad> quads_;
};

}  // namespace cs
