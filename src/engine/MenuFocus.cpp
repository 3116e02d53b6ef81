/*
 * Turns key names into focus moves, presses and slider steps on the widgets now on screen. A menu
 * key lays the widgets out afresh, keeps the reachable ones back to front and finds the focus
 * among them. No index is stored between keys, only Refs to widgets, so the list may change
 * freely. Arrow keys turn rectangles into spans in which the pressed direction grows, so one
 * scoring rule serves all four. A key capture comes before all this and takes any key, whether the
 * menu knows it or not.
 */
#include "engine/MenuFocus.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/ColorPicker.h"
#include "engine/Engine.h"

namespace cs {

namespace {

constexpr std::array<std::pair<std::string_view, MenuKey>, 7> kMenuKeys{{
    {"Up", MenuKey::Up},
    {"Down", MenuKey::Down},
    {"Left", MenuKey::Left},
    {"Right", MenuKey::Right},
    {"Return", MenuKey::Press},
    {"Keypad Enter", MenuKey::Press},
    {"Escape", MenuKey::Back},
}};

// A slider moves by a tenth of its range for each Left or Right.
constexpr float kSliderStep = 0.1f;

// The button or slider the keys may land on.
Widget* reachableWidget(const PlacedWidget& placed) {
    if (auto* button = dynamic_cast<Button*>(placed.widget)) {
        const bool reachable = button->keyFocus && !button->touchControl && button->pressable();
        return reachable ? button : nullptr;
    }
    if (auto* slider = dynamic_cast<Slider*>(placed.widget)) {
        const bool reachable =
            !slider->touchControl && slider->interactable && slider->isActiveAndEnabled();
        return reachable ? slider : nullptr;
    }
    return nullptr;
}

// An object counts as inside itself, so a control's own widget passes as well as its descendants.
bool inside(const GameObject& object, const GameObject& ancestor) {
    for (const GameObject* at = &object; at != nullptr; at = at->parent()) {
        if (at == &ancestor) {
            return true;
        }
    }
    return false;
}

// Whether the pointer stops at `widget` when it lands on it: a control does, and so does a
// panel solid enough to hide what lies beneath it.
bool takesPointer(const Widget& widget) {
    const GameObject& object = widget.gameObject();
    if (object.GetComponent<Button>() != nullptr || object.GetComponent<Slider>() != nullptr ||
        object.GetComponent<TextField>() != nullptr ||
        object.GetComponent<ColorPicker>() != nullptr) {
        return true;
    }
    const auto* image = dynamic_cast<const Image*>(&widget);
    // At an alpha of exactly 0.5 or less the picture lets the pointer through.
    return image != nullptr && image->color.a > 0.5f;
}

// The button's centre is on the screen, and nothing is drawn over it that would take the
// pointer first (its own pictures and labels aside).
bool uncovered(const std::vector<PlacedWidget>& placed, std::size_t at) {
    const GameObject& button = placed[at].widget->gameObject();
    const Vec2 centre = placed[at].rect.centre();
    if (!kCanvas.contains(centre)) {
        return false;  // scrolled off the screen
    }
    // Goes from the front down to the widget just above `at`: with five placed and at = 2 it
    // visits 4, then 3. The first one to take the pointer decides, and it does no harm if it
    // belongs to the button itself.
    for (std::size_t i = placed.size(); i-- > at + 1;) {
        const PlacedWidget& above = placed[i];
        if (above.rect.contains(centre) && takesPointer(*above.widget)) {
            return inside(above.widget->gameObject(), button);
        }
    }
    return true;
}

// A null `dialog` means the whole screen. Covering is tested against the full list, so a widget
// outside the dialog can still hide a button in it.
std::vector<PlacedWidget> buttonsInside(const std::vector<PlacedWidget>& placed,
                                        const GameObject* dialog) {
    std::vector<PlacedWidget> buttons;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        Widget* widget = reachableWidget(placed[i]);
        if (widget != nullptr && (dialog == nullptr || inside(widget->gameObject(), *dialog)) &&
            uncovered(placed, i)) {
            buttons.push_back(placed[i]);
        }
    }
    return buttons;
}

// A rectangle seen along an arrow: how far it reaches that way, and where it lies across it.
struct Span {
    float alongLow, alongHigh;
    float acrossLow, acrossHigh;

