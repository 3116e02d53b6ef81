/*
 * Declares the helpers that build the sandbox's rectangles, panels, texts and buttons, together
 * with the colours to pass to them. Rectangles are made first and handed by value to the widget
 * helpers.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Widgets.h"

namespace cs {

// The few widget shapes the sandbox's screens are built of, on the 1920 × 1080 canvas.
WidgetRect centredRect(float x, float y, float width, float height);
WidgetRect wholeScreen();

Image& addSandboxPanel(GameObject& parent, const std::string& name, WidgetRect rect, Color color);
Text& addSandboxText(GameObject& parent, const std::string& name, std::string text, WidgetRect rect,
                     int fontSize = 36);
Button& addSandboxButton(GameObject& parent, const std::string& name, std::string label,
                         WidgetRect rect, std::function<void()> onClick);

namespace sandboxColors {
// The one colour here that is not opaque: at 0.92 alpha a little of what lies behind still shows
// through.
inline constexpr Color kCurtain{0.02f, 0.02f, 0.04f, 0.92f};
inline constexpr Color kCard{0.93f, 0.94f, 0.97f, 1.0f};
inline constexpr Color kAdvert{0.16f, 0.42f, 0.78f, 1.0f};
inline constexpr Color kBanner{0.98f, 0.84f, 0.25f, 1.0f};
// Close to black, so it reads on light grounds such as kCard and kBanner.
inline constexpr Color kDarkText{0.08f, 0.1f, 0.16f, 1.0f};
inline constexpr Color kUnlocked{0.1f, 0.55f, 0.25f, 1.0f};
inline constexpr Color kLocked{0.45f, 0.47f, 0.52f, 1.0f};
inline constexpr Color kSecondary{0.38f, 0.4f, 0.45f, 1.0f};
}  // namespace sandboxColors

}  // namespace cs
