#include "ads/AdManager.h"
#include "engine/Engine.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "rewards/RewardManager.h"
#include "scenes/Scenes.h"
#include "services/GPGManager.h"

namespace cs {

namespace {

constexpr float kStartHoldSeconds = 1.0f;

// Holds the start screen for a moment of real time, then opens the next scene in the
// background.
class StartFlow : public Behaviour<StartFlow> {
  public:
    using Behaviour::Behaviour;
    void Start() override { StartCoroutine(openNext()); }

  private:
    Routine openNext() {
        co_await WaitForSecondsRealtime{kStartHoldSeconds};
        engine().scenes().LoadSceneAsync("TestYard");
    }
};

}  // namespace

void buildStartScene(Scene& scene) {
    scene.createObject("AdManager").AddComponent<AdManager>();
    scene.createObject("RewardManager").AddComponent<RewardManager>();
    scene.createObject("GPGManager").AddComponent<GPGManager>();
    scene.createObject("StartFlow").AddComponent<StartFlow>();
}

}  // namespace cs
