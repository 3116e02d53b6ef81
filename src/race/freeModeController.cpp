#include "race/freeModeController.h"

#include <algorithm>

#include "engine/Physics.h"
#include "model/Keys.h"
#include "model/ProgressStore.h"
#include "race/ClockText.h"
#include "race/RaceServices.h"
#include "vehicle/ChaseCamera.h"
#include "vehicle/VehicleController.h"

namespace cs {

namespace {

constexpr float kAnnouncedTimeScale = 0.2f;
constexpr int kDrawnEntries = 3;  // the first three entries of each table take part

template <class T>
T drawn(Engine& engine, const std::vector<T>& table) {
    const int count = std::min(kDrawnEntries, static_cast<int>(table.size()));
    if (count == 0) {
        return T{};
    }
    return table[static_cast<std::size_t>(engine.random().Range(0, count))];
}

}  // namespace

std::string giftCountdownText(float seconds) {
    return clockText(seconds, SecondsRounding::wholeTime);
}

bool freeModeController::adsEnabled() const {
    return ProgressStore(engine()).ReadInt(keys::ADD) == 1;
}

void freeModeController::Awake() {
    engine().time().setTimeScale(1);
    showStartBanners();
    engine().app().setKeepScreenOn(true);
    engine().global<FreeModeStatics>().instance = this;
    activateCar();
    ChangeSkyboxes();
    startCountdown();
    ProgressStore store(engine());
    if (!store.Contains(keys::CarControl)) {
        store.WriteInt(keys::CarControl, 0);
    }
    carControl();
}

void freeModeController::showStartBanners() {
    if (!adsEnabled()) {
        return;
    }
    withAds(engine(), [](AdManager& ads) {
        ads.HideBanner02();
        ads.HideAdmobBannerRectangle();
        if (ads.ShowAdsForTimeCheck()) {
            ads.ShowBanner();
        }
    });
}

void freeModeController::activateCar() {
    int carIndex = ProgressStore(engine()).ReadInt(keys::vehical);
    const auto usable = [this](int index) {
        return index >= 0 && index < static_cast<int>(vehicals.size()) &&
               vehicals[static_cast<std::size_t>(index)];
    };
    if (!usable(carIndex)) {
        carIndex = 0;
    }
    if (!usable(carIndex)) {
        engine().log("free drive: no car in the scene");
        return;
    }
    GameObject& car = *vehicals[static_cast<std::size_t>(carIndex)];
    car.SetActive(true);
    tuneCar(car, carIndex);
    followWithCamera(car);
}

void freeModeController::tuneCar(GameObject& car, int carIndex) {
    auto* controller = car.GetComponentInChildren<VehicleController>(true);
    if (controller == nullptr) {
        return;
    }
    ProgressStore store(engine());
    controller->topSpeed = static_cast<float>(store.ReadInt(keys::indexed(keys::speed, carIndex)));
    controller->maxSteerAngle = store.ReadFloat(keys::indexed(keys::steering, carIndex));
    const int torque = store.ReadInt(keys::indexed(keys::accel, carIndex));
    controller->engineTorque = static_cast<float>(torque);
    engine().log("free drive: engine torque " + std::to_string(torque));
}

void freeModeController::followWithCamera(GameObject& car) {
    ChaseCamera* chase = engine().scenes().findObjectOfType<ChaseCamera>();
    if (chase == nullptr) {
        return;
    }
    chase->target = &car;
    if (const auto* controller = car.GetComponentInChildren<VehicleController>(true)) {
        chase->distance = controller->chaseDistance;
    }
}

void freeModeController::ChangeSkyboxes() {
    if (skyboxes.empty()) {
        return;
    }
    const int count = static_cast<int>(skyboxes.size());
    const int index = engine().random().Range(0, count - 1);
    engine().rendering().skybox = skyboxes[static_cast<std::size_t>(index)];
}

void freeModeController::startCountdown() {
    timer = drawn(engine(), giftApearTime);
    countTimer = true;
}

void freeModeController::Update() {
    if (countTimer) {
        timer -= engine().time().deltaTime();
        setText(TimerText, giftCountdownText(timer));
    }
    if (timer < 0.0f) {
        spawnGift();
    }
}

void freeModeController::spawnGift() {
    const int count = std::min(kDrawnEntries, static_cast<int>(giftPos.size()));
    const int place = engine().random().Range(0, count);
    const int turn = engine().random().Range(0, count);
    timer = 0.0f;
    countTimer = false;
    setText(TimerText, giftCountdownText(0.0f));
    if (giftBox && count > 0) {
        const Transform& at = giftPos[static_cast<std::size_t>(place)]->transform();
        const Transform& facing = giftPos[static_cast<std::size_t>(turn)]->transform();
        GameObject& box = engine().Instantiate(*giftBox, at.position(), facing.rotation());
        box.SetActive(true);
        gift = &box;
    }
    engine().time().setTimeScale(kAnnouncedTimeScale);
    setActive(girlPanel, true);
}

void freeModeController::girlOk() {
    setActive(girlPanel, false);
    engine().time().setTimeScale(1);
}

void freeModeController::destroyGift() {
    if (GameObject* box = gift.get()) {
        engine().Destroy(*box);
    }
    gift = nullptr;
}

}  // namespace cs
