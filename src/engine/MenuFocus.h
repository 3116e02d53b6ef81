#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/WidgetLayout.h"

namespace cs {

class Engine;

// What a key does in a menu. Keys are named as the keyboard names them ("Up", "Return",
// "Escape"); a gamepad's d-pad, A and B arrive under those names.
enum class MenuKey { Up, Down, Left, Right, Press, Back };
std::optional<MenuKey> menuKey(std::string_view keyName);

// The buttons (and sliders) the menu keys reach on this screen, back to front: those of the
// frontmost dialog that holds any, else every one on screen. A button is reached while it can
// be pressed (a slider while it can be dragged), is
// neither a driving control nor kept from the keys, has its centre on the screen, and is not
// covered there by a panel or another control drawn over it (a loading overlay).
std::vector<PlacedWidget> focusableButtons(const std::vector<PlacedWidget>& placed);

// The button nearest to `from` in the direction of an arrow key: one level with it across the
// arrow whose centre lies past `from`'s edge on that side, or one wholly past that edge that
// lies more that way than aside; nearest by the gap between their edges, the gap aside weighing
// double; of equals, the one more in line. Nothing when no button lies that way.
std::optional<std::size_t> nearestInDirection(const std::vector<PlacedWidget>& buttons,
                                              const CanvasRect& from, MenuKey direction);

// The keyboard's and gamepad's focus in the menus, one per engine (Engine::global): arrows move
// it to the nearest button that way, Return presses it, Escape presses the screen's back button.
// On a slider Left and Right move its value by a tenth of its range instead.
// Both hosts hand it the keys between frames; the window draws the focused button's highlight.
class MenuFocus {
  public:
    // A key went down. True when it acted on the menu (or was taken by a key capture), so it
    // means nothing more this frame.
    bool key(Engine& engine, std::string_view keyName);

    // The focused button among `placed` (as placeWidgets gives them): the one moved to last
    // while it is still reachable, else the latest earlier one that is (a dialog closed gives
    // the focus back to the button that opened it), else the first reachable one; nothing on a
    // screen without any.
    std::optional<PlacedWidget> focused(const std::vector<PlacedWidget>& placed) const;

    // The next key goes to `take` instead, for as long as `owner` lives; the taker says when it
    // is done (release).
    void capture(Ref<Component> owner, std::function<void(const std::string&)> take);
    void release() { captureOwner_ = nullptr; }
    bool capturing() const { return captureOwner_.get() != nullptr; }

  private:
    // Where the focus is among the reachable `buttons` (not empty).
    std::size_t focusIndex(const std::vector<PlacedWidget>& buttons) const;
    // Return, or an arrow, on the focused widget `on`.
    void act(Widget& on, const std::vector<PlacedWidget>& buttons, MenuKey what);
    void move(const std::vector<PlacedWidget>& buttons, MenuKey direction);
    void focusOn(Widget& widget);
    static bool back(const std::vector<PlacedWidget>& buttons);

    Ref<Widget> focused_;
    std::vector<Ref<Widget>> earlier_;  // the widgets focused before, the latest last
    Ref<Component> captureOwner_;
    std::function<void(const std::string&)> take_;
};

}  // namespace cs
