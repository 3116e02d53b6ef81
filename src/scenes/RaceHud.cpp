#include "engine/Audio.h"
#include "engine/Scene.h"
#include "platform/VehicleController.h"
#include "race/Booster.h"
#include "race/GamePlayController.h"
#include "scenes/RaceButtons.h"
#include "scenes/RaceScene.h"
#include "scenes/SceneKit.h"

namespace cs {

namespace {

// A button held down by the finger: `held` follows the finger.
void addPedal(GameObject& parent, CarTouchInput& touch, std::string name, std::string label,
              WidgetRect rect, bool CarTouchInput::*held) {
    Button& pedal = addButton(parent, std::move(name), std::move(label), rect);
    pedal.onPointerDown.add([&touch, held] { touch.*held = true; });
    pedal.onPointerUp.add([&touch, held] { touch.*held = false; });
}

void buildDrivingControls(GameObject& canvas, Booster& booster) {
    GameObject& racer = canvas.createChild("Controls");
    auto& touch = racer.AddComponent<CarTouchInput>();
    addPedal(racer, touch, "accelarator", "Gas", at(820, -380, 200, 220), &CarTouchInput::gasHeld);
    addPedal(racer, touch, "brake", "Brake", at(580, -400, 180, 180), &CarTouchInput::brakeHeld);
    addPedal(racer, touch, "left", "<", at(-820, -400, 180, 180), &CarTouchInput::leftHeld);
    addPedal(racer, touch, "right", ">", at(-600, -400, 180, 180), &CarTouchInput::rightHeld);
    // The wheel: a strip along the bottom between the arrows and the pedals, its knob
    // dragged left and right under the thumb.
    Slider& wheel = addSlider(racer, "SteeringWheel", at(0, -440, 640, 90));
    wheel.minValue = -1;
    wheel.maxValue = 1;
    wheel.onValueChanged.add([&touch](float value) { touch.wheel = value; });
    booster.racer = &racer;
}

void buildBooster(GameObject& canvas, GamePlayController& race) {
    Button& nos = addButton(canvas, "NOS", "NITRO", at(820, -130, 180, 180));
    auto& booster = nos.gameObject().AddComponent<Booster>();
    nos.gameObject().AddComponent<AudioSource>().clip = "nitro";
    nos.onPointerDown.add([&booster] { booster.press(); });
    nos.onPointerUp.add([&booster] { booster.switchMethodeUp(); });
    Image& background = nos.gameObject().createChild("fillBg").AddComponent<Image>();
    background.rect = at(0, 110, 200, 24);  // offset from the button's centre: above it
    background.gameObject().SetActive(false);
    Image& bar = nos.gameObject().createChild("fillNos").AddComponent<Image>();
    bar.rect = at(0, 110, 200, 24);
    bar.fillMethod = ImageFill::Horizontal;
    booster.fillBg = &background;
    booster.fillNos = &bar;
    buildDrivingControls(canvas, booster);
    (void)race;
}

}  // namespace

void buildRaceHud(Scene& scene, GamePlayController& race) {
    GameObject& canvas = scene.createObject("Canvas");
    canvas.setTag("ZephCanvas");
    race.levelNumber = &addText(canvas, "levelNumber", "", at(0, 480, 400, 60));
    Image& backing = canvas.createChild("levelCoinsBacking").AddComponent<Image>();
    backing.rect = at(-770, 480, 360, 70);
    backing.color = Color{0.08f, 0.1f, 0.16f, 0.6f};
    Text& coinsLabel = addText(canvas, "levelCoinsLabel", "Coins", at(-840, 480, 150, 44));
    coinsLabel.color = Color{1.0f, 0.82f, 0.3f, 1.0f};
    race.levelCoins = &addText(canvas, "levelCoins", "0", at(-700, 480, 160, 60));
    addDispatched(canvas, race, "Paus", "II", at(880, 470, 110, 110));
    race.tildaybtn =
        &addDispatched(canvas, race, "Tilday", "Tilt", at(-880, 200, 140, 90)).gameObject();
    race.steeringbtn =
        &addDispatched(canvas, race, "Steering", "Wheel", at(-880, 90, 140, 90)).gameObject();
    race.LRbtn =
        &addDispatched(canvas, race, "LRbtn", "Arrows", at(-880, -20, 140, 90)).gameObject();
    buildBooster(canvas, race);
    GameObject& nosParticles = scene.createObject("NosPartical");
    nosParticles.AddComponent<MeshRenderer>().mesh = "particles";

    GameObject& sound = scene.createObject("soundPlay");
    sound.AddComponent<AudioSource>().clip = "click";
    race.soundPlay = &sound;
    GameObject& music = scene.createObject("bg");
    AudioSource& loop = music.AddComponent<AudioSource>();
    loop.clip = "race-music";
    loop.loop = true;
    loop.playOnAwake = true;
    race.bg = &music;
}

}  // namespace cs
