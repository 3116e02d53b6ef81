/*
 * Holds one music object in engine-wide state so that it outlives scene changes and can be found
 * from any scene.
 */
#include "menus/SplashMusic.h"

#include "engine/Audio.h"
#include "engine/Engine.h"

namespace cs {

GameObject& keepSplashMusic(GameObject& candidate) {
    Engine& engine = candidate.engine();
    Ref<GameObject>& kept = engine.global<SplashMusicStatics>().music;
    // Offering the kept object again is no duplicate, so it is not destroyed.
    if (kept && kept.get() != &candidate) {
        engine.Destroy(candidate);
        return *kept;
    }
    engine.scenes().DontDestroyOnLoad(candidate);
    kept = &candidate;
    return candidate;
}

AudioSource* splashMusic(Engine& engine) {
    const Ref<GameObject>& kept = engine.global<SplashMusicStatics>().music;
    return kept ? kept->GetComponent<AudioSource>() : nullptr;
}

}  // namespace cs
