#include "menus/Splaash.h"

#include "engine/Audio.h"
#include "menus/SplashMusic.h"
#include "model/Keys.h"
#include "model/ProgressStore.h"
#include "race/RaceServices.h"

namespace cs {

namespace {
constexpr float kFirstRunMusic = 0.5f;
constexpr float kHopSeconds = 1.2f;
constexpr int kOpeningInterstitial = 0;
}  // namespace

void Splaash::Start() {
    engine().global<SplaashStatics>().instance = this;
    ProgressStore store(engine());
    if (!store.Contains(keys::Music)) {
        store.WriteFloat(keys::Music, kFirstRunMusic);
    }
    if (music) {
        music = &keepSplashMusic(*music);
        if (auto* source = music->GetComponent<AudioSource>()) {
            source->volume = store.ReadFloat(keys::Music);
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
