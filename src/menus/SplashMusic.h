#pragma once

#include "engine/Object.h"

namespace cs {

class AudioSource;
class Engine;
class GameObject;

// The music the boot starts: one object for the whole run, kept alive across scene changes.
struct SplashMusicStatics {
    Ref<GameObject> music;
};

// Keeps `candidate` alive as the run's music. When another is kept already, the candidate is
// destroyed and the kept one returned, so only one music source ever plays.
GameObject& keepSplashMusic(GameObject& candidate);

// The run's music source; none before the boot kept one.
AudioSource* splashMusic(Engine& engine);

}  // namespace cs
