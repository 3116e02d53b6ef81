/*
 * Plays the click, or does nothing when the source or its AudioSource is missing.
 */
#include "menus/ClickSound.h"

#include "engine/Audio.h"

namespace cs {

void ClickSound::play() const {
    if (AudioSource* click = source ? source->GetComponent<AudioSource>() : nullptr) {
        click->mute = false;
        click->Play();
    }
}

}  // namespace cs
