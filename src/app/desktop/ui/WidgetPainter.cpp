/*
 * Turns the list of placed widgets into rectangles, fans and text in the batch, in list order, so
 * later widgets cover earlier ones. `paint` keeps the view for its helpers, follows the clip from
 * widget to widget and picks a painter by the widget's type. Those painters work in window pixels,
 * apart from the colour picker's, which lays out its parts in canvas points and converts them
 * piece by piece. `focusRing` reuses the view of the last `paint`, so it comes after that and
 * before the batch ends.
 */
#include "app/desktop/ui/WidgetPainter.h"

#include <algorithm>
#include <array>

#include "app/desktop/text/TextEntry.h"
#include "app/desktop/ui/ArrowShape.h"
#include "app/desktop/ui/LockShape.h"
#include "app/desktop/ui/Palette.h"
#include "app/desktop/ui/PickerGeometry.h"
#include "app/desktop/ui/ShapeTurn.h"
#include "app/desktop/ui/StarShape.h"
#include "engine/ColorPicker.h"
#include "engine/GameObject.h"

namespace cs {

namespace {

// Sizes in canvas pixels.
constexpr float kCornerRadius = 22.0f;
// A star's rim, and an empty star's outline, as a share of its box.
constexpr float kStarRim = 0.06f;
constexpr float kStarSlotRim = 0.1f;
constexpr float kLargestText = 96.0f;
constexpr float kLargestLabel = 60.0f;
constexpr float kBackdropOpacity = 0.3f;
// A panel lets the world through a little, but not the widgets it covers: they would show as
// ghosts among its own.
constexpr float kPanelOpacity = 0.97f;
// A modal dialog dims the screen behind it: what is under it cannot be touched.
constexpr Color kModalVeil{0.0f, 0.0f, 0.0f, 0.45f};
// An arrow stands on a dark disc, to be seen over any sky or street.
constexpr Color kArrowDisc{0.0f, 0.0f, 0.0f, 0.45f};

Color orPalette(Color own, Color fallback) {
    return isDefaultWhite(own) ? fallback : own;
}

// A negative `by` grows the box: -3 makes one 100 wide 106 wide. Sizes stop at 0, so a large inset
// gives an empty box, not an inverted one.
CanvasRect inset(const CanvasRect& box, float by) {
    return {box.x + by, box.y + by, std::max(0.0f, box.width - 2 * by),
            std::max(0.0f, box.height - 2 * by)};
}

bool same(const CanvasRect& a, const CanvasRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

void WidgetPainter::paint(const std::vector<PlacedWidget>& widgets, const CanvasView& view,
                          const TextEntry& entry, bool overWorld) {
    view_ = view;
    overWorld_ = overWorld;
    CanvasRect clip = kUnclipped;
    for (const PlacedWidget& placed : widgets) {
        // Each change of clip makes the batch draw what it holds, so neighbours in the list with
        // the same clip share one.
        if (!same(placed.clip, clip)) {
            clip = placed.clip;
            if (same(clip, kUnclipped)) {
                batch_.unclip();
            } else {
                batch_.clip(view_.toWindow(clip));
            }
        }
        paintOne(placed, entry);
    }
    // The last widget may have been clipped; without this its clip would cut into the focus ring.
    batch_.unclip();
}

void WidgetPainter::focusRing(const CanvasRect& canvasBox) {
    constexpr float kGap = 6.0f;
    constexpr float kThickness = 7.0f;
    const float gap = kGap * view_.scale;
    const float thick = std::max(2.0f, kThickness * view_.scale);
    const CanvasRect box = view_.toWindow(canvasBox);
    const float left = box.x - gap - thick;
    const float top = box.y - gap - thick;
    const float width = box.width + 2 * (gap + thick);
    const float height = box.height + 2 * (gap + thick);
    const Color ring = palette::kMenuFocus;
    batch_.roundedRect({left, top, width, thick}, 0, ring);
    batch_.roundedRect({left, top + height - thick, width, thick}, 0, ring);
    batch_.roundedRect({left, top + thick, thick, height - 2 * thick}, 0, ring);
    batch_.roundedRect({left + width - thick, top + thick, thick, height - 2 * thick}, 0, ring);
}

// The first matching type wins, and a widget of another type draws nothing here.
void WidgetPainter::paintOne(const PlacedWidget& placed, const TextEntry& entry) {
    const CanvasRect box = view_.toWindow(placed.rect);
    const Widget* widget = placed.widget;
    if (const auto* asImage = dynamic_cast<const Image*>(widget)) {
        image(*asImage, box);
    } else if (const auto* asButton = dynamic_cast<const Button*>(widget)) {
        button(*asButton, box);
    } else if (const auto* asText = dynamic_cast<const Text*>(widget)) {
        text(*asText, box);
    } else if (const auto* asSlider = dynamic_cast<const Slider*>(widget)) {
        slider(*asSlider, box);
    } else if (const auto* asField = dynamic_cast<const TextField*>(widget)) {
        field(*asField, box, entry);
    } else if (const auto* asPicker = dynamic_cast<const ColorPicker*>(widget)) {
        picker(*asPicker, placed.rect);
    }
}

float WidgetPainter::radiusOf(const CanvasRect& box) const {
    if (box.width >= kCanvas.width * view_.scale * 0.98f) {
        return 0.0f;  // a bar across the screen has no corners to round
    }
    // Capped at half the shorter side: at scale 1 a box 30 high gets 15 instead of 22, which makes
    // its ends half circles.
    return std::min({kCornerRadius * view_.scale, box.width / 2, box.height / 2});
}

// The named sprites come first and return early, so the modal veil, opacity rules and bar below
// don't touch them.
void WidgetPainter::image(const Image& image, const CanvasRect& box) {
    if (image.gameObject().GetComponent<Button>() != nullptr) {
        return;  // a button's own picture: the button draws its face
    }
    if (image.sprite == "lock") {
        lock(box);
        return;
    }
    if (image.sprite == "star") {
        star(box, palette::kStarRim, orPalette(image.color, palette::kStar), kStarRim,
             image.rotation);
        return;
    }
    if (image.sprite == "starSlot") {
        star(box, palette::kStarSlotRim, palette::kStarSlot, kStarSlotRim, image.rotation);
        return;
    }
    if (image.sprite == "arrow") {
        arrow(box, orPalette(image.color, palette::kArrow), image.rotation);
        return;
    }
    // Queued before the transparency test, so a modal with an invisible panel still dims the
    // screen, and before the panel, so it lies beneath it.
    if (image.modal) {
        batch_.roundedRect(view_.toWindow(kCanvas), 0.0f, kModalVeil);
    }
    Color color = orPalette(image.color, palette::kImage);
    if (color.a <= 0.0f) {
        return;
    }
    // Over the world a full-screen colour is held to 0.3. A smaller panel of about 0.87 or more is
    // raised to at least 0.97, so 0.9 becomes 0.97, 1 stays 1 and a faint 0.5 stays 0.5.
    if (image.fillMethod == ImageFill::Simple) {
        const bool wholeScreen = coversScreen(box);
        if (wholeScreen && overWorld_) {
            color.a = std::min(color.a, kBackdropOpacity);
        } else if (!wholeScreen && color.a >= kPanelOpacity - 0.1f) {
            color.a = std::max(color.a, kPanelOpacity);
        }
        batch_.roundedRect(box, wholeScreen ? 0.0f : radiusOf(box), color);
        return;
    }
    bar(box, image.fillAmount(), orPalette(image.color, palette::kFill));
}

// The fill is at least as wide as the bar is high, so that a small amount still shows a round end:
// in a 100 by 20 bar, 0.05 gives 20 before the inset, not 5. At 0 just the track is drawn.
void WidgetPainter::bar(const CanvasRect& box, float amount, Color fill) {
    const float radius = std::min(box.height, box.width) / 2;
    batch_.roundedRect(box, radius, palette::kTrack);
    if (amount > 0.0f) {
        const CanvasRect filled{box.x, box.y, std::max(box.height, box.width * amount), box.height};
        batch_.roundedRect(inset(filled, std::max(1.0f, box.height * 0.08f)), radius, fill);
    }
}

// Measured against the canvas at the current scale, with 2% to spare for boxes that fall slightly
// short.
bool WidgetPainter::coversScreen(const CanvasRect& box) const {
    return box.width >= kCanvas.width * view_.scale * 0.98f &&
           box.height >= kCanvas.height * view_.scale * 0.98f;
}

void WidgetPainter::button(const Button& button, const CanvasRect& box) {
    if (coversScreen(box)) {
        return;  // a touch area (the garage's drag to turn the car), not a button to see
    }
    Color face = orPalette(button.color, palette::kButton);
    if (!button.interactable) {
        face = palette::kDisabled;
    } else if (button.held()) {
        face = shade(face, 0.75f);
    }
    // Drawn first and 1.5 canvas pixels larger all round, so it shows as a thin dark rim.
    batch_.roundedRect(inset(box, -1.5f * view_.scale), radiusOf(box), {0, 0, 0, 0.35f});
    batch_.roundedRect(box, radiusOf(box), face);
    const float size = std::min(box.height * 0.42f, kLargestLabel * view_.scale);
    text_.draw(button.label, inset(box, 4 * view_.scale), size, palette::kButtonText);
}

// `fontSize` is a floor here: at 30 in a box 100 high the text is asked for at 60, in one 300 high
// at 96, while a `fontSize` of 120 stays 120. Fitting it to the box can still shrink it.
void WidgetPainter::text(const Text& text, const CanvasRect& box) {
    const float canvasSize = std::max(static_cast<float>(text.fontSize),
                                      std::min(box.height / view_.scale * 0.6f, kLargestText));
    text_.draw(text.text, box, canvasSize * view_.scale, orPalette(text.color, palette::kText));
}

void WidgetPainter::slider(const Slider& slider, const CanvasRect& box) {
    const float span = slider.maxValue - slider.minValue;
    // An empty range would divide by zero, so the knob then rests at the left. With 0 to 10 and a
    // value of 4 the amount is 0.4.
    const float amount = span != 0.0f ? (slider.value() - slider.minValue) / span : 0.0f;
    const float trackHeight = std::max(4.0f, box.height * 0.3f);
    const CanvasRect track{box.x, box.y + (box.height - trackHeight) / 2, box.width, trackHeight};
    bar(track, amount, slider.interactable ? palette::kFill : palette::kDisabled);
    const float knob = std::min(box.height, box.width) * 0.9f;
    // The knob's centre runs the full width of the box, so at either end half the knob hangs over
    // the edge.
    const float centreX = box.x + box.width * amount;
    const float centreY = box.y + box.height / 2;
    batch_.roundedRect({centreX - knob / 2, centreY - knob / 2, knob, knob}, knob / 2,
                       palette::kKnob);
}

// A five-pointed star filling `box`: a rim `rim` of its size wide round its face.
void WidgetPainter::star(const CanvasRect& box, Color rim, Color face, float rimShare,
                         float degrees) {
    const float rimWidth = std::max(1.0f, std::min(box.width, box.height) * rimShare);
    // The fan needs a point from which each corner can be seen. The star's own centre lies about
    // 0.095 of its radius below the box's, well within the inner pentagon's 0.31, so the box's
    // centre serves, and turning about it keeps it so.
    const Vec2 centre{box.x + box.width / 2, box.y + box.height / 2};
    std::array<Vec2, 10> outer = starCorners(box);
    std::array<Vec2, 10> inner = starCorners(box, rimWidth);
    if (degrees != 0.0f) {
        for (std::size_t i = 0; i < outer.size(); ++i) {
            outer[i] = turnedAbout(outer[i], centre, degrees);
            inner[i] = turnedAbout(inner[i], centre, degrees);
        }
    }
    batch_.fan(centre, outer.data(), outer.size(), rim);
    batch_.fan(centre, inner.data(), inner.size(), face);
}

// An arrow on a disc filling `box`, turned `degrees` clockwise from pointing up.
void WidgetPainter::arrow(const CanvasRect& box, Color face, float degrees) {
    const float side = std::min(box.width, box.height);
    const CanvasRect disc{box.x + (box.width - side) / 2, box.y + (box.height - side) / 2, side,
                          side};
    batch_.roundedRect(disc, side / 2, kArrowDisc);
    const ArrowShape shape = arrowShape(box, degrees);
    batch_.fan(shape.centre, shape.corners.data(), shape.corners.size(), face);
}

void WidgetPainter::lock(const CanvasRect& box) {
    const PadlockParts lock = padlockParts(box);
    const float rim = lock.side * 0.12f;
    batch_.roundedRect(lock.shackle, lock.shackle.width / 2, palette::kLock);
    // The opening is painted in its own colour rather than cut out, and the body comes last to
    // cover any part of the shackle it overlaps.
    batch_.roundedRect(inset(lock.shackle, rim), lock.shackle.width / 2 - rim, palette::kLockHole);
    batch_.roundedRect(lock.body, rim, palette::kLock);
}

// The square in a grid of its colours, the hue strip in bands, a ring on each choice.
void WidgetPainter::picker(const ColorPicker& picker, const CanvasRect& canvasBox) {
    constexpr int kCells = 12;
    const PickerParts parts = pickerParts(canvasBox);
    const float cellWidth = parts.square.width / kCells;
    const float cellHeight = parts.square.height / kCells;
    for (int column = 0; column < kCells; ++column) {
        for (int row = 0; row < kCells; ++row) {
            // The extra 0.5 overlaps the next cell, or the soft edges would leave faint seams.
            // Canvas y points up, so row 0 is the bottom and the darkest.
            const CanvasRect cell{parts.square.x + cellWidth * static_cast<float>(column),
                                  parts.square.y + cellHeight * static_cast<float>(row),
                                  cellWidth + 0.5f, cellHeight + 0.5f};
            // Colours are taken at the cell's middle: column 0 stands for 0.042 and column 11 for
            // 0.958.
            const float across = (static_cast<float>(column) + 0.5f) / kCells;
            const float up = (static_cast<float>(row) + 0.5f) / kCells;
            batch_.roundedRect(view_.toWindow(cell), 0, hsvColor(picker.hue(), across, up));
        }
    }
    const float bandWidth = parts.hueStrip.width / kCells;
    for (int band = 0; band < kCells; ++band) {
        const CanvasRect cell{parts.hueStrip.x + bandWidth * static_cast<float>(band),
                              parts.hueStrip.y, bandWidth + 0.5f, parts.hueStrip.height};
        const float hue = (static_cast<float>(band) + 0.5f) / kCells;
        batch_.roundedRect(view_.toWindow(cell), 0, hsvColor(hue, 1, 1));
    }
    const float ring = parts.hueStrip.height * 0.8f;
    // A disc with the chosen colour in its middle: insetting by a quarter leaves half the width,
    // and a quarter of the width is then its radius.
    const auto mark = [&](Vec2 centre) {
        const CanvasRect at{centre.x - ring / 2, centre.y - ring / 2, ring, ring};
        const CanvasRect window = view_.toWindow(at);
        batch_.roundedRect(window, window.width / 2, palette::kKnob);
        batch_.roundedRect(inset(window, window.width * 0.25f), window.width / 4, picker.value());
    };
    mark({parts.square.x + parts.square.width * picker.saturation(),
          parts.square.y + parts.square.height * picker.brightness()});
    mark({parts.hueStrip.x + parts.hueStrip.width * picker.hue(),
          parts.hueStrip.y + parts.hueStrip.height / 2});
}

void WidgetPainter::field(const TextField& field, const CanvasRect& box, const TextEntry& entry) {
    const bool editing = entry.editing(field);
    if (editing) {
        batch_.roundedRect(inset(box, -3 * view_.scale), radiusOf(box), palette::kFocus);
    }
    batch_.roundedRect(box, radiusOf(box), palette::kField);
    const std::string& shown = editing ? entry.buffer() : field.text;
    const float size = box.height * 0.5f;
    text_.draw(shown, box, size, palette::kFieldText, TextAlign::Left, false);
    if (editing) {
        // Same text, box, size and alignment as the draw above, or the caret would drift from the
        // last glyph.
        const float caretX = text_.endOf(shown, box, size, TextAlign::Left) + 2;
        batch_.roundedRect({caretX, box.y + box.height * 0.2f, 2 * view_.scale, box.height * 0.6f},
                           0, palette::kFieldText);
    }
}

}  // namespace cs
