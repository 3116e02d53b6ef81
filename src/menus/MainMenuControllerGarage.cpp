// The garage side of the main menu: the showroom, the car strip, entering and leaving.
#include "ads/AdCalls.h"
#include "engine/OptionalRefs.h"
#include "garage/CarRoster.h"
#include "garage/GarageView.h"
#include "menus/MainMenuController.h"
#include "menus/MenuCommon.h"
#include "model/Garage.h"
#include "model/ProgressStore.h"
#include "model/Settings.h"
#include "model/Tutorial.h"
#include "race/Cameras.h"

namespace cs {

namespace {

constexpr float kCarAppearanceMinVolume = 0.2f;
constexpr int kGarageEntryAdvert = 0;
constexpr int kGarageExitAdvert = 3;

}  // namespace

void MainMenuController::setCount(int car) {
    count = car;
    engine().global<GarageView>().carOnShow = car;
}

void MainMenuController::SpawnShowroomCar(int car, bool turnTable) {
    if (instantiatedCar) {
        engine().Destroy(*instantiatedCar);
        instantiatedCar = nullptr;
    }
    const Ref<GameObject> model = perCar(vehicalList, car);
    if (model && CarPoint) {
        const Transform& point = CarPoint->transform();
        GameObject& copy = engine().Instantiate(*model, point.position(), point.rotation());
        carScale_ = copy.transform().localScale();
        copy.setParent(CarParent.get());
        copy.transform().setLocalScale(carScale_);
        instantiatedCar = &copy;
    }
    showCarEntries(car);
    CameraMove* turntable = CameraMove::instance(engine());
    if (turnTable && turntable != nullptr && instantiatedCar) {
        turntable->target = instantiatedCar;
    }
}

void MainMenuController::showCarEntries(int car) {
    setActive(perCar(properties, car), true);
    setActive(perCar(CarsNames, car), true);
    setActive(perCar(highlighter, car), true);
}

void MainMenuController::hideCarEntries() {
    for (const auto* list : {&properties, &CarsNames, &highlighter}) {
        for (const Ref<GameObject>& entry : *list) {
            setActive(entry, false);
        }
    }
}

void MainMenuController::setForwardFace(const std::string& face) {
    if (!nextbtn) {
        return;
    }
    nextbtn->sprite = face;
    if (auto* button = nextbtn->gameObject().GetComponent<Button>()) {
        button->label = face;
    }
}

// "Play": from the menu view into the garage view, with the chosen car still on show.
void MainMenuController::play() {
    tutorial.garageEntered();
    ProgressStore store(engine());
    setActive(property, true);
    setCount(chosenCar(store));
    setActive(disableonUpgrade, true);
    btnClickSound();
    setActive(CarBg, true);
    setActive(MainBg, false);
    setActive(_lock, false);
    if (const Ref<Text> label = perCar(price, count)) {
        setText(priceText, label->text);
    }
    showWidget(priceText, false);
    setActive(priceLabel, false);
    setForwardFace(nextSprite);
    if (adsEnabled(engine()) && Tutorial(store).finished()) {
        withAds(engine(), [](AdManager& ads) { ads.ShowSequence(kGarageEntryAdvert); });
    }
}

void MainMenuController::right(int Counter) {
    if (Counter < 0 || Counter >= kCarCount) {
        return;
    }
    auto* own = gameObject().GetComponent<AudioSource>();
    if (own != nullptr && Settings(engine()).soundVolume() > kCarAppearanceMinVolume) {
        own->PlayOneShot(CarAppearenceSound);
    }
    btnClickSound();
    setCount(Counter);
    setActive(CarStar, false);
    showLockAndPrice();
    hideCarEntries();
    SpawnShowroomCar(count, true);
}

// The lock, price tag, star requirement and forward face of the car on show.
void MainMenuController::showLockAndPrice() {
    ProgressStore store(engine());
    const Ref<Text> label = perCar(price, count);
    setText(priceText, label ? label->text : "");
    const bool owned = carOwned(store, count);
    const std::optional<int> starLabel = starLabelIndex(count);
    setActive(_lock, !owned);
    setActive(upgradeBtn, owned);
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

void MainMenuController::Back() {
    if (CarParent) {
        CarParent->transform().setLocalPosition({});
    }
    hideCarEntries();
    setActive(upgradeBtn, true);
    setActive(property, false);
    btnClickSound();
    setActive(MainBg, true);
    setActive(CarBg, false);
    setCount(chosenCar(ProgressStore(engine())));
    SpawnShowroomCar(count, true);
    setActive(CarStar, false);
    if (adsEnabled(engine())) {
        withAds(engine(), [](AdManager& ads) { ads.ShowSequence(kGarageExitAdvert); });
    }
}

}  // namespace cs
