#pragma once

#include "engine/Rendering.h"

namespace cs {

// The interface's colours. Widgets left at the default white take these; a colour the game
// set itself is kept.
namespace palette {
inline constexpr Color kText{0.96f, 0.97f, 1.0f, 1.0f};
inline constexpr Color kTextShadow{0.0f, 0.0f, 0.0f, 0.55f};
inline constexpr Color kButton{0.95f, 0.55f, 0.12f, 1.0f};
inline constexpr Color kButtonText{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kDisabled{0.38f, 0.4f, 0.45f, 1.0f};
inline constexpr Color kImage{0.18f, 0.22f, 0.32f, 0.97f};
inline constexpr Color kStar{1.0f, 0.8f, 0.15f, 1.0f};
inline constexpr Color kStarRim{0.55f, 0.35f, 0.0f, 1.0f};
inline constexpr Color kStarSlotRim{1.0f, 0.8f, 0.15f, 0.55f};
inline constexpr Color kStarSlot{0.0f, 0.0f, 0.0f, 0.35f};
inline constexpr Color kArrow{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kLock{0.85f, 0.87f, 0.9f, 1.0f};
inline constexpr Color kLockHole{0.38f, 0.4f, 0.45f, 1.0f};
inline constexpr Color kTrack{0.05f, 0.06f, 0.1f, 0.7f};
inline constexpr Color kFill{0.3f, 0.85f, 0.45f, 1.0f};
inline constexpr Color kKnob{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kField{0.95f, 0.96f, 0.98f, 1.0f};
inline constexpr Color kFieldText{0.08f, 0.1f, 0.16f, 1.0f};
inline constexpr Color kFocus{0.35f, 0.65f, 1.0f, 1.0f};
inline constexpr Color kMenuFocus{1.0f, 0.95f, 0.3f, 1.0f};  // the ring round the keys' button
}  // namespace palette

inline bool isDefaultWhite(Color c) {
    return c == Color{};
}

inline Color shade(Color c, float factor) {
    return {c.r * factor, c.g * factor, c.b * factor, c.a};
}

}  // namespace cs
