/*
 * Reads one line of JSON into controls, checking each field's type and range before storing it.
 * The object's members go one by one to a single field reader, and the first that fails ends the
 * parse with its message. A field left out keeps its default and not the value of an earlier line.
 */
#include "engine/replay/DriveControls.h"

#include <nlohmann/json.hpp>

namespace cs {

namespace {

using nlohmann::json;

bool readNumber(const json& value, float lowest, float highest, float& out) {
    if (!value.is_number()) {
        return false;
    }
    const double number = value.get<double>();
    // Tested as a double before narrowing: 1.00000001 is refused here, though as a float it would
    // round to 1.
    if (!(number >= lowest && number <= highest)) {
        return false;
    }
    out = static_cast<float>(number);
    return true;
}

bool readField(const std::string& name, const json& value, DriveControls& controls,
               std::string& problem) {
    // Returns false so that it can follow ||: the message is built only when the reading failed,
    // and the whole expression is then false.
    const auto bad = [&](const char* expected) {
        problem = "field \"" + name + "\": expected " + expected + ", found " + value.dump();
        return false;
    };
    if (name == "throttle") {
        return readNumber(value, 0, 1, controls.throttle) || bad("a number from 0 to 1");
    }
    if (name == "brake") {
        return readNumber(value, 0, 1, controls.brake) || bad("a number from 0 to 1");
    }
    if (name == "steer") {
        return readNumber(value, -1, 1, controls.steer) || bad("a number from -1 to 1");
    }
    bool* flag = name == "nitro" ? &controls.nitro : name == "reset" ? &controls.reset : nullptr;
    if (flag == nullptr) {
        problem = "field \"" + name + "\": not a control (throttle, brake, steer, nitro, reset)";
        return false;
    }
    if (!value.is_boolean()) {
        return bad("true or false");
    }
    *flag = value.get<bool>();
    return true;
}

}  // namespace

std::optional<DriveControls> parseDriveControls(const std::string& line, std::string& problem) {
    // The false turns parse exceptions off: text that is not JSON comes back as a discarded value.
    const json object = json::parse(line, nullptr, false);
    if (object.is_discarded() || !object.is_object()) {
        problem = "not a JSON object of controls";
        return std::nullopt;
    }
    DriveControls controls;
    for (const auto& [name, value] : object.items()) {
        if (!readField(name, value, controls, problem)) {
            return std::nullopt;
        }
    }
    return controls;
}

}  // namespace cs
