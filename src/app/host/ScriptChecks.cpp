// The script's checks: each failure reads "expected ..., found ...".
#include <algorithm>
#include <cmath>
#include <ostream>

#include "app/host/GameSession.h"
#include "app/host/SceneQueries.h"
#include "app/host/ScriptHost.h"
#include "app/host/ScriptRunner.h"
#include "app/host/ScriptValues.h"
#include "engine/Audio.h"
#include "engine/MenuFocus.h"
#include "engine/Widgets.h"
#include "vehicle/VehicleController.h"

namespace cs {

namespace {

// Also the tolerance for slider values and audio volumes.
constexpr double kFillTolerance = 0.001;
// A scroll offset in canvas units.
constexpr double kOffsetTolerance = 0.01;
// For time scales, stored floats and the car's figures.
constexpr double kNumberTolerance = 1e-4;

// The bound itself still passes. A NaN on either side makes the comparison false, so the check
// fails.
bool near(double a, double b, double tolerance) {
    return std::abs(a - b) <= tolerance;
}

// Looks for the one active object of that name that carries a W. If several do, the name is
// ambiguous and the result is null. If none does but just one object has the name, pickObject
// returns that object, so its W is found even while it is inactive, or null when it has none.
template <class W>
W* widgetNamed(Engine& engine, const std::string& name) {
    const std::vector<GameObject*> found = objectsNamed(engine.scenes(), name);
    GameObject* chosen = pickObject(found, [](GameObject& o) {
        return o.activeInHierarchy() && o.GetComponent<W>() != nullptr;
    });
    return chosen != nullptr ? chosen->GetComponent<W>() : nullptr;
}

// The end of a failure message, after "found". It is meant for a lookup that has already failed,
// so with a single object of the name the reason given is that the object lacks the wanted
// component.
std::string describeObject(Engine& engine, const std::string& name) {
    const std::size_t count = objectsNamed(engine.scenes(), name).size();
    return count == 0   ? "no object of that name"
           : count == 1 ? "it without one"
                        : "several of that name";
}

}  // namespace

// Returns nothing when the check holds, else the message. The words must have been checked
// beforehand: operands are taken by index and parseNumber's result is used without a test, so a
// missing word or a bad number may not get this far.
ScriptRunner::Failure ScriptRunner::executeCheck(const Words& w) {
    Engine& engine = session_.engine();
    if (w[0] == "mark") {
        // Sets the point from which later log and call checks search the transcript.
        engine.transcript().mark();
        return std::nullopt;
    }
    if (w[0] == "dump") {
        dumpScenes(engine.scenes(), out_);
        return std::nullopt;
    }
    const std::string& what = w[1];
    if (what == "scene") {
        const std::string current = engine.scenes().activeSceneName();
        return current == w[2] ? Failure{} : "expected scene " + w[2] + ", found " + current;
    }
    if (what == "active" || what == "inactive") {
        return checkActive(w[2], what == "active");
    }
    if (what == "focus") {
        return checkFocus(w[2]);
    }
    if (what == "drawn") {
        return checkDrawn(w[2], w[3] == "yes");
    }
    if (what == "interactable") {
        return checkInteractable(w[2], w[3] == "yes");
    }
    if (what == "text") {
        return checkText(w[2], w[3]);
    }
    if (what == "fill") {
        return checkFill(w[2], *parseNumber(w[3]));
    }
    if (what == "offset") {
        return checkOffset(w[2], *parseNumber(w[3]));
    }
    if (what == "angle") {
        return checkAngle(w[2], *parseNumber(w[3]), *parseNumber(w[4]));
    }
    if (what == "store") {
        return checkStore(w[2], w[3]);
    }
    if (what == "timescale") {
        const double scale = engine.time().timeScale();
        return near(scale, *parseNumber(w[2]), kNumberTolerance)
                   ? Failure{}
                   : "expected time scale " + w[2] + ", found " + formatNumber(scale);
    }
    if (what == "car") {
        return checkCar(w[2], *parseNumber(w[3]));
    }
    if (what == "value" || what == "volume") {
        return checkLevel(what, w[2], *parseNumber(w[3]));
    }
    if (what == "near") {
        return checkNear(w[2], w[3], *parseNumber(w[4]));
    }
    // What is left must be log, no-log, call or no-call. A new kind of check has to be handled
    // above this line, or it would be searched for as a call.
    return checkTranscript(w);
}

ScriptRunner::Failure ScriptRunner::checkActive(const std::string& name, bool wanted) {
    const std::vector<GameObject*> found = objectsNamed(session_.engine().scenes(), name);
    if (found.empty()) {
        // An object that does not exist counts as inactive, so "inactive" also holds for one that
        // was destroyed or never made.
        return wanted ? "expected " + name + " active, found no object of that name" : Failure{};
    }
    // Fails whichever state is wanted, since the copies could differ; a longer path tells them
    // apart.
    if (found.size() > 1) {
        return "expected one object " + name + ", found " + std::to_string(found.size()) +
               " (use a path A/B)";
    }
    // Takes the parents into account: an object switched on under an inactive parent is inactive
    // here.
    const bool active = found.front()->activeInHierarchy();
    if (active == wanted) {
        return std::nullopt;
    }
    return "expected " + name + (wanted ? " active" : " inactive") + ", found it " +
           (active ? "active" : "inactive");
}

ScriptRunner::Failure ScriptRunner::checkInteractable(const std::string& name, bool wanted) {
    const std::vector<GameObject*> found = objectsNamed(session_.engine().scenes(), name);
    Button* button = nullptr;
    for (GameObject* object : found) {
        if (Button* b = object->GetComponent<Button>();
            b && (button == nullptr || object->activeInHierarchy())) {
            button = b;
        }
    }
    if (button == nullptr) {
        return "expected a button " + name + ", found " + describeObject(session_.engine(), name);
    }
    if (button->interactable == wanted) {
        return std::nullopt;
    }
    return "expected " + name + (wanted ? " interactable" : " not interactable") + ", found it " +
           (button->interactable ? "interactable" : "not interactable");
}

ScriptRunner::Failure ScriptRunner::checkFocus(const std::string& name) {
    Engine& engine = session_.engine();
    // The widgets are placed afresh for the question, so the answer fits the scene as it stands
    // now.
    const std::optional<PlacedWidget> focused =
        engine.global<MenuFocus>().focused(placeWidgets(engine.scenes()));
    const GameObject* on = focused ? &focused->widget->gameObject() : nullptr;
    // "none" is a reserved word that asks for no focus at all, so an object called that cannot be
    // asked for by its bare name.
    const std::vector<GameObject*> named =
        name == "none" ? std::vector<GameObject*>{} : objectsNamed(engine.scenes(), name);
    // Several objects may share the name; the focus on one of them is enough.
    const bool holds =
        on == nullptr ? name == "none" : std::find(named.begin(), named.end(), on) != named.end();
    if (holds) {
        return std::nullopt;
    }
    return "expected the focus on " + name + ", found it on " +
           (on == nullptr ? std::string("nothing") : on->name());
}

ScriptRunner::Failure ScriptRunner::checkDrawn(const std::string& name, bool wanted) {
    // Without a window the check fails for "no" as well as for "yes", because nothing is drawn
    // that could be asked about.
    if (host_ == nullptr) {
        return "expected a window for expect drawn, found nothing drawn headless";
    }
    const std::vector<GameObject*> found = objectsNamed(session_.engine().scenes(), name);
    // A missing object is a failure even when "not drawn" is wanted, so a misspelt name cannot
    // pass unnoticed.
    if (found.empty()) {
        return "expected an object " + name + ", found none";
    }
    bool drawn = false;
    for (const GameObject* object : found) {
        // One drawn object among those of the name makes the answer yes; "no" therefore needs all
        // of them undrawn.
        drawn = drawn || host_->drawn(*object);
    }
    if (drawn == wanted) {
        return std::nullopt;
    }
    return "expected " + name + (wanted ? " drawn" : " not drawn") + ", found it " +
           (drawn ? "drawn" : "not drawn");
}

ScriptRunner::Failure ScriptRunner::checkText(const std::string& name, const std::string& wanted) {
    Engine& engine = session_.engine();
    std::string shown;
    // Each kind is looked up on its own, in this order, so a Text wins over a TextField or a
    // Button of the same name. The text found must then match exactly, case and spaces included.
    if (Text* text = widgetNamed<Text>(engine, name)) {
        shown = text->text;
    } else if (TextField* field = widgetNamed<TextField>(engine, name)) {
        shown = field->text;
    } else if (Button* button = widgetNamed<Button>(engine, name)) {
        shown = button->label;
    } else {
        return "expected an active text " + name + ", found " + describeObject(engine, name);
    }
    return shown == wanted
               ? Failure{}
               : "expected text \"" + wanted + "\" in " + name + ", found \"" + shown + "\"";
}

ScriptRunner::Failure ScriptRunner::checkFill(const std::string& name, double wanted) {
    Engine& engine = session_.engine();
    Image* image = widgetNamed<Image>(engine, name);
    if (image == nullptr) {
        return "expected an active image " + name + ", found " + describeObject(engine, name);
    }
    // With 0.5 wanted, a fill of 0.5005 passes and one of 0.502 fails.
    return near(image->fillAmount(), wanted, kFillTolerance)
               ? Failure{}
               : "expected fill " + formatNumber(wanted) + " in " + name + ", found " +
                     formatNumber(image->fillAmount());
}

// A widget's rotation, the other way round the circle as good (-180 is 180).
ScriptRunner::Failure ScriptRunner::checkAngle(const std::string& name, double wanted,
                                               double within) {
    Engine& engine = session_.engine();
    Widget* widget = widgetNamed<Widget>(engine, name);
    if (widget == nullptr) {
        return "expected an active widget " + name + ", found " + describeObject(engine, name);
    }
    // The remainder brings the difference into -180 to 180, so angles on both sides of 0 compare
    // as neighbours. A rotation of 359 against a wanted 1 differs by 358, which becomes -2 and
    // passes within 2.
    const double off = std::remainder(widget->rotation - wanted, 360.0);
    return std::abs(off) <= within
               ? Failure{}
               : "expected " + name + " turned " + formatNumber(wanted) + " degrees within " +
                     formatNumber(within) + ", found " + formatNumber(widget->rotation);
}

// A scroll strip's offset, or the anchored x of the content it moves.
ScriptRunner::Failure ScriptRunner::checkOffset(const std::string& name, double wanted) {
    Engine& engine = session_.engine();
    float offset = 0.0f;
    if (const ScrollStrip* strip = widgetNamed<ScrollStrip>(engine, name)) {
        offset = strip->offset();
    } else if (const LayoutElement* content = widgetNamed<LayoutElement>(engine, name)) {
        offset = content->rect.anchoredPosition.x;
    } else {
        return "expected an active scroll strip " + name + ", found " +
               describeObject(engine, name);
    }
    return near(offset, wanted, kOffsetTolerance)
               ? Failure{}
               : "expected offset " + formatNumber(wanted) + " in " + name + ", found " +
                     formatNumber(offset);
}

ScriptRunner::Failure ScriptRunner::checkStore(const std::string& key, const std::string& wanted) {
    const auto& all = session_.engine().preferences().all();
    const auto it = all.find(key);
    if (it == all.end()) {
        // "absent" is reserved for a key that is not in the store, so a stored string with that
        // very text cannot be asked for.
        return wanted == "absent" ? Failure{}
                                  : "expected " + key + " = " + wanted + ", found it absent";
    }
    const std::string found = describeValue(it->second);  // "int 5"
    if (wanted == "absent") {
        return "expected " + key + " absent, found " + found;
    }
    // The wanted text is read as the type the store holds, not the other way round: "5" matches an
    // int 5 as well as a string "5". Text that does not parse as that type leaves expected empty,
    // and the check fails.
    const char* type = std::holds_alternative<std::int32_t>(it->second) ? "int"
                       : std::holds_alternative<float>(it->second)      ? "float"
                                                                        : "string";
    const std::optional<PreferenceValue> expected = parseStoreValue(type, wanted);
    bool same = expected.has_value() && *expected == it->second;
    // For floats the tolerance replaces the exact comparison, so a stored 0.30001 still matches a
    // wanted 0.3.
    if (expected && std::holds_alternative<float>(it->second)) {
        same = near(std::get<float>(*expected), std::get<float>(it->second), kNumberTolerance);
    }
    return same ? Failure{} : "expected " + key + " = " + wanted + ", found " + found;
}

// The four words split into two questions: which kind of line to search, and whether finding one
// is good or bad. Only lines since the last mark count.
ScriptRunner::Failure ScriptRunner::checkTranscript(const Words& w) {
    const bool negative = w[1] == "no-log" || w[1] == "no-call";
    const TranscriptKind kind =
        w[1] == "log" || w[1] == "no-log" ? TranscriptKind::Log : TranscriptKind::Call;
    const char* noun = kind == TranscriptKind::Log ? "log line" : "call";
    const bool present = session_.engine().transcript().containsSinceMark(kind, w[2]);
    // For "no-log" negative is true, so the check holds when present is false; for "log" it holds
    // when present is true.
    if (present == !negative) {
        return std::nullopt;
    }
    return negative
               ? "expected no " + std::string(noun) + " containing \"" + w[2] + "\", found one"
               : "expected a " + std::string(noun) + " containing \"" + w[2] + "\", found none";
}

// A slider's value or an audio source's volume, within 0.001.
ScriptRunner::Failure ScriptRunner::checkLevel(const std::string& what, const std::string& name,
                                               double wanted) {
    Engine& engine = session_.engine();
    std::optional<double> found;
    if (what == "value") {
        if (Slider* slider = widgetNamed<Slider>(engine, name)) {
            found = slider->value();
        }
    } else {
        // Sources are looked up without regard to whether their object is active, and when several
        // objects of the name carry one, the last found counts.
        for (GameObject* object : objectsNamed(engine.scenes(), name)) {
            if (auto* source = object->GetComponent<AudioSource>()) {
                found = source->volume;
            }
        }
    }
    if (!found) {
        return "expected " +
               std::string(what == "value" ? "an active slider " : "an audio source on ") + name +
               ", found " + describeObject(engine, name);
    }
    return near(*found, wanted, kFillTolerance)
               ? Failure{}
               : "expected " + what + " " + formatNumber(wanted) + " of " + name + ", found " +
                     formatNumber(*found);
}

ScriptRunner::Failure ScriptRunner::checkNear(const std::string& a, const std::string& b,
                                              double metres) {
    // Both ends may be a name, a path or "tag:TAG".
    GameObject* first = findTarget(session_.engine(), a);
    GameObject* second = findTarget(session_.engine(), b);
    if (first == nullptr || second == nullptr) {
        // Names one missing object; when both are missing it is the first.
        return "expected active objects " + a + " and " + b + ", found " + (first ? b : a) +
               " missing";
    }
    // The straight distance between the two positions in space, height included.
    const double distance =
        (first->transform().position() - second->transform().position()).length();
    // The full distance is compared and only the message rounds to centimetres: 5.004 m fails a
    // limit of 5 and is reported as 5 m.
    return distance <= metres
               ? Failure{}
               : "expected " + a + " within " + formatNumber(metres) + " m of " + b + ", found " +
                     formatNumber(std::round(distance * 100) / 100) + " m";
}

ScriptRunner::Failure ScriptRunner::checkCar(const std::string& what, double wanted) {
    Engine& engine = session_.engine();
    VehicleController* car = nullptr;
    if (GameObject* player = engine.scenes().findWithTag("Player")) {
        // The tagged object need not carry the controller itself; one on an object below it is
        // found too.
        car = player->GetComponentInChildren<VehicleController>();
    }
    if (car == nullptr) {
        return "expected the player's car, found no active Player with a vehicle controller";
    }
    // Any word other than topspeed and torque reads the steering angle. The values are compared in
    // the controller's own units, without conversion.
    const double value = what == "topspeed" ? car->topSpeed
                         : what == "torque" ? car->engineTorque
                                            : car->maxSteerAngle;
    return near(value, wanted, kNumberTolerance)
               ? Failure{}
               : "expected car " + what + " " + formatNumber(wanted) + ", found " +
                     formatNumber(value);
}

}  // namespace cs
