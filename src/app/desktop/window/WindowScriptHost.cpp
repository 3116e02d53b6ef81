/*
 * Lets a scenario script act on the game through made-up SDL events, the same kind that real input
 * produces. Points come in canvas coordinates and are turned into window pixels before they are
 * sent. Presses act on a current picture: drawn_ remembers that reach() has just drawn one,
 * drawNow() uses that up, and stepping a frame clears it. Typed text goes out as key presses and
 * text events, and needs an active text entry.
 */
#include "app/desktop/window/WindowScriptHost.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/desktop/input/KeyNames.h"
#include "app/desktop/window/DesktopGame.h"
#include "engine/Engine.h"

namespace cs {

namespace {

// Smaller than this across, in window pixels, no finger or mouse picks a widget out.
constexpr float kSmallestHit = 6;

// Where the character after the one starting at `at` starts: past its continuation bytes.
std::size_t nextCharacter(const std::string& text, std::size_t at) {
    // UTF-8 continuation bytes have the form 10xxxxxx. For the bytes C3 A9 ("é") followed by "a",
    // starting at 0 gives 2.
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) {
        ++at;
    }
    return at;
}

}  // namespace

bool WindowScriptHost::frame() {
    drawn_ = false;
    return game_.scriptStep();
}

bool WindowScriptHost::drawn(const GameObject& object) const {
    return game_.drawn(object);
}

void WindowScriptHost::beforeInput() {
    game_.showLatestFrame();
}

std::optional<std::string> WindowScriptHost::screenshot(const std::string& name) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    const std::string path = (folder_ / name).string();
    if (!game_.saveFrame(path)) {
        return "expected to write the screenshot " + path + ", found it cannot be written";
    }
    engine_.log("host: screenshot " + name + " written");
    return std::nullopt;
}

// Draws the game first, so the widget is judged by where it is now, and marks the picture as fresh
// for a pointerDown() that follows. A widget seen at 40x4 window pixels is refused for its height;
// one with nothing visible skips that test and gets the problem reachWidget() found.
ScriptScreen::Reach WindowScriptHost::reach(const Widget& widget, bool children) {
    const WidgetReach reached = reachWidget(game_.drawForScript(), widget, children);
    drawn_ = true;
    const CanvasRect seen = game_.windowView().toWindow(reached.visible);
    if (!reached.visible.empty() && (seen.width < kSmallestHit || seen.height < kSmallestHit)) {
        return "is too small to hit (" + std::to_string(std::lround(seen.width)) + "x" +
               std::to_string(std::lround(seen.height)) + " window pixels)";
    }
    if (!reached.point) {
        return reached.problem;
    }
    return Reached{*reached.point, reached.rect};
}

void WindowScriptHost::mouse(Uint32 type, Vec2 point) {
    const Vec2 pixel = game_.windowView().toWindow(point);
    SDL_Event event{};
    event.type = type;
    // SDL's mouse events carry whole pixels, so the position is rounded to the nearest one.
    const auto x = static_cast<Sint32>(std::lround(pixel.x));
    const auto y = static_cast<Sint32>(std::lround(pixel.y));
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
        event.motion.state = SDL_BUTTON_LMASK;
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
    }
    game_.scriptEvent(event);
}

void WindowScriptHost::drawNow() {
    if (!drawn_) {
        game_.drawForScript();
    }
    // The input that follows may change the game, so one picture serves one press only.
    drawn_ = false;
}

// The finger goes down on what the player sees: the frame as it is now, drawn unless it just was.
void WindowScriptHost::pointerDown(Vec2 point) {
    drawNow();
    // The motion comes first, so the pointer is already at the point when the button goes down.
    mouse(SDL_MOUSEMOTION, point);
    mouse(SDL_MOUSEBUTTONDOWN, point);
}

void WindowScriptHost::pointerMove(Vec2 point) {
    mouse(SDL_MOUSEMOTION, point);
}

void WindowScriptHost::pointerUp(Vec2 point) {
    mouse(SDL_MOUSEMOTION, point);
    mouse(SDL_MOUSEBUTTONUP, point);
}

void WindowScriptHost::keyEvent(SDL_Keycode key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    game_.scriptEvent(event);
}

// As SDL reports typing: the text in pieces that fit its event, whole characters each.
void WindowScriptHost::textEvent(const std::string& text) {
    // One byte of the event's array is kept for the terminating zero, which the zeroed event
    // supplies. With SDL2's 32 bytes, 40 plain letters go out as 31 and then 9.
    constexpr std::size_t kRoom = sizeof(SDL_TextInputEvent::text) - 1;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = start;
        for (std::size_t next = start; next < text.size();) {
            next = nextCharacter(text, next);
            if (next - start > kRoom) {
                break;
            }
            end = next;
        }
        // Not even one character fitted, which takes a long run of stray continuation bytes.
        // Cutting it by size keeps the loop moving; otherwise `start` would never advance.
        if (end == start) {
            end = std::min(text.size(), start + kRoom);
        }
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        std::memcpy(event.text.text, text.data() + start, end - start);
        game_.scriptEvent(event);
        start = end;
    }
}

void WindowScriptHost::key(const std::string& name, bool down) {
    const std::optional<SDL_Keycode> key = keycodeNamed(name);
    if (!key) {
        return;
    }
    const bool typed = name.size() == 1 || name == "Space";
    if (down) {
        drawNow();  // the key acts on the screen the player sees, as the finger does
    }
    keyEvent(*key, down);
    // SDL reports a key press before the text it produces, so the text follows the key event. Only
    // the press types, not the release: "A" gives "a" and "Space" a blank.
    if (down && typed && game_.textEntry().active()) {
        textEvent(name == "Space" ? " " : std::string(1, static_cast<char>(name[0] - 'A' + 'a')));
    }
}

bool WindowScriptHost::typeText(const std::string& text) {
    if (!game_.textEntry().active()) {
        return false;
    }
    // The field's text first goes, a character a key press, as a player clears it.
    for (std::size_t left = game_.textEntry().buffer().size(); left > 0; --left) {
        if (game_.textEntry().buffer().empty()) {
            break;
        }
        keyEvent(SDLK_BACKSPACE, true);
        keyEvent(SDLK_BACKSPACE, false);
    }
    textEvent(text);
    // Return closes the typing, as a player would confirm the field.
    keyEvent(SDLK_RETURN, true);
    keyEvent(SDLK_RETURN, false);
    return true;
}

}  // namespace cs
