/*
 * Turns the driven car's trigger contacts into game effects, chosen by the tag or name of the
 * object touched. Handlers act at once or set a delayed call, and pass race results to the race
 * controller, which they look up at each use. Some work spans methods: a picked coin is flown by
 * the frame update, and the last checkpoint passed is where a revive puts the car.
 */
#include "race/playercontroller.h"

#include "engine/Engine.h"
#include "engine/OptionalRefs.h"
#include "engine/Physics.h"
#include "model/ProgramValues.h"
#include "model/ProgressStore.h"
#include "model/Settings.h"
#include "model/Tutorial.h"
#include "race/Booster.h"
#include "race/FreeModeGift.h"
#include "race/GamePlayController.h"
#include "race/TrackMarkers.h"
#include "vehicle/VehicleController.h"

namespace cs {

namespace {

constexpr float kGiftDelay = 0.2f;
constexpr float kFinishDelay = 0.5f;
constexpr float kCrashRearm = 1.5f;
constexpr float kCoinDestroyDelay = 0.1f;
constexpr float kCoinStep = 0.5f;  // units a frame
constexpr float kSlowMotion = 0.3f;

VehicleController* controllerOf(GameObject& car) {
    return car.GetComponentInChildren<VehicleController>(true);
}

}  // namespace

void playercontroller::Start() {
    PlayerStatics& statics = engine().global<PlayerStatics>();
    statics.instance = this;
    statics.activeScene = engine().scenes().activeSceneName();
    Boost = engine().scenes().find("NOS");
    if (VehicleController* controller = controllerOf(gameObject())) {
        controller->setEnabled(true);
    }
    // Until a checkpoint is passed, `Revive` returns the car to the spawn point.
    checkPosition = engine().scenes().find("SpawnPoint");
    if (Settings(engine()).soundRounded() == 0) {
        killEngine();
    }
    // Outside free drive the nitro object starts hidden, and `pickNitro` shows it.
    if (statics.activeScene != "FreeMode") {
        setActive(Boost, false);
    }
    // The count is program-wide and would otherwise carry over from the previous scene.
    programValues(engine()).coinCollector = 0;
    coinPos = engine().scenes().find("CoinsMover");
}

void playercontroller::Update() {
    GameObject* coin = coinsMover.get();
    if (coin == nullptr) {
        return;
    }
    if (GameObject* target = coinPos.get()) {
        const Vec3 from = coin->transform().position();
        const Vec3 to = target->transform().position();
        const Vec3 delta = to - from;
        const float distance = delta.length();
        // Moves half a unit along the line to the target: at distance 2, delta is scaled by 0.25.
        // The last step lands exactly on the target, which also keeps a distance of 0 out of the
        // division.
        coin->transform().setPosition(
            distance <= kCoinStep ? to : from + delta * (kCoinStep / distance));
    }
    // Asked for again in every frame that a coin is flying; a call that comes after the coin has
    // gone finds the reference empty and does nothing.
    Invoke("DestroyCoins", kCoinDestroyDelay, [this] {
        if (GameObject* flying = coinsMover.get()) {
            engine().Destroy(*flying);
        }
    });
}

// The checks are not exclusive: an object that matches by both tag and name sets off each matching
// effect, in this order.
void playercontroller::OnTriggerEnter(Collider& other) {
    GameObject& object = other.gameObject();
    if (object.compareTag("NOS"))
        pickNitro(object);
    if (object.compareTag("Gift"))
        pickGift();
    if (object.compareTag("Coins"))
        pickCoin(object);
    if (object.compareTag("checkpoint"))
        passCheckpoint(object);
    if (object.compareTag("Finish"))
        crossFinish();
    VehicleController* controller = controllerOf(gameObject());
    if (object.name() == "TriggerEnter" && controller != nullptr) {
        controller->topSpeed = 600;
        controller->engineTorque = 2500;
    }
    // Here "TriggerExit" is the name of an object the car drives into, not the exit event. It
    // switches itself off, so it acts once, while "TriggerEnter" stays in place.
    if (object.name() == "TriggerExit") {
        if (controller != nullptr) {
            controller->topSpeed = 40;
            controller->engineTorque = 3000;
        }
        object.SetActive(false);
    }
    if (object.compareTag("gameover"))
        crash();
}

// The zone closes when the car leaves it, not when it enters. The call goes to the class-wide
// instance, whichever tagged collider was left.
void playercontroller::OnTriggerExit(Collider& other) {
    if (other.gameObject().compareTag("Enabler")) {
        if (StuntEnabler* stunt = StuntEnabler::instance(engine())) {
            stunt->Enabler();
        }
    }
}

void playercontroller::pickNitro(GameObject& pickUp) {
    pickUp.SetActive(false);
    setActive(Boost, true);
    // The gauge is refilled to its full 1.0 only if the scene has a booster with a gauge.
    if (Booster* booster = Booster::instance(engine()); booster && booster->fillNos) {
        booster->fillNos->setFillAmount(1.0f);
    }
    ProgressStore store(engine());
    // `TutorialThrottleStep` enters this step. It is not advanced here, so another pickup at the
    // same step shows the hint and slows time again.
    if (Tutorial(store).at(TutorialStep::FindNitro)) {
        if (GamePlayController* race = GamePlayController::instance(engine())) {
            if (race->tutStates.size() > 1) {
                setActive(race->tutStates[1], true);
            }
            engine().time().setTimeScale(kSlowMotion);
        }
    }
}

// A gift met outside free drive (a race) is no gift: the time scale stays as it is.
void playercontroller::pickGift() {
    if (!freeDriveRunning(engine())) {
        return;
    }
    // Slow motion starts at once and the reward follows after the delay; `RewardOK` sets the scale
    // back to 1.
    engine().time().setTimeScale(kSlowMotion);
    Invoke("FreeModeReward", kGiftDelay, [this] { giftRewardOfFreeMode(engine()); });
}

// Hands the coin to `Update`, which flies it to the counter. It is counted right away, so the
// total does not depend on the flight finishing.
void playercontroller::pickCoin(GameObject& coin) {
    coinsMover = &coin;
    int& collected = programValues(engine()).coinCollector;
    ++collected;
    if (GamePlayController* race = GamePlayController::instance(engine())) {
        setText(race->levelCoins, std::to_string(collected));
    }
    engine().log("CoinsEnterd");
}

void playercontroller::passCheckpoint(GameObject& checkpoint) {
    // The object is switched off so that it is not taken twice, but the reference stays, as
    // `Revive` reads its position and rotation.
    checkPosition = &checkpoint;
    checkpoint.SetActive(false);
}

void playercontroller::crossFinish() {
    GamePlayController* race = GamePlayController::instance(engine());
    if (race == nullptr) {
        return;
    }
    setActive(race->FinishCamera, true);
    killEngine();
    // Without a tagged pose in the scene the finish camera stays where it was.
    if (GameObject* pose = engine().scenes().findWithTag("FinishCameraPos");
        pose && race->FinishCamera) {
        race->FinishCamera->transform().setPosition(pose->transform().position());
        race->FinishCamera->transform().setRotation(pose->transform().rotation());
    }
    // Set before the delayed panel, so that `crash` ignores a crash zone touched during the half
    // second in between.
    race->isWin = true;
    chooseLoadingPanel(engine(), LoadingPanel::Finish);
    Invoke("FinishpanelShow", kFinishDelay, [this] { FinishpanelShow(); });
}

void playercontroller::FinishpanelShow() {
    if (VehicleController* controller = controllerOf(gameObject())) {
        controller->setEnabled(false);
    }
    // Looked up again, since this runs after a delay and the earlier pointer was not kept.
    if (GamePlayController* race = GamePlayController::instance(engine())) {
        setActive(race->loading, true);
        race->Complete();
    }
}

void playercontroller::crash() {
    engine().log(std::string("Value of Isgame Over") + (isgameover ? "True" : "False"));
    GamePlayController* race = GamePlayController::instance(engine());
    // A car falling through one crash zone into another has crashed once: a second fail would
    // come up during the revive video and cut it short.
    if (race == nullptr || race->isWin || race->isFailed) {
        return;
    }
    chooseLoadingPanel(engine(), LoadingPanel::Crash);
    GameoverMether();
}

// Despite its name, `isgameover` is true while a crash may still count. It turns false here and
// true again after 1.5 seconds, so calls in between are dropped. The caller must make sure a race
// controller exists, as `crash` does, because it is used below without a check.
void playercontroller::GameoverMether() {
    if (!isgameover) {
        return;
    }
    isgameover = false;
    GamePlayController* race = GamePlayController::instance(engine());
    setActive(race->loading, true);
    race->Fail();
    Invoke("Gameoverenabler", kCrashRearm, [this] { isgameover = true; });
}

// Puts the car back at the last checkpoint, or at the spawn point if none was passed; with
// neither, it stays where it is.
void playercontroller::Revive() {
    GameObject* point = checkPosition.get();
    if (point == nullptr) {
        return;
    }
    auto* body = gameObject().GetComponent<Rigidbody>();
    // The body is kinematic during the jump, so physics does not drive it while its transform is
    // set, and is handed back to physics afterwards.
    if (body != nullptr) {
        body->setKinematic(true);
    }
    gameObject().transform().setPosition(point->transform().position());
    gameObject().transform().setRotation(point->transform().rotation());
    if (body != nullptr) {
        body->setKinematic(false);
    }
}

void playercontroller::killEngine() {
    if (VehicleController* controller = controllerOf(gameObject())) {
        controller->killEngine();
    }
}

}  // namespace cs