    float alongMiddle() const { return (alongLow + alongHigh) / 2; }
    float acrossMiddle() const { return (acrossLow + acrossHigh) / 2; }
};

// Up and Right keep their coordinates; Down and Left negate and swap the edges so that low stays
// below high. For Down, a rectangle from y = 10 to 30 spans -30 to -10.
Span spanOf(const CanvasRect& r, MenuKey direction) {
    const float left = r.x, right = r.x + r.width;
    const float bottom = r.y, top = r.y + r.height;  // canvas y grows upwards
    switch (direction) {
        case MenuKey::Up:
            return {bottom, top, left, right};
        case MenuKey::Down:
            return {-top, -bottom, left, right};
        case MenuKey::Left:
            return {-right, -left, bottom, top};
        default:
            return {left, right, bottom, top};
    }
}

}  // namespace

std::optional<MenuKey> menuKey(std::string_view keyName) {
    for (const auto& [name, key] : kMenuKeys) {
        if (name == keyName) {
            return key;
        }
    }
    return std::nullopt;
}

std::vector<PlacedWidget> focusableButtons(const std::vector<PlacedWidget>& placed) {
    // Searches from the front; a dialog with no reachable button is passed over for the one behind
    // it.
    for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
        if (!it->widget->modal && !it->widget->takesFocus) {
            continue;
        }
        std::vector<PlacedWidget> buttons = buttonsInside(placed, &it->widget->gameObject());
        if (!buttons.empty()) {
            return buttons;
        }
    }
    return buttonsInside(placed, nullptr);
}

std::optional<std::size_t> nearestInDirection(const std::vector<PlacedWidget>& buttons,
                                              const CanvasRect& from, MenuKey direction) {
    constexpr float kSidewaysWeight = 2.0f;
    const Span source = spanOf(from, direction);
    std::optional<std::size_t> best;
    std::pair<float, float> bestScore{std::numeric_limits<float>::max(), 0.0f};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const Span other = spanOf(buttons[i].rect, direction);
        // Rectangles that overlap along the arrow have a gap of 0, not a negative one.
        const float gap = std::max(0.0f, other.alongLow - source.alongHigh);
        const float aside = std::max(
            {0.0f, other.acrossLow - source.acrossHigh, source.acrossLow - other.acrossHigh});
        const float ahead = other.alongMiddle() - source.alongMiddle();
        const float off = std::abs(other.acrossMiddle() - source.acrossMiddle());
        // Level with this button across the arrow, its centre past this one's edge; or wholly
        // past that edge and more that way than aside.
        const bool level = aside == 0 && other.alongMiddle() > source.alongHigh;
        const bool beyond = aside > 0 && other.alongLow >= source.alongHigh && ahead >= off;
        if (!level && !beyond) {
            continue;
        }
        // Of equals, the one more in line with this button.
        const std::pair<float, float> score{gap + kSidewaysWeight * aside, off};
        // Pairs compare by the weighted gap, then by `off`; a full tie keeps the earlier button.
        // Going Right from x 0-100, y 0-40, a button at x 150-250, y 60-100 scores 50 + 2 * 20 =
        // 90, and loses to a level one at x 180-280, which scores 80.
        if (score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

std::size_t MenuFocus::focusIndex(const std::vector<PlacedWidget>& buttons) const {
    const auto indexOf = [&buttons](const Ref<Widget>& wanted) -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            if (wanted.get() != nullptr && buttons[i].widget == wanted.get()) {
                return i;
            }
        }
        return std::nullopt;
    };
    if (const std::optional<std::size_t> now = indexOf(focused_)) {
        return *now;
    }
    // The latest comes last in the list, so this walks it backwards.
    for (auto it = earlier_.rbegin(); it != earlier_.rend(); ++it) {
        if (const std::optional<std::size_t> before = indexOf(*it)) {
            return *before;
        }
    }
    return 0;
}

