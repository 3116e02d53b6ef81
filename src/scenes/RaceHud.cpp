/*
 * Builds the canvas seen while driving, with level number, coin counter, pause, reset and steering
 * buttons, then calls the helpers that add driving controls, gauges and ghost. Buttons report to
 * the race controller by object name, so a name such as "Paus" is part of the dispatch and not
 * just a label. Click sound and looping music are separate scene objects.
 */
#include "engine/Scene.h"
#include "race/GamePlayController.h"
#include "scenes/DrivingControls.h"
#include "scenes/RaceButtons.h"
#include "scenes/RaceScene.h"
#include "scenes/SceneKit.h"

namespace cs {

void buildRaceHud(Scene& scene, GamePlayController& race) {
    GameObject& canvas = scene.createObject("Canvas");
    canvas.setTag("ZephCanvas");
    race.setup.levelNumber = &addText(canvas, "levelNumber", "", at(0, 480, 400, 60));
    Image& backing = canvas.createChild("levelCoinsBacking").AddComponent<Image>();
    backing.rect = at(-770, 480, 360, 70);
    backing.color = Color{0.08f, 0.1f, 0.16f, 0.6f};
    Text& coinsLabel = addText(canvas, "levelCoinsLabel", "Coins", at(-840, 480, 150, 44));
    coinsLabel.color = Color{1.0f, 0.82f, 0.3f, 1.0f};
    race.levelCoins = &addText(canvas, "levelCoins", "0", at(-700, 480, 160, 60));
    // Without key focus, keys pressed while driving do not land on this button or on Reset.
    addDispatched(canvas, race, "Paus", "II", at(880, 470, 110, 110)).keyFocus = false;
    addDispatched(canvas, race, "Reset", "Reset", at(880, 350, 110, 80)).keyFocus = false;
    GameObject& fade = canvas.createChild("RecoveryFade");
    fade.AddComponent<Image>().rect = at(0, 0, 1920, 1080);
    // Covers the whole 1920 by 1080 canvas, so it has to start hidden.
    fade.SetActive(false);
    // The three steering choices form a column at y 200, 90 and -20; at 90 high, they have 20
    // between them.
    race.steering.tildaybtn =
        &touchControl(addDispatched(canvas, race, "Tilday", "Tilt", at(-880, 200, 140, 90)));
    race.steering.steeringbtn =
        &touchControl(addDispatched(canvas, race, "Steering", "Wheel", at(-880, 90, 140, 90)));
    race.steering.LRbtn =
        &touchControl(addDispatched(canvas, race, "LRbtn", "Arrows", at(-880, -20, 140, 90)));
    buildNitroAndDrivingControls(canvas);
    buildRaceGauges(canvas);
    buildRaceGhost(scene, canvas);
    addNitroFlame(scene);

    GameObject& sound = scene.createObject("soundPlay");
    sound.AddComponent<AudioSource>().clip = "click";
    race.panels.soundPlay = &sound;
    GameObject& music = scene.createObject("bg");
    AudioSource& loop = music.AddComponent<AudioSource>();
    loop.clip = "race-music";
    loop.loop = true;
    loop.playOnAwake = true;
    race.bg = &music;
}

}  // namespace cs
