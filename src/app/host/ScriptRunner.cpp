/*
 * Plays a checked scenario script command by command. `run` records each command and hands it to
 * `execute`, which picks a group by the first word: time, setup, platform, checks, screenshot or,
 * for what is left, input. The game advances through `step`, which asks the host for one frame, or
 * the session when there is no host. A failure travels back up as text, and `run` prints it with
 * the line number and stops. Argument words are read without testing whether they parse, so the
 * commands must have passed the parser first.
 */
#include "app/host/ScriptRunner.h"

#include <cmath>
#include <ostream>

#include "app/host/GameSession.h"
#include "app/host/SceneQueries.h"
#include "app/host/ScriptHost.h"
#include "app/host/ScriptSky.h"
#include "app/host/ScriptValues.h"
#include "engine/Physics.h"
#include "engine/TextEscape.h"
#include "engine/Widgets.h"
#include "race/Cameras.h"

namespace cs {

namespace {

constexpr double kDefaultMaxWaitSeconds = 30.0;

// The optional third word is the limit: `until-scene Menu 5` waits up to 5 seconds, `until-scene
// Menu` up to 30.
double maxWait(const Words& w) {
    return w.size() > 2 ? *parseNumber(w[2]) : kDefaultMaxWaitSeconds;
}

std::string joinedFrom(const Words& w, std::size_t first) {
    std::string text;
    for (std::size_t i = first; i < w.size(); ++i) {
        text += (i > first ? " " : "") + w[i];
    }
    return text;
}

}  // namespace

ScriptRunner::ScriptRunner(GameSession& session, std::ostream& out, std::ostream& err,
                           ScriptHost* host)
    : session_(session), out_(out), err_(err), host_(host), headless_(session.engine()) {}

int ScriptRunner::run(const std::vector<ScriptCommand>& commands) {
    for (const ScriptCommand& command : commands) {
        // Looked at before each command, so the log names the first line left unrun; a quit during
        // the last command logs nothing here.
        if (session_.quit() || ended_) {
            session_.engine().log(std::string("host: the ") +
                                  (ended_ ? "window closed" : "game quit") +
                                  "; the script ends at line " + std::to_string(command.line));
            return 0;
        }
        // Recorded before it runs, so the command stands in the transcript ahead of what it
        // causes, even when it fails.
        session_.engine().transcript().record(TranscriptKind::Script, joinedFrom(command.words, 0));
        if (Failure failure = execute(command.words)) {
            // Flushing first puts earlier dump text ahead of the failure line when both streams
            // reach the same terminal.
            out_.flush();
            err_ << "script:" << command.line << ": " << escapeControls(*failure) << std::endl;
            return 1;
        }
    }
    return 0;
}

ScriptRunner::Failure ScriptRunner::execute(const Words& w) {
    const std::string& name = w[0];
    if (name == "wait" || name == "frames" || name == "until-scene" || name == "wait-for") {
        return executeTime(w);
    }
    if (name == "store" || name == "clock" || name == "seed" || name == "load" || name == "sky") {
        return executeSetup(w);
    }
    if (name == "ads" || name == "gpg" || name == "dialog" || name == "review") {
        std::string error;
        session_.platform().command(w, error);
        return std::nullopt;
    }
    if (name == "expect" || name == "mark" || name == "dump") {
        return executeCheck(w);
    }
    if (name == "screenshot") {
        return screenshot(w[1]);
    }
    if (host_ != nullptr) {
        host_->beforeInput();
    }
    return executeInput(w);
}

bool ScriptRunner::step() {
    if (ended_) {
        return false;
    }
    if (host_ == nullptr) {
        headless_.feed();
    }
    const bool going = host_ != nullptr ? host_->frame() : session_.frame();
    // A false frame without a quit is taken to mean the host stopped. The flag tells `run` which
    // of the two reasons to log, and makes later steps return at once.
    ended_ = !going && !session_.quit();
    return going;
}

void ScriptRunner::frames(long long count) {
    // The condition does the work: a count of zero or less runs nothing, and a false step ends the
    // loop.
    for (long long i = 0; i < count && step(); ++i) {
    }
}

ScriptRunner::Failure ScriptRunner::screenshot(const std::string& name) {
    // Counts as success, so one script can run both with and without a window.
    if (host_ == nullptr) {
        session_.engine().log("host: no picture taken for screenshot " + name +
                              ": nothing is drawn headless");
        return std::nullopt;
    }
    return host_->screenshot(name);
}

long long ScriptRunner::framesFor(double seconds) const {
    // Rounds to the nearest frame: with a frame step of 0.02, 0.5 seconds is 25 frames and 0.005
    // seconds is none.
    return std::llround(seconds / session_.engine().time().frameStep());
}

bool ScriptRunner::runUntil(const std::function<bool()>& done, double maxSeconds) {
    // The condition is tested before the first frame, so one that already holds costs no time.
    // With two frames allowed, the order is test, frame, test, frame, test. It gets a last look
    // when the frames run out or the game quits, because that final frame may have met it.
    for (long long left = framesFor(maxSeconds); !done(); --left) {
        if (left <= 0 || !step()) {
            return done();
        }
    }
    return true;
}

ScriptRunner::Failure ScriptRunner::executeTime(const Words& w) {
    Engine& engine = session_.engine();
    if (w[0] == "wait") {
        frames(framesFor(*parseNumber(w[1])));
    } else if (w[0] == "frames") {
        releaseTouch();
        frames(*parseInteger(w[1]));
    } else if (w[0] == "until-scene") {
        if (!runUntil([&] { return engine.scenes().activeSceneName() == w[1]; }, maxWait(w))) {
            return "expected scene " + w[1] + " within " + formatNumber(maxWait(w)) + " s, found " +
                   engine.scenes().activeSceneName();
        }
        frames(1);  // the new scene's first frame: its Start and Update have run
    } else {
        // `find` gives null for an inactive object as well, so the failure text asks
        // `objectsNamed` to tell absent from inactive.
        if (!runUntil([&] { return engine.scenes().find(w[1]) != nullptr; }, maxWait(w))) {
            return "expected " + w[1] + " to become active, found it " +
                   (objectsNamed(engine.scenes(), w[1]).empty() ? "absent" : "inactive");
        }
    }
    return std::nullopt;
}

ScriptRunner::Failure ScriptRunner::executeSetup(const Words& w) {
    Engine& engine = session_.engine();
    if (w[0] == "store") {
        const PreferenceValue value = *parseStoreValue(w[2], w[3]);
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            engine.preferences().setInt(w[1], *i);
        } else if (const auto* f = std::get_if<float>(&value)) {
            engine.preferences().setFloat(w[1], *f);
        } else {
            engine.preferences().setString(w[1], std::get<std::string>(value));
        }
    } else if (w[0] == "clock") {
        engine.clock().set(*parseLocalDateTime(w[1]), engine.time().realtimeSinceStartup());
    } else if (w[0] == "seed") {
        // A negative seed would wrap: -1 becomes 18446744073709551615.
        engine.random().reseed(static_cast<std::uint64_t>(*parseInteger(w[1])));
    } else if (w[0] == "sky") {
        setSky(engine, w[1]);
    } else if (!engine.scenes().LoadScene(w[1])) {
        return "expected a scene named " + w[1] + " in the build, found none";
    } else {
        frames(2);  // the change happens at the end of a frame; then the scene's first frame
    }
    return std::nullopt;
}

