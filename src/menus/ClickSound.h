#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"

namespace cs {

// The menu's click: the audio source on `source`, unmuted and played. A value, so a part of the
// menu that clicks in the middle of a gesture is handed it rather than holding on to the menu.
struct ClickSound {
    Ref<GameObject> source;

    void play() const;
};

}  // namespace cs
