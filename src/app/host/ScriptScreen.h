#pragma once

#include <string>
#include <variant>

#include "engine/WidgetLayout.h"

namespace cs {

// The screen a script's hands act through, as a player's would: a finger (the mouse) at
// canvas points (1920 × 1080, y up from the bottom-left corner) and the keyboard.
class ScriptScreen {
  public:
    virtual ~ScriptScreen() = default;

    // Where a finger lands to use `widget` in the frame on screen (the centre of its visible
    // part) and the rectangle it is drawn in, or why no finger can ("is off screen", "is
    // covered by NAME", "is too small to hit"). With `children`, a finger on a widget inside
    // it (a tile on a scroll strip) is on it.
    struct Reached {
        Vec2 point;
        CanvasRect rect;
    };
    using Reach = std::variant<Reached, std::string>;
    virtual Reach reach(const Widget& widget, bool children) = 0;

    virtual void pointerDown(Vec2 point) = 0;
    virtual void pointerMove(Vec2 point) = 0;
    virtual void pointerUp(Vec2 point) = 0;
    // A key by name (Escape, Return, Left, Right, Up, Down, Tab, Space, or a letter A–Z).
    virtual void key(const std::string& name, bool down) = 0;
    // Types `text` in place of the text of the field being edited and ends the edit; false when
    // no field is being edited.
    virtual bool typeText(const std::string& text) = 0;
};

}  // namespace cs
