// A debug screen for the outside services: the ad test panel's four buttons, every sequence
// index, the release-date gate, the StartApp adapter, the game services and the review prompt.
#include <string>

#include "ads/AdManager.h"
#include "ads/StartAppADS.h"
#include "engine/Scene.h"
#include "scenes/FreeCoinsWidgets.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"
#include "services/GPGManager.h"
#include "services/Review.h"

namespace cs {

namespace {

// Lays out the four ad test buttons in one row. The handlers hold a reference to the Testing
// component on the same panel, so that component has to live as long as its buttons.
void addTestingPanel(GameObject& canvas) {
    GameObject& panel = canvas.createChild("Testing");
    auto& testing = panel.AddComponent<Testing>();
    addButton(panel, "ShowAd1", "Banner", at(-600, 400), [&testing] { testing.ShowAd1(); });
    addButton(panel, "ShowAd2", "Hide banner", at(-200, 400), [&testing] { testing.ShowAd2(); });
    addButton(panel, "ShowAd3", "Sequence 0", at(200, 400), [&testing] { testing.ShowAd3(); });
    addButton(panel, "ShowAd4", "Sequence 1", at(600, 400), [&testing] { testing.ShowAd4(); });
}

void addSequenceButtons(GameObject& canvas, Engine& engine) {
    // Nine buttons, one for each index from -1 to 7. The x formula shifts the index by one: -1
    // lands at -800, 3 at 0 and 7 at 800, and the 200 step leaves 20 between buttons 180 wide.
    for (int index = -1; index <= 7; ++index) {
        const std::string name = "ShowSequence" + std::to_string(index);
        const float x = -800.0f + 200.0f * static_cast<float>(index + 1);
        // `index` is captured by value because the loop variable is gone when the button is
        // pressed. The manager is looked up at each press, and without one the press does nothing.
        addButton(canvas, name, std::to_string(index), at(x, 200, 180, 90), [&engine, index] {
            if (AdManager* ads = AdManager::Instance(engine)) {
                ads->ShowSequence(index);
            }
        });
    }
    addButton(canvas, "TimeCheck", "Release date?", at(0, 0), [&engine] {
        AdManager* ads = AdManager::Instance(engine);
        // The answer is "no" both when the date check fails and when there is no ad manager, so
        // the log line alone cannot tell these apart.
        engine.log(std::string("adtest: banners may show: ") +
                   (ads != nullptr && ads->ShowAdsForTimeCheck() ? "yes" : "no"));
    });
}

// The adapter and the banner plugin each get a scene object of their own, apart from the canvas.
// The four handlers keep a reference to the adapter component, which must outlive them.
void addStartAppButtons(GameObject& canvas, Scene& scene) {
    GameObject& adapter = scene.createObject("StartAppADS");
    auto& startApp = adapter.AddComponent<StartAppADS>();
    scene.createObject("StartAppBannerPlugin").AddComponent<StartAppBannerPlugin>();
    addButton(canvas, "StartAppInterstitial", "Interstitial", at(-600, -200),
              [&startApp] { startApp.ShowInterstitial(); });
    addButton(canvas, "StartAppOfferwall", "Offer wall", at(-200, -200),
              [&startApp] { startApp.ShowOfferwall(); });
    addButton(canvas, "StartAppBanner", "Banner", at(200, -200),
              [&startApp] { startApp.ShowBanner(); });
    addButton(canvas, "StartAppHideBanner", "Hide banner", at(600, -200),
              [&startApp] { startApp.HideBanner(); });
}

// `name` serves as both object name and visible label. `call` is copied into the handler, so a
// temporary lambda may be passed, and it runs only if a GPGManager exists at the moment of the
// press.
template <class Fn>
void addServiceButton(GameObject& row, Engine& engine, std::string name, float x, Fn call) {
    addButton(row, name, name, at(x, -400, 180, 90), [&engine, call] {
        if (GPGManager* games = GPGManager::Instance(engine)) {
            call(*games);
        }
    });
}

void addGameServiceButtons(GameObject& canvas, Scene& scene) {
    Engine& engine = scene.engine();
    GameObject& row = canvas.createChild("GameServices");
    addServiceButton(row, engine, "Signin", -800, [](GPGManager& g) { g.Signin(); });
    addServiceButton(row, engine, "GPGSignIn", -600, [](GPGManager& g) { g.GPGSignIn(); });
    addServiceButton(row, engine, "Achievements", -400, [](GPGManager& g) { g.ShowAchievement(); });
    addServiceButton(row, engine, "Leaderboard", -200, [](GPGManager& g) { g.ShowLeaderboard(); });
    addServiceButton(row, engine, "PostScore1200", 0, [](GPGManager& g) { g.postScore(1200); });
    addServiceButton(row, engine, "Unlock05", 200, [](GPGManager& g) { g.UnlockAchievment05(); });
    // The review prompt is a component and not a GPGManager call, so it skips addServiceButton and
    // binds its own button, placed at 400 to continue the row's 200 spacing after Unlock05.
    GameObject& reviewer = scene.createObject("Review");
    auto& review = reviewer.AddComponent<Review>();
    addButton(row, "ShowInAppReview", "Review", at(400, -400, 180, 90),
              [&review] { review.ShowInAppReview(); });
}

}  // namespace

// Each helper adds its own row to the one canvas. The free-coin offers come from the shared widget
// builder, so their buttons, counters and payout pop-up are wired here by the same code as on any
// other panel it is given.
void buildAdTestScene(Scene& scene) {
    GameObject& canvas = scene.createObject("Canvas");
    addTestingPanel(canvas);
    addSequenceButtons(canvas, scene.engine());
    addStartAppButtons(canvas, scene);
    addGameServiceButtons(canvas, scene);
    addFreeCoinOffers(canvas.createChild("freeCoinsPanel"));
}

}  // namespace cs
