/*
 * Runs the garage view of the menu: which car is on show and what lock, price, stars and buttons
 * go with it. enter opens the view on the chosen car, pick switches to another car, and leave
 * returns to the menu with the chosen car restored. `count` is the car on show; it is changed
 * through setCount, which copies it to GarageView, and the methods that read it must run after
 * that. Picking a car does not save it as the choice; chooseCarOnShow does.
 */
#include "menus/GarageStrip.h"

#include <optional>

#include "ads/AdCalls.h"
#include "engine/Engine.h"
#include "engine/OptionalRefs.h"
#include "garage/CarRoster.h"
#include "garage/GarageView.h"
#include "menus/MenuCommon.h"
#include "model/Garage.h"
#include "model/ProgressStore.h"
#include "model/Settings.h"
#include "model/Tutorial.h"

namespace cs {

namespace {

constexpr float kCarAppearanceMinVolume = 0.2f;
constexpr int kGarageEntryAdvert = 0;
constexpr int kGarageExitAdvert = 3;
constexpr char kNextScene[] = "ModeSelection";

}  // namespace

void GarageStrip::showMenuView() {
    setActive(MainBg, true);
}

void GarageStrip::showChosenCar() {
    const Garage garage(engine_);
    SpawnShowroomCar(garage.chosenCar(), false);
    setCount(garage.chosenCar());
    showOwnedMarks();
}

// From the menu view into the garage view, with the chosen car still on show.
void GarageStrip::enter(const ClickSound& click) {
    ProgressStore store(engine_);
    setActive(property, true);
    setCount(chosenCar(store));
    setActive(disableonUpgrade, true);
    click.play();
    setActive(CarBg, true);
    setActive(MainBg, false);
    // The saved choice is shown as a car ready to go on with: no lock, no price, and the forward
    // face.
    setActive(_lock, false);
    if (const Ref<Text> label = perCar(price, count)) {
        setText(priceText, label->text);
    }
    showWidget(priceText, false);
    setActive(priceLabel, false);
    setForwardFace(nextSprite);
    // No advert on entry until the tutorial is finished; leave has no such condition.
    if (adsEnabled(engine_) && Tutorial(store).finished()) {
        withAds(engine_, [](AdManager& ads) { ads.ShowSequence(kGarageEntryAdvert); });
    }
}

void GarageStrip::pick(int car, const ClickSound& click, AudioSource* own) {
    if (car < 0 || car >= kCarCount) {
        return;
    }
    // A volume at or below the threshold skips this sound, while the click is still asked for.
    if (own != nullptr && Settings(engine_).soundVolume() > kCarAppearanceMinVolume) {
        own->PlayOneShot(CarAppearenceSound);
    }
    click.play();
    setCount(car);
    // Hidden first because showLockAndPrice switches the star requirement on but never off.
    setActive(CarStar, false);
    showLockAndPrice();
    // Clears the previous car's entries, since SpawnShowroomCar turns entries on and none off.
    hideCarEntries();
    SpawnShowroomCar(count, true);
}

// A car browsed but not chosen gives way to the chosen car.
void GarageStrip::leave(const ClickSound& click) {
    showroom.centre();
    hideCarEntries();
    setActive(upgradeBtn, true);
    setActive(property, false);
    click.play();
    setActive(MainBg, true);
    setActive(CarBg, false);
    // Back to the saved choice before count is used to spawn the car.
    setCount(chosenCar(ProgressStore(engine_)));
    SpawnShowroomCar(count, true);
    setActive(CarStar, false);
    if (adsEnabled(engine_)) {
        withAds(engine_, [](AdManager& ads) { ads.ShowSequence(kGarageExitAdvert); });
    }
}

bool GarageStrip::ownsCarOnShow() const {
    return carOwned(ProgressStore(engine_), count);
}

void GarageStrip::chooseFirstCar() {
    Garage(engine_).choose(0);
    setActive(loading, true);
}

void GarageStrip::chooseCarOnShow() {
    Garage(engine_).choose(count);
    loadNextScene();
}

void GarageStrip::loadNextScene() {
    engine_.scenes().LoadScene(kNextScene);
}

Ref<Text> GarageStrip::priceOnShow() const {
    return perCar(price, count);
}

void GarageStrip::showBought() {
    setActive(_lock, false);
    showWidget(priceText, false);
    setActive(priceLabel, false);
    setActive(CarStar, false);
    setForwardFace(nextSprite);
    showOwnedMarks();
}

void GarageStrip::showOwnedMarks() {
    const Garage garage(engine_);
    for (int car = 0; car < kCarCount; ++car) {
        // A car not owned gets its mark hidden, so calling this again after a purchase is enough
        // to refresh the row.
        setActive(perCar(ownedMark, car), garage.owns(car));
    }
}

void GarageStrip::showOwnedButtons() {
    setForwardFace(nextSprite);
    setActive(upgradeBtn, true);
}

void GarageStrip::setCount(int car) {
    count = car;
    // Upgrader buys for carOnShow, so a count changed without this line would send upgrades to the
    // wrong car.
    engine_.global<GarageView>().carOnShow = car;
}

void GarageStrip::SpawnShowroomCar(int car, bool turnTable) {
    showroom.spawn(car);
    showCarEntries(car);
    if (turnTable) {
        showroom.aimTurntable();
    }
}

void GarageStrip::showCarEntries(int car) {
    setActive(perCar(properties, car), true);
    setActive(perCar(CarsNames, car), true);
    setActive(perCar(highlighter, car), true);
}

void GarageStrip::hideCarEntries() {
    for (const auto* list : {&properties, &CarsNames, &highlighter}) {
        for (const Ref<GameObject>& entry : *list) {
            setActive(entry, false);
        }
    }
}

// The lock, price tag, star requirement and forward face of the car on show.
void GarageStrip::showLockAndPrice() {
    ProgressStore store(engine_);
    const Ref<Text> label = perCar(price, count);
    setText(priceText, label ? label->text : "");
    const bool owned = carOwned(store, count);
    const std::optional<int> starLabel = starLabelIndex(count);
    setActive(_lock, !owned);
    setActive(upgradeBtn, owned);
    // Three cases: an owned car shows neither price nor stars, a locked car with a star label
    // shows the stars, and another locked car shows its price.
    if (!owned && starLabel) {
        const Ref<Text> stars = perCar(CarStars, *starLabel);
        setText(CarStarText, stars ? stars->text : "");
        setActive(CarStar, true);
    }
    const bool showPrice = !owned && !starLabel;
    showWidget(priceText, showPrice);
    setActive(priceLabel, showPrice);
    setForwardFace(owned ? nextSprite : buySprite);
}

void GarageStrip::setForwardFace(const std::string& face) {
    if (!nextbtn) {
        return;
    }
    nextbtn->sprite = face;
    // The label follows the sprite when the object also has a Button.
    if (auto* button = nextbtn->gameObject().GetComponent<Button>()) {
        button->label = face;
    }
}

}  // namespace cs