void MenuFocus::focusOn(Widget& widget) {
    constexpr std::size_t kRemembered = 16;
    if (focused_.get() == &widget) {
        return;
    }
    if (focused_.get() != nullptr) {
        // Removing the old entry first keeps one per widget, placed by its latest use; past
        // sixteen the oldest goes.
        std::erase(earlier_, focused_);
        earlier_.push_back(focused_);
        if (earlier_.size() > kRemembered) {
            earlier_.erase(earlier_.begin());
        }
    }
    focused_ = &widget;
}

std::optional<PlacedWidget> MenuFocus::focused(const std::vector<PlacedWidget>& placed) const {
    const std::vector<PlacedWidget> buttons = focusableButtons(placed);
    if (buttons.empty()) {
        return std::nullopt;
    }
    return buttons[focusIndex(buttons)];
}

bool MenuFocus::key(Engine& engine, std::string_view keyName) {
    if (capturing()) {
        // Called through a copy, because the taker may call capture again and so replace take_
        // while it is still running.
        const std::function<void(const std::string&)> take = take_;
        take(std::string(keyName));
        return true;
    }
    const std::optional<MenuKey> what = menuKey(keyName);
    if (!what) {
        return false;
    }
    const std::vector<PlacedWidget> buttons = focusableButtons(placeWidgets(engine.scenes()));
    if (buttons.empty()) {
        return false;
    }
    // With no back button in reach the key is not used up, and the caller may give it another
    // meaning.
    if (*what == MenuKey::Back) {
        return back(buttons);
    }
    act(*buttons[focusIndex(buttons)].widget, buttons, *what);
    return true;
}

void MenuFocus::act(Widget& on, const std::vector<PlacedWidget>& buttons, MenuKey what) {
    auto* slider = dynamic_cast<Slider*>(&on);
    if (what == MenuKey::Press) {
        // The focus may have been only a fallback, so it is recorded now, before the click can
        // change the screen. A dialog opened by the click can then hand the focus back here.
        focusOn(on);
        if (auto* button = dynamic_cast<Button*>(&on)) {
            button->click();
        }
    } else if (slider != nullptr && (what == MenuKey::Left || what == MenuKey::Right)) {
        focusOn(*slider);
        // A slider from 0 to 5 moves by 0.5; Up and Down leave the slider through move.
        const float step = (slider->maxValue - slider->minValue) * kSliderStep;
        slider->setValue(slider->value() + (what == MenuKey::Left ? -step : step));
    } else {
        move(buttons, what);
    }
}

void MenuFocus::move(const std::vector<PlacedWidget>& buttons, MenuKey direction) {
    const std::size_t from = focusIndex(buttons);
    const std::size_t to =
        nearestInDirection(buttons, buttons[from].rect, direction).value_or(from);
    focusOn(*buttons[to].widget);
}

bool MenuFocus::back(const std::vector<PlacedWidget>& buttons) {
    // The list runs back to front, so the frontmost back button wins; sliders fail the cast and
    // are skipped.
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        auto* button = dynamic_cast<Button*>(it->widget);
        if (button != nullptr && button->back) {
            button->click();
            return true;
        }
    }
    return false;
}

// The owner alone decides whether a capture is on: release clears it but leaves take_ in place
// until the next capture.
void MenuFocus::capture(Ref<Component> owner, std::function<void(const std::string&)> take) {
    captureOwner_ = owner;
    take_ = std::move(take);
}

}  // namespace cs