ScriptRunner::Failure ScriptRunner::executeInput(const Words& w) {
    Input& input = session_.engine().input();
    const std::string& name = w[0];
    if (name == "press" || name == "down" || name == "up" || name == "slide" || name == "type" ||
        name == "swipe" || name == "twofinger") {
        // Set before the command acts, so anything that responds to it already sees the pointer as
        // the last device.
        input.setLastDevice(InputDevice::Pointer);
    }
    if (name == "press" || name == "down" || name == "up") {
        return press(w[1], name);
    }
    if (name == "slide") {
        return slide(w[1], *parseNumber(w[2]));
    }
    if (name == "type") {
        return type(w[1], w[2]);
    }
    if (name == "click") {
        return click(
            {static_cast<float>(*parseNumber(w[1])), static_cast<float>(*parseNumber(w[2]))});
    }
    if (name == "drag") {
        return drag(
            w[1], {static_cast<float>(*parseNumber(w[2])), static_cast<float>(*parseNumber(w[3]))});
    }
    if (name == "key") {
        input.setLastDevice(InputDevice::Keyboard);
        return key(w[1]);
    }
    if (name == "touch") {
        return touch(w[1]);
    }
    if (name == "autopilot") {
        return autopilot(w[1] == "on");
    }
    if (name == "novice") {
        return novice(w[1] == "on");
    }
    if (name == "lookback") {
        if (BackCameraView* rear = BackCameraView::instance(session_.engine())) {
            rear->isCamera = w[1] == "on";
            return std::nullopt;
        }
        return "expected a rear-view camera, found none";
    }
    // Read once for the commands below; a word that is no number, as in `orientation portrait`,
    // gives 0, which that branch ignores.
    const float value =
        w.size() > 1 && parseNumber(w[1]) ? static_cast<float>(*parseNumber(w[1])) : 0;
    if (name == "swipe") {
        swipe(value);
    } else if (name == "twofinger") {
        twoFinger(value);
    } else if (name == "tilt") {
        // Only x changes; y and z are written back as they were.
        input.setAcceleration({value, input.acceleration().y, input.acceleration().z});
    } else if (name == "throttle") {
        input.setAxis("Vertical", value);
    } else if (name == "steer") {
        input.setAxis("Horizontal", value);
    } else if (name == "orientation") {
        input.setDeviceOrientation(w[1] == "portrait"    ? DeviceOrientation::Portrait
                                   : w[1] == "landscape" ? DeviceOrientation::LandscapeLeft
                                                         : DeviceOrientation::FaceUp);
    }
    return std::nullopt;
}

}  // namespace cs
