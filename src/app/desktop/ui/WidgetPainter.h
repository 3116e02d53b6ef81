#pragma once

#include <string>
#include <vector>

#include "app/desktop/ui/CanvasLayout.h"
#include "app/desktop/ui/TextPainter.h"
#include "app/desktop/ui/UiBatch.h"

namespace cs {

class ColorPicker;
class TextEntry;

// Draws the placed widgets, back to front, as the player sees them: panels as rounded
// rectangles, buttons with their labels, texts, fills as bars, sliders and text fields; stars
// (earned, and the empty slots they fill) as five-pointed stars, arrows on a disc and locks as
// padlocks, inside their rectangles; stars and arrows turn by their widget's rotation. What a
// scroll strip holds is clipped to the strip.
class WidgetPainter {
  public:
    WidgetPainter(FontAtlas* font, UiBatch& batch) : batch_(batch), text_(font, batch) {}

    // Over a world seen through a camera, a panel covering the whole screen (a screen's
    // backdrop) only tints it.
    void paint(const std::vector<PlacedWidget>& widgets, const CanvasView& view,
               const TextEntry& entry, bool overWorld);
    // A ring round the button the menu keys are on, over everything painted.
    void focusRing(const CanvasRect& canvasBox);

  private:
    void paintOne(const PlacedWidget& placed, const TextEntry& entry);
    void image(const Image& image, const CanvasRect& box);
    void button(const Button& button, const CanvasRect& box);
    void text(const Text& text, const CanvasRect& box);
    void slider(const Slider& slider, const CanvasRect& box);
    void field(const TextField& field, const CanvasRect& box, const TextEntry& entry);
    void picker(const ColorPicker& picker, const CanvasRect& canvasBox);
    void lock(const CanvasRect& box);
    void star(const CanvasRect& box, Color rim, Color face, float rimShare, float degrees);
    void arrow(const CanvasRect& box, Color face, float degrees);
    void bar(const CanvasRect& box, float amount, Color fill);
    float radiusOf(const CanvasRect& box) const;
    bool coversScreen(const CanvasRect& box) const;

    UiBatch& batch_;
    TextPainter text_;
    CanvasView view_;
    bool overWorld_ = false;
};

}  // namespace cs
