#pragma once

#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Widgets.h"
#include "menus/ClickSound.h"
#include "menus/GarageControls.h"
#include "menus/Showroom.h"

namespace cs {

// The garage view over the showroom: entering it from the menu view and leaving it again, the
// strip of car buttons that puts a car on show with its lock, price or star requirement, and
// the forward button that chooses an owned car to race with.
class GarageStrip {
  public:
    explicit GarageStrip(Engine& engine) : showroom(engine), engine_(engine) {}

    Showroom showroom;

    // Set in the scene.
    Ref<GameObject> MainBg, CarBg;  // the menu view and the garage view
    // Per car: its stat panel, its name and the highlight of its button in the strip.
    std::vector<Ref<GameObject>> properties, CarsNames, highlighter;
    std::string CarAppearenceSound = "car-appear";
    std::vector<Ref<Text>> price;  // coins, as decimal text, by car
    Ref<Text> priceText;
    Ref<GameObject> priceLabel;
    std::vector<Ref<Text>> CarStars;         // star labels of cars 2, 4 and 7
    std::vector<Ref<GameObject>> ownedMark;  // per car: the mark on its button while owned
    Ref<Text> CarStarText;
    Ref<GameObject> CarStar;
    Ref<GameObject> _lock;
    Ref<Image> nextbtn;
    std::string nextSprite = "next", buySprite = "buy";
    Ref<GameObject> upgradeBtn, property, disableonUpgrade;
    Ref<GameObject> loading;

    int count = 0;  // the car on show

    // At start: the menu view, with the chosen car on show.
    void showMenuView();
    void showChosenCar();

    // "Play", a car button of the strip and the garage's "Back". A pick plays the car's
    // appearance on `own` when effects are loud enough.
    void enter(const ClickSound& click);
    void pick(int car, const ClickSound& click, AudioSource* own);
    void leave(const ClickSound& click);

    // The forward button on an owned car: car 0 puts up the loading overlay and moves on later
    // (loadNextScene), any other at once.
    bool ownsCarOnShow() const;
    void chooseFirstCar();
    void chooseCarOnShow();
    void loadNextScene();

    Ref<Text> priceOnShow() const;
    // The car on show just bought: no lock, price or star requirement, its button marked
    // owned, and the forward button selects it.
    void showBought();
    // Marks the strip's buttons of the cars owned.
    void showOwnedMarks();
    // The car on show owned: the forward button selects it, and it can be upgraded.
    void showOwnedButtons();
    GarageControls controls() const { return {property, disableonUpgrade, upgradeBtn}; }

  private:
    void setCount(int car);
    void SpawnShowroomCar(int car, bool turnTable);
    void showCarEntries(int car);
    void hideCarEntries();
    void showLockAndPrice();
    void setForwardFace(const std::string& face);

    Engine& engine_;
};

}  // namespace cs
