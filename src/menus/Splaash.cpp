/*
 * Sets up the music at boot, then starts a timed change of scene and asks for an advertisement
 * without waiting for it.
 */
#include "menus/Splaash.h"

#include "ads/AdCalls.h"
#include "engine/Audio.h"
#include "menus/SplashMusic.h"
#include "model/ProgressStore.h"
#include "model/Settings.h"

namespace cs {

namespace {
constexpr float kFirstRunMusic = 0.5f;
constexpr float kHopSeconds = 1.2f;
constexpr int kOpeningInterstitial = 0;
}  // namespace

void Splaash::Start() {
    engine().global<SplaashStatics>().instance = this;
    ProgressStore store(engine());
    // Must precede the volume read below, so that a first run plays at 0.5; a stored volume is
    // left alone.
    if (!Settings(store).hasMusicVolume()) {
        Settings(store).setMusicVolume(kFirstRunMusic);
    }
    if (music) {
        // The kept object may be a different one, with this scene's own destroyed, so the field is
        // pointed at the survivor before its volume is set.
        music = &keepSplashMusic(*music);
        if (auto* source = music->GetComponent<AudioSource>()) {
            source->volume = Settings(store).musicVolume();
        }
    }
    StartCoroutine(Play());
    withAds(engine(), [](AdManager& ads) { ads.ShowSequence(kOpeningInterstitial); });
}

Routine Splaash::Play() {
    co_await WaitForSecondsRealtime{kHopSeconds};
    engine().scenes().LoadSceneAsync("OrbisRelay");
}

}  // namespace cs
