#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/host/HeadlessScreen.h"
#include "app/host/ScriptParser.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace cs {

class GameObject;
class GameSession;
class ScriptHost;
class Slider;
class TextField;
class Widget;

// Runs a checked scenario script against a session, command by command between frames.
class ScriptRunner {
  public:
    // `out` receives `dump` output, `err` the failure line. Frames run through `host` when
    // there is one (a window drawing them), else straight on the session.
    ScriptRunner(GameSession& session, std::ostream& out, std::ostream& err,
                 ScriptHost* host = nullptr);

    // 0 when every command ran and every check held; 1 at the first failure, after printing
    // "script:LINE: expected ..., found ...". A game that quits ends the run early (0).
    int run(const std::vector<ScriptCommand>& commands);

  private:
    using Failure = std::optional<std::string>;  // what went wrong, "expected ..., found ..."

    Failure execute(const Words& w);
    Failure executeTime(const Words& w);
    Failure executeSetup(const Words& w);
    Failure executeInput(const Words& w);
    Failure executeCheck(const Words& w);

    // One frame; false once the game has quit.
    bool step();
    // Runs `count` frames; stops early when the game quits.
    void frames(long long count);
    Failure screenshot(const std::string& name);
    long long framesFor(double seconds) const;
    // Frames until `done` holds (true) or `maxSeconds` of real time have passed (false).
    bool runUntil(const std::function<bool()>& done, double maxSeconds);

    Failure press(const std::string& name, const std::string& how);
    Failure slide(const std::string& name, double value);
    Failure type(const std::string& name, const std::string& text);
    Failure touch(const std::string& target);
    Failure autopilot(bool on);
    Failure novice(bool on);
    // Through the screen, where the widget is drawn (the window's mouse and keys).
    Failure pressOnScreen(const Widget& widget, const std::string& name, const std::string& how);
    Failure slideOnScreen(const Slider& slider, const std::string& name, double value);
    Failure typeOnScreen(const TextField& field, const std::string& name, const std::string& text);
    Failure click(Vec2 point);
    Failure drag(const std::string& name, Vec2 by);
    Failure key(const std::string& name);
    ScriptScreen& screen();
    void swipe(float dx);
    void twoFinger(float mouseX);
    void releaseTouch();

    Failure checkActive(const std::string& name, bool wanted);
    Failure checkInteractable(const std::string& name, bool wanted);
    Failure checkDrawn(const std::string& name, bool wanted);
    Failure checkFocus(const std::string& name);
    Failure checkText(const std::string& name, const std::string& wanted);
    Failure checkFill(const std::string& name, double wanted);
    Failure checkOffset(const std::string& name, double wanted);
    Failure checkAngle(const std::string& name, double wanted, double within);
    Failure checkStore(const std::string& key, const std::string& wanted);
    Failure checkTranscript(const Words& w);
    Failure checkCar(const std::string& what, double wanted);
    Failure checkLevel(const std::string& what, const std::string& name, double wanted);
    Failure checkNear(const std::string& a, const std::string& b, double metres);

    GameSession& session_;
    std::ostream& out_;
    std::ostream& err_;
    ScriptHost* host_;
    HeadlessScreen headless_;  // the screen when there is no window
    Vec2 heldAt_;              // where the finger went down for a held button
    bool ended_ = false;       // the host stopped giving frames (its window closed)
    // The body a `touch` moved into a trigger, and where it came from.
    Ref<GameObject> touched_;
    Vec3 touchedHome_;
};

}  // namespace cs
