// The script's hands: buttons, sliders, text fields, touches and the player's car on triggers.
#include <ostream>

#include "app/host/GameSession.h"
#include "app/host/SceneQueries.h"
#include "app/host/ScriptRunner.h"
#include "engine/Physics.h"
#include "engine/Widgets.h"
#include "race/Autopilot.h"
#include "race/NoviceDriver.h"

namespace cs {

namespace {

// The longest touch() waits for a physics step once it has moved the player.
constexpr double kTouchMaxSeconds = 2.0;
constexpr Vec2 kScreenCentre{960, 540};

// Why the player could not use this widget, or empty when they could.
template <class W>
std::string unusable(const W& widget) {
    // The first reason found wins, so a widget that is both inactive and disabled is reported as
    // inactive.
    if (!widget.gameObject().activeInHierarchy()) {
        return "inactive";
    }
    if (!widget.enabled()) {
        return "disabled";
    }
    return widget.interactable ? "" : "not interactable";
}

// Narrows the objects of that name to those that carry a W, then lets pickObject choose among them
// with usability as its test. On failure it returns null and leaves the reason in `problem`, which
// callers append to their own message.
template <class W>
W* findWidget(Engine& engine, const std::string& name, std::string& problem) {
    const std::vector<GameObject*> found = objectsNamed(engine.scenes(), name);
    std::vector<GameObject*> withWidget;
    for (GameObject* object : found) {
        if (object->GetComponent<W>() != nullptr) {
            withWidget.push_back(object);
        }
    }
    GameObject* chosen = pickObject(
        withWidget, [](GameObject& o) { return unusable(*o.GetComponent<W>()).empty(); });
    if (chosen == nullptr) {
        // The cases go from the widest to the narrowest: nothing has the name, something has it
        // but carries no W, or there are candidates and none could be singled out.
        problem = found.empty()        ? "no object of that name"
                  : withWidget.empty() ? "an object without that widget"
                                       : "a name that is not unique (use a path A/B)";
        return nullptr;
    }
    W* widget = chosen->GetComponent<W>();
    // The chosen widget is tested once more, so the caller gets either one the player can use or
    // the reason they cannot, such as "disabled".
    problem = unusable(*widget);
    return problem.empty() ? widget : nullptr;
}

}  // namespace

// `how` is "press" for a full click, "up" for a release, and anything else holds the button down.
// With a host the input goes through the drawn screen; without one the widget is called directly.
ScriptRunner::Failure ScriptRunner::press(const std::string& name, const std::string& how) {
    std::string problem;
    Button* button = findWidget<Button>(session_.engine(), name, problem);
    // This comes before the null check on `button` because findWidget gives null for a button that
    // was disabled or hidden while held, and such a button must still be released.
    if (how == "up") {
        // A finger lifts from a held button whatever happened to it meanwhile, or from a
        // slider it dragged.
        for (GameObject* object : objectsNamed(session_.engine().scenes(), name)) {
            Button* held = object->GetComponent<Button>();
            if (held != nullptr && host_ != nullptr && held->held()) {
                screen().pointerUp(heldAt_);
                return std::nullopt;
            }
            // Without a host, pointerUp is both the release and the test for it: when it returns
            // false the search goes on to a slider on the same object, then to the next object of
            // that name.
            if (held != nullptr && host_ == nullptr && held->pointerUp()) {
                return std::nullopt;
            }
            if (Slider* dragged = object->GetComponent<Slider>()) {
                dragged->pointerUp();
                return std::nullopt;
            }
        }
        return "expected button " + name + " to be held, found it not held";
    }
    if (button == nullptr) {
        return "expected a button " + name + " the player can press, found " + problem;
    }
    if (host_ != nullptr) {
        return pressOnScreen(*button, name, how);
    }
    how == "press" ? button->click() : button->pointerDown();
    return std::nullopt;
}

ScriptRunner::Failure ScriptRunner::slide(const std::string& name, double value) {
    std::string problem;
    Slider* slider = findWidget<Slider>(session_.engine(), name, problem);
    if (slider == nullptr) {
        return "expected a slider " + name + " the player can drag, found " + problem;
    }
    if (host_ != nullptr) {
        return slideOnScreen(*slider, name, value);
    }
    // Without a host there is no drawn slider to drag, so the value is set directly.
    slider->setValue(static_cast<float>(value));
    return std::nullopt;
}

ScriptRunner::Failure ScriptRunner::type(const std::string& name, const std::string& text) {
    std::string problem;
    TextField* field = findWidget<TextField>(session_.engine(), name, problem);
    if (field == nullptr) {
        return "expected a text field " + name + " the player can type in, found " + problem;
    }
    if (host_ != nullptr) {
        return typeOnScreen(*field, name, text);
    }
    field->enter(text);
    return std::nullopt;
}

// Plays one finger through Began, Moved and Ended with a step() for each. The whole distance falls
// on the Moved step: a dx of 300 goes from x 960 to 1260 with a delta of 300 once, and the other
// two steps carry a zero delta.
void ScriptRunner::swipe(float dx) {
    Input& input = session_.engine().input();
    const Vec2 start = kScreenCentre;
    input.setTouches({Touch{0, start, {}, TouchPhase::Began}});
    step();
    input.setTouches({Touch{0, {start.x + dx, start.y}, {dx, 0}, TouchPhase::Moved}});
    step();
    input.setTouches({Touch{0, {start.x + dx, start.y}, {}, TouchPhase::Ended}});
    step();
    // Without this the Ended touch would still be set as input for the steps that follow.
    input.setTouches({});
}

// Two fingers, 200 apart around the screen centre, move by the same amount in one step. The "Mouse
// X" axis carries that amount too, and both are reset afterwards so that the movement lasts a
// single step.
void ScriptRunner::twoFinger(float mouseX) {
    Input& input = session_.engine().input();
    input.setTouches({Touch{0, {860, 540}, {mouseX, 0}, TouchPhase::Moved},
                      Touch{1, {1060, 540}, {mouseX, 0}, TouchPhase::Moved}});
    input.setAxis("Mouse X", mouseX);
    step();
    input.setTouches({});
    input.setAxis("Mouse X", 0);
}

// Puts the player moved by touch() back where it stood. A second call does nothing, since touched_
// is cleared, and a null touched_ means there is nothing to put back.
void ScriptRunner::releaseTouch() {
    if (GameObject* body = touched_.get()) {
        body->transform().setPosition(touchedHome_);
    }
    touched_ = nullptr;
}

// The component is added by the first "on" and after that only enabled or disabled. "off" succeeds
// when there is no car or no pilot, since nothing is driving then.
ScriptRunner::Failure ScriptRunner::autopilot(bool on) {
    GameObject* car = session_.engine().scenes().findWithTag("Player");
    if (car == nullptr) {
        return on ? Failure{"expected an active object tagged Player to drive, found none"}
                  : Failure{};
    }
    Autopilot* pilot = car->GetComponent<Autopilot>();
    if (pilot == nullptr && on) {
        pilot = &car->AddComponent<Autopilot>();
    }
    if (pilot != nullptr) {
        pilot->setEnabled(on);
    }
    return std::nullopt;
}

// Works like autopilot() but on its own component; turning one on does not turn the other off.
ScriptRunner::Failure ScriptRunner::novice(bool on) {
    GameObject* car = session_.engine().scenes().findWithTag("Player");
    if (car == nullptr) {
        return on ? Failure{"expected an active object tagged Player to drive, found none"}
                  : Failure{};
    }
    NoviceDriver* driver = car->GetComponent<NoviceDriver>();
    if (driver == nullptr && on) {
        driver = &car->AddComponent<NoviceDriver>();
    }
    if (driver != nullptr) {
        driver->setEnabled(on);
    }
    return std::nullopt;
}

ScriptRunner::Failure ScriptRunner::touch(const std::string& target) {
    Engine& engine = session_.engine();
    // An earlier touch is undone first, so that touchedHome_ records the player's own place and
    // not the previous trigger's.
    releaseTouch();
    GameObject* player = engine.scenes().findWithTag("Player");
    if (player == nullptr) {
        return "expected an active object tagged Player to move, found none";
    }
    GameObject* trigger = findTarget(engine, target);
    if (trigger == nullptr) {
        return "expected an active object " + target + " to touch, found none";
    }
    touched_ = player;
    touchedHome_ = player->transform().position();
    player->transform().setPosition(trigger->transform().position());
    // Counted after the move, so the step waited for runs with the player already on the trigger:
    // from a count of 40, the wait ends at 41. On success the player is left there, and
    // releaseTouch() is what puts it back.
    const std::uint64_t stepsBefore = engine.physics().stepCount();
    if (!runUntil([&] { return engine.physics().stepCount() > stepsBefore; }, kTouchMaxSeconds)) {
        return "expected a physics step to report the contact with " + target +
               ", found none (is the time scale 0?)";
    }
    return std::nullopt;
}

}  // namespace cs
