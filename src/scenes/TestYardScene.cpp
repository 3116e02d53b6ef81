/*
 * Builds a test scene from a canvas of widgets, a player body and a trigger pad. Buttons call the
 * controller component or set the engine's time scale directly, while the slider and the text
 * field write through Settings. The controller has to exist before the widgets, because their
 * callbacks capture a reference to it and it is handed its label and panel while they are built.
 */
#include <string>

#include "engine/Engine.h"
#include "engine/Physics.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "model/Settings.h"
#include "model/Wallet.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"
#include "vehicle/VehicleController.h"

namespace cs {

namespace {

constexpr int kCoinsPerPress = 100;
constexpr int kDelayedCoins = 50;
constexpr float kDelaySeconds = 2.0f;

// Buttons that exercise the store, the time scale, delayed calls and real-time routines.
class YardController : public Behaviour<YardController> {
  public:
    using Behaviour::Behaviour;
    Ref<Text> coinsText;
    Ref<GameObject> panel;

    // The label is created empty, so the balance first appears here.
    void Start() override { showCoins(); }

    void addCoins(int amount) {
        // Each call makes its own Wallet, and showCoins reads the sum back through another, so the
        // balance is kept behind the engine and not in this component.
        Wallet(engine()).addCoins(amount);
        showCoins();
    }
    void delayedCoins() {
        // Going through addCoins means the label is refreshed when the delayed grant arrives, not
        // when the button is pressed.
        Invoke("GrantDelayed", kDelaySeconds, [this] { addCoins(kDelayedCoins); });
    }
    void realtimeTick() { StartCoroutine(tickAfterOneSecond()); }
    // Serves both the Panel button on the canvas and the Close button inside the panel, which can
    // be pressed only while the panel shows.
    void togglePanel() { panel->SetActive(!panel->activeSelf()); }

  private:
    void showCoins() { coinsText->text = "Coins: " + std::to_string(Wallet(engine()).coins()); }
    Routine tickAfterOneSecond() {
        // Counts real seconds, so the tick still arrives while Pause holds the time scale at 0.
        co_await WaitForSecondsRealtime{1.0f};
        engine().log("yard: realtime tick");
    }
};

// Reports the player's body entering and leaving the pad.
class PadWatcher : public Behaviour<PadWatcher> {
  public:
    using Behaviour::Behaviour;
    void OnTriggerEnter(Collider& other) override { report("entered", other); }
    void OnTriggerExit(Collider& other) override { report("left", other); }

  private:
    void report(const char* what, Collider& other) {
        // With the player driving onto the pad this logs "yard: Player entered Pad".
        engine().log("yard: " + other.gameObject().name() + " " + what + " " + gameObject().name());
    }
};

void buildWidgets(Scene& scene, YardController& yard) {
    GameObject& canvas = scene.createObject("Canvas");
    yard.coinsText = &addText(canvas, "CoinsText", "", at(0, 400, 600, 80));
    addButton(canvas, "AddCoins", "Add coins", at(-600, 200),
              [&yard] { yard.addCoins(kCoinsPerPress); });
    addButton(canvas, "DelayedCoins", "Coins later", at(-200, 200),
              [&yard] { yard.delayedCoins(); });
    addButton(canvas, "RealtimeTick", "Tick", at(200, 200), [&yard] { yard.realtimeTick(); });
    addButton(canvas, "Pause", "Pause", at(-600, 0),
              [&scene] { scene.engine().time().setTimeScale(0); });
    // Sets the normal scale of 1 outright; the value from before the pause is not remembered.
    addButton(canvas, "Resume", "Resume", at(-200, 0),
              [&scene] { scene.engine().time().setTimeScale(1); });
    addButton(canvas, "TogglePanel", "Panel", at(200, 0), [&yard] { yard.togglePanel(); });
    addButton(canvas, "Locked", "Locked", at(600, 0)).interactable = false;

    GameObject& panel = addPanel(canvas, "Panel", at(0, -300, 900, 300));
    addText(panel, "Title", "Panel", at(0, 80, 400, 60));
    addButton(panel, "Close", "Close", at(0, -60), [&yard] { yard.togglePanel(); });
    // Hidden once its children are in place, so the first press of TogglePanel shows it.
    panel.SetActive(false);
    yard.panel = &panel;

    Slider& volume = addSlider(canvas, "Volume", at(-400, -200, 500, 40));
    volume.onValueChanged.add([&scene](float v) { Settings(scene.engine()).setSoundVolume(v); });
    TextField& name = addTextField(canvas, "PlayerName", at(400, -200, 500, 80));
    name.onEndEdit.add(
        [&scene](const std::string& text) { Settings(scene.engine()).setPlayerName(text); });
}

void buildYard(Scene& scene) {
    GameObject& player = scene.createObject("Player");
    player.setTag("Player");
    // A kinematic body is not pulled down by gravity, which matters here because the yard has no
    // ground to hold it up.
    player.AddComponent<Rigidbody>().setKinematic(true);
    player.AddComponent<BoxCollider>();
    player.AddComponent<VehicleController>();

    GameObject& pad = scene.createObject("Pad");
    pad.setTag("Finish");
    pad.transform().setPosition({0, 0, 20});
    // As a trigger the box lets the body through and only reports it, to the PadWatcher on the
    // same object.
    pad.AddComponent<BoxCollider>().isTrigger = true;
    pad.AddComponent<PadWatcher>();
}

}  // namespace

void buildTestYardScene(Scene& scene) {
    YardController& yard = scene.createObject("Yard").AddComponent<YardController>();
    buildWidgets(scene, yard);
    buildYard(scene);
}

}  // namespace cs
