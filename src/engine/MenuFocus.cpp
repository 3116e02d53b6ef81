#include "engine/MenuFocus.h"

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

Button* reachableButton(const PlacedWidget& placed) {
    auto* button = dynamic_cast<Button*>(placed.widget);
    if (button == nullptr || !button->keyFocus || button->touchControl || !button->pressable()) {
        return nullptr;
    }
    return button;
}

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
    return image != nullptr && image->color.a > 0.5f;
}

// Nothing is drawn over the button's centre that would take the pointer first (its own
// pictures and labels aside).
bool uncovered(const std::vector<PlacedWidget>& placed, std::size_t at) {
    const GameObject& button = placed[at].widget->gameObject();
    const Vec2 centre = placed[at].rect.centre();
    for (std::size_t i = placed.size(); i-- > at + 1;) {
        const PlacedWidget& above = placed[i];
        if (above.rect.contains(centre) && takesPointer(*above.widget)) {
            return inside(above.widget->gameObject(), button);
        }
    }
    return true;
}

std::vector<PlacedWidget> buttonsInside(const std::vector<PlacedWidget>& placed,
                                        const GameObject* dialog) {
    std::vector<PlacedWidget> buttons;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        Button* button = reachableButton(placed[i]);
        if (button != nullptr && (dialog == nullptr || inside(button->gameObject(), *dialog)) &&
            uncovered(placed, i)) {
            buttons.push_back(placed[i]);
        }
    }
    return buttons;
}

// How far `to` lies along the arrow and across it, from `from`.
std::pair<float, float> alongAndAcross(Vec2 from, Vec2 to, MenuKey direction) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;  // canvas y grows upwards
    switch (direction) {
        case MenuKey::Up:
            return {dy, std::abs(dx)};
        case MenuKey::Down:
            return {-dy, std::abs(dx)};
        case MenuKey::Left:
            return {-dx, std::abs(dy)};
        default:
            return {dx, std::abs(dy)};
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
    for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
        if (!it->widget->modal) {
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
    constexpr float kAhead = 1.0f;  // canvas points: a button beside this one is not ahead of it
    std::optional<std::size_t> best;
    float bestScore = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const auto [along, across] =
            alongAndAcross(from.centre(), buttons[i].rect.centre(), direction);
        const float score = along + kSidewaysWeight * across;
        if (along >= kAhead && score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

std::size_t MenuFocus::focusIndex(const std::vector<PlacedWidget>& buttons) const {
    const auto indexOf = [&buttons](const Ref<Button>& wanted) -> std::optional<std::size_t> {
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
    for (auto it = earlier_.rbegin(); it != earlier_.rend(); ++it) {
        if (const std::optional<std::size_t> before = indexOf(*it)) {
            return *before;
        }
    }
    return 0;
}

void MenuFocus::focusOn(Button& button) {
    constexpr std::size_t kRemembered = 8;
    if (focused_.get() == &button) {
        return;
    }
    if (focused_.get() != nullptr) {
        std::erase(earlier_, focused_);
        earlier_.push_back(focused_);
        if (earlier_.size() > kRemembered) {
            earlier_.erase(earlier_.begin());
        }
    }
    focused_ = &button;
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
    if (*what == MenuKey::Back) {
        return back(buttons);
    }
    if (*what == MenuKey::Press) {
        auto* chosen = static_cast<Button*>(buttons[focusIndex(buttons)].widget);
        focusOn(*chosen);
        chosen->click();
        return true;
    }
    move(buttons, *what);
    return true;
}

void MenuFocus::move(const std::vector<PlacedWidget>& buttons, MenuKey direction) {
    const std::size_t from = focusIndex(buttons);
    const std::size_t to =
        nearestInDirection(buttons, buttons[from].rect, direction).value_or(from);
    focusOn(*static_cast<Button*>(buttons[to].widget));
}

bool MenuFocus::back(const std::vector<PlacedWidget>& buttons) {
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        auto* button = static_cast<Button*>(it->widget);
        if (button->back) {
            button->click();
            return true;
        }
    }
    return false;
}

void MenuFocus::capture(Ref<Component> owner, std::function<void(const std::string&)> take) {
    captureOwner_ = owner;
    take_ = std::move(take);
}

}  // namespace cs
