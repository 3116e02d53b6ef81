// The older car screen: the ten cars on a stage, arrows, and the buy and select buttons.
#include <array>

#include "engine/Audio.h"
#include "engine/Scene.h"
#include "garage/CarRoster.h"
#include "garage/VehicalSelection.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"

namespace cs {

namespace {

// The child is switched off at once, so whatever the caller adds to it joins an object that is
// already inactive.
GameObject& addHidden(GameObject& parent, std::string name) {
    GameObject& object = parent.createChild(std::move(name));
    object.SetActive(false);
    return object;
}

// Fills vehicalList, properties and price in a single pass, so one index finds a car's model, its
// panel and its price label. All three start inactive for every car.
void buildCars(Scene& scene, GameObject& canvas, VehicalSelection& screen) {
    GameObject& stage = scene.createObject("Stage");
    for (int car = 0; car < 10; ++car) {
        // Object names count from 0 and the shown text from 1: index 0 is "vehicalList0" but reads
        // "Car 1".
        const std::string n = std::to_string(car);
        GameObject& model = addHidden(stage, "vehicalList" + n);
        MeshRenderer& body = model.AddComponent<MeshRenderer>();
        body.mesh = "car";
        // All the cars share one mesh name, and this number tells them apart.
        body.model = car;
        screen.vehicalList.emplace_back(&model);
        GameObject& panel = addHidden(canvas, "properties" + n);
        addText(panel, "Name", "Car " + std::to_string(car + 1), at(-700, 300, 300, 60));
        screen.properties.emplace_back(&panel);
        // The price labels share one rectangle, so two active at once would overlap.
        // kCarPriceLabels is indexed without a check and needs an entry for each of the ten cars.
        Text& label =
            addText(canvas, "price" + n, std::string(kCarPriceLabels[car]), at(0, -300, 200, 50));
        label.gameObject().SetActive(false);
        screen.price.emplace_back(&label);
    }
}

// Builds the purchase question and the refusal, both modal and hidden. Their buttons only forward
// to the screen, which receives a pointer to each dialog so that it can show and hide them.
void buildDialogs(GameObject& canvas, VehicalSelection& screen) {
    GameObject& confirm = addPanel(canvas, "UnlockPanel", at(0, 0, 800, 450));
    confirm.GetComponent<Image>()->modal = true;
    confirm.SetActive(false);
    addText(confirm, "Title", "Buy this car?", at(0, 120, 700, 70));
    addButton(confirm, "UnlockYes", "Yes", at(-200, -120), [&screen] { screen.UnlockYes(); });
    // The back flag sits on No and not on Yes, so going back declines the purchase.
    addButton(confirm, "UnlockNo", "No", at(200, -120), [&screen] { screen.UnlockNo(); }).back =
        true;
    screen.UnlockPanel = &confirm;
    GameObject& refusal = addPanel(canvas, "lockPanel", at(0, 0, 800, 450));
    refusal.GetComponent<Image>()->modal = true;
    refusal.SetActive(false);
    addText(refusal, "Insufficient", "Insufficient Coins", at(0, 100, 700, 70));
    addButton(refusal, "LockOk", "OK", at(0, -120), [&screen] { screen.LockOk(); }).back = true;
    screen.lockPanel = &refusal;
}

void buildControls(GameObject& canvas, VehicalSelection& screen) {
    // addButton returns the component, but the screen holds the arrow as an object, hence the
    // gameObject() call on the result.
    screen.leftArrow = &addButton(canvas, "leftArrow", "<", at(-800, 0, 140, 140), [&screen] {
                            screen.left();
                        }).gameObject();
    screen.rightArow = &addButton(canvas, "rightArow", ">", at(800, 0, 140, 140), [&screen] {
                            screen.right();
                        }).gameObject();
    addButton(canvas, "BuyVehical", "Select", at(700, -420), [&screen] { screen.BuyVehical(); });
    addButton(canvas, "Next", "Next", at(300, -420), [&screen] { screen.Next(); });
    addButton(canvas, "Back", "Back", at(-800, 440), [&screen] { screen.Back(); }).back = true;
    screen.totalCoins = &addText(canvas, "totalCoins", "0", at(0, 480, 300, 60));
    screen.priceLabel = &addHidden(canvas, "priceLabel");
    Text& shown = addText(canvas, "priceText", "", at(0, -220, 240, 60));
    // Starts empty and hidden; the pointer stored below lets the screen fill it and switch it on.
    shown.gameObject().SetActive(false);
    screen.priceText = &shown;
    screen._lock = &addHidden(canvas, "_lock");
}

}  // namespace

// The controller comes first because the builders store pointers in its component and the click
// handlers capture a reference to it. That component must therefore live as long as the buttons
// do.
void buildVehicalSelectionScene(Scene& scene) {
    GameObject& controller = scene.createObject("VehicalSelection");
    auto& screen = controller.AddComponent<VehicalSelection>();
    AudioSource& music = controller.AddComponent<AudioSource>();
    music.clip = "garage-music";
    music.loop = true;
    // The click has an object of its own, apart from the music source on the controller, so the
    // screen is handed an object with just that one sound.
    GameObject& click = scene.createObject("SoundPlay");
    click.AddComponent<AudioSource>().clip = "click";
    screen.SoundPlay = &click;
    GameObject& canvas = scene.createObject("Canvas");
    buildCars(scene, canvas, screen);
    buildControls(canvas, screen);
    buildDialogs(canvas, screen);
}

}  // namespace cs
