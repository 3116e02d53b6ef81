#include "ads/AdManager.h"
#include "ads/StartAppADS.h"
#include "engine/Audio.h"
#include "engine/Scene.h"
#include "menus/Splaash.h"
#include "menus/SplashScript.h"
#include "rewards/RewardManager.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"
#include "services/GPGManager.h"
#include "services/Review.h"

namespace cs {

namespace {

GameObject& buildMusic(Scene& scene) {
    GameObject& music = scene.createObject("music");
    AudioSource& source = music.AddComponent<AudioSource>();
    source.clip = "menu-music";
    source.loop = true;
    source.playOnAwake = true;
    return music;
}

void buildSplashScreen(Scene& scene, SplashScript& splash) {
    GameObject& canvas = scene.createObject("Canvas");
    addText(canvas, "Title", "CAR STUNTS", at(0, 200, 900, 140));
    Image& bar = canvas.createChild("slider").AddComponent<Image>();
    bar.sprite = "loading-bar";
    bar.fillMethod = ImageFill::Horizontal;
    bar.setFillAmount(0);
    bar.rect = at(0, -300, 1200, 40);
    splash.slider = &bar;
    splash.ProgressText = &addText(canvas, "ProgressText", "", at(0, -230, 300, 60));
}

}  // namespace

// The boot: the long-lived managers, the StartApp adapter and the analytics, the run's music, then
// the splash. Splaash hops on to "OrbisRelay", which opens "Main"; the splash bar runs while the
// boot waits, and the splash's own opening of "Main" after 6 s never comes, as this scene is gone
// by then.
void buildStartScene(Scene& scene) {
    scene.createObject("AdManager").AddComponent<AdManager>();
    scene.createObject("RewardManager").AddComponent<RewardManager>();
    scene.createObject("GPGManager").AddComponent<GPGManager>();
    // The StartApp splash and the usage analytics start with the game.
    scene.createObject("StartAppADS").AddComponent<StartAppADS>();
    scene.createObject("GameAnalyticsManager").AddComponent<GameAnalyticsManager>();
    GameObject& music = buildMusic(scene);
    scene.createObject("Splaash").AddComponent<Splaash>().music = &music;
    auto& splash = scene.createObject("SplashScript").AddComponent<SplashScript>();
    splash.music = &music;
    buildSplashScreen(scene, splash);
}

}  // namespace cs
