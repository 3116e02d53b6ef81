/*
 * Reads the state of a race into a DriveTelemetry and writes that as one line of JSON. RaceReadout
 * projects the car onto the track's line, and progress, offset, heading and the samples ahead come
 * from that projection; the rest is taken from the race's own objects. Where such an object is
 * absent, its values keep a default or become zero, so a readout can be taken before the race is
 * running. telemetryLine only formats and needs no engine.
 */
#include "app/host/DriveTelemetry.h"

#include <algorithm>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/Widgets.h"
#include "model/ProgramValues.h"
#include "race/Booster.h"
#include "race/Cameras.h"
#include "race/GamePlayController.h"
#include "race/RaceRules.h"
#include "race/playercontroller.h"
#include "vehicle/RaycastCar.h"

namespace cs {

namespace {

// 36 km/h times this is 10 m/s.
constexpr float kMsPerKmh = 1.0f / 3.6f;

// Names go in unescaped, so they must hold no quotes or backslashes.
void number(std::string& out, const char* name, float value) {
    char text[48];
    std::snprintf(text, sizeof text, "\"%s\":%.3f", name, static_cast<double>(value));
    out += text;
}

void whole(std::string& out, const char* name, int value) {
    out += "\"" + std::string(name) + "\":" + std::to_string(value);
}

void vector(std::string& out, const char* name, Vec3 v) {
    char text[96];
    std::snprintf(text, sizeof text, "\"%s\":[%.3f,%.3f,%.3f]", name, static_cast<double>(v.x),
                  static_cast<double>(v.y), static_cast<double>(v.z));
    out += text;
}

void sample(std::string& out, const LineAhead& ahead) {
    out += "{";
    number(out, "d", ahead.distance);
    out += ",";
    number(out, "turn", ahead.turn);
    out += ",";
    number(out, "rise", ahead.rise);
    out += ",";
    number(out, "halfWidth", ahead.halfWidth);
    out += ahead.gap ? ",\"gap\":true}" : ",\"gap\":false}";
}

}  // namespace

// Commas and brackets are placed by hand, so a new field needs its own comma. The caller adds the
// line end.
std::string telemetryLine(const DriveTelemetry& m) {
    std::string out = "{";
    number(out, "t", m.t);
    out += ",\"state\":\"" + std::string(m.state) + "\",";
    number(out, "speed", m.speed);
    out += ",";
    vector(out, "pos", m.pos);
    out += ",";
    vector(out, "forward", m.forward);
    out += ",";
    vector(out, "up", m.up);
    out += ",";
    number(out, "progress", m.progress);
    out += ",";
    number(out, "offset", m.offset);
    out += ",";
    number(out, "heading", m.heading);
    out += ",";
    number(out, "halfWidth", m.halfWidth);
    out += ",\"ahead\":[";
    for (std::size_t i = 0; i < m.ahead.size(); ++i) {
        out += i == 0 ? "" : ",";
        sample(out, m.ahead[i]);
    }
    out += "],";
    whole(out, "wheelsOnGround", m.wheelsOnGround);
    out += ",";
    number(out, "nitro", m.nitro);
    out += ",";
    whole(out, "checkpoint", m.checkpoint);
    out += ",";
    whole(out, "coins", m.coins);
    out += ",";
    whole(out, "stars", m.stars);
    out += "}";
    return out;
}

// Lists the checkpoints in track order once, at construction: ones found at 300, 100 and 200 along
// the line get the indexes 2, 0 and 1. It uses `line_`, since the parameter has been moved from.
RaceReadout::RaceReadout(Engine& engine, GameObject& car, LineGeometry line)
    : engine_(engine), car_(car), line_(std::move(line)) {
    std::vector<std::pair<float, const GameObject*>> found;
    for (GameObject* checkpoint : engine.scenes().findAllWithTag("checkpoint")) {
        found.emplace_back(line_.project(checkpoint->transform().position()).along, checkpoint);
    }
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [along, checkpoint] : found) {
        checkpoints_.push_back(checkpoint);
    }
}

// Gives the index in track order of the checkpoint held by the car's `checkPosition`, or -1 when
// there is none or it isn't in the list.
int RaceReadout::checkpointPassed() const {
    const playercontroller* contacts = car_.GetComponent<playercontroller>();
    const GameObject* passed = contacts ? contacts->checkPosition.get() : nullptr;
    const auto at = std::find(checkpoints_.begin(), checkpoints_.end(), passed);
    return at == checkpoints_.end() ? -1 : static_cast<int>(at - checkpoints_.begin());
}

// A win is tested before a failure, and both before the intro, which lasts as long as the scene
// has a SceneCameraRotator.
const char* RaceReadout::state() const {
    const GamePlayController* race = GamePlayController::instance(engine_);
    if (race != nullptr && race->isWin) {
        return "finished";
    }
    if (race != nullptr && race->isFailed) {
        return "failed";
    }
    return engine_.scenes().findObjectOfType<SceneCameraRotator>() != nullptr ? "intro" : "racing";
}

DriveTelemetry RaceReadout::read() const {
    DriveTelemetry m;
    const Transform& pose = car_.transform();
    const GamePlayController* race = GamePlayController::instance(engine_);
    m.state = state();
    // The clock reads 0 throughout the intro. The string_view makes this compare the text; two
    // `const char*` would compare addresses.
    m.t = race != nullptr && std::string_view(m.state) != "intro" ? race->timer : 0.0f;
    m.pos = pose.position();
    m.forward = pose.forward();
    m.up = pose.rotation().rotate({0, 1, 0});
    if (const auto* car = car_.GetComponent<RaycastCar>()) {
        m.speed = car->speedKmh() * kMsPerKmh;
        m.wheelsOnGround = car->wheelsOnGround();
    }
    const LineProjection at = line_.project(m.pos);
    // 250 along a line of 1000 gives 0.25. A line without length gives 0 and avoids a division by
    // zero.
    m.progress = line_.length() > 0 ? std::clamp(at.along / line_.length(), 0.0f, 1.0f) : 0.0f;
    m.offset = at.offset;
    m.heading = headingOnRoad(at, m.forward);
    m.halfWidth = at.halfWidth;
    for (std::size_t i = 0; i < m.ahead.size(); ++i) {
        // Samples are measured from the car's projected place on the line, not from the start of
        // the track.
        m.ahead[i] = line_.ahead(at.along, kAheadDistances[i]);
    }
    if (const Booster* booster = Booster::instance(engine_); booster && booster->fillNos) {
        m.nitro = booster->fillNos->fillAmount();
    }
    m.checkpoint = checkpointPassed();
    m.coins = programValues(engine_).coinCollector;
    // Rates the time so far, so the value can change while the race goes on.
    m.stars = race != nullptr ? starsForTime(race->timer) : 0;
    return m;
}

}  // namespace cs
