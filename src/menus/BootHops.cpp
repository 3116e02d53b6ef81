/*
 * Moves the boot sequence along by loading the next scene from each component's Start, at once or
 * after a wait.
 */
#include "menus/BootHops.h"

#include "engine/Engine.h"

namespace cs {

namespace {
constexpr float kSplashSeconds = 2.0f;
constexpr int kSplashTarget = 1;
constexpr float kRelaySeconds = 1.2f;
}  // namespace

void Splash::Start() {
    Invoke("PlayScene", kSplashSeconds, [this] { PlayScene(); });
}

void Splash::PlayScene() {
    engine().scenes().LoadScene(kSplashTarget);
}

void SplashScriptNew::Start() {
    engine().scenes().LoadScene("OrbisRelayNew");
}

void OrbisRelayScrip::Start() {
    StartCoroutine(Play());
}

Routine OrbisRelayScrip::Play() {
    // Waiting in real time means a time scale of 0 cannot hold up this hop.
    co_await WaitForSecondsRealtime{kRelaySeconds};
    engine().scenes().LoadSceneAsync("Main");
}

void OrbisRelayToMainMenuNew::Start() {
    engine().scenes().LoadScene("MainMenuNew");
}

}  // namespace cs
