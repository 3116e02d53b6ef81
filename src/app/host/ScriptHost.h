#pragma once

#include <optional>
#include <string>

namespace cs {

class GameObject;
class ScriptScreen;

// What a scenario script needs of the host it runs under beyond the game itself: the frames,
// shown however the host shows them, and pictures of them. The game logic is the same under
// every host; only what is drawn differs.
class ScriptHost {
  public:
    virtual ~ScriptHost() = default;
    // One frame of the game; false once the game has quit or its window has closed.
    virtual bool frame() = 0;
    // Before the script's input acts on the frame now run: a host that shows frames shows this
    // one first, if it has not, so that what the script presses the player could have seen.
    virtual void beforeInput() {}
    // Saves the frame now shown as the PNG `name`; what went wrong, or nothing.
    virtual std::optional<std::string> screenshot(const std::string& name) = 0;
    // Whether a widget of `object` was in the frame last drawn.
    virtual bool drawn(const GameObject& object) const = 0;
    // The drawn screen the script's hands act through; it feeds the engine within `frame`.
    virtual ScriptScreen& screen() = 0;
};

}  // namespace cs
