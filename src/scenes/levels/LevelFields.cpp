/*
 * Reads typed, range-checked values out of one JSON object. Each reader goes through value, which
 * insists that the key exists, and then checks the type before converting. Every problem leaves
 * through fail as a BadField carrying the full path of the field, so a caller gets either a usable
 * value or an exception.
 */
#include "scenes/levels/LevelFields.h"

#include <array>
#include <cstdio>

namespace cs {

namespace {

using nlohmann::json;

std::string numberText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

}  // namespace

// Only a reference to the JSON is kept, so the document must outlive this object and those made
// from it by object.
Fields::Fields(const json& object, std::string path) : object_(object), path_(std::move(path)) {
    if (!object_.is_object()) {
        fail(path_, "must be an object");
    }
}

void Fields::fail(std::string field, std::string why) {
    throw BadField{{std::move(field), std::move(why)}};
}

std::string Fields::field(std::string_view key) const {
    // An empty key is shown as a pair of quotes, so the path does not just end in a dot.
    const std::string name = key.empty() ? "\"\"" : std::string(key);
    return path_.empty() ? name : path_ + "." + name;
}

const json& Fields::value(std::string_view key) const {
    const auto it = object_.find(key);
    if (it == object_.end()) {
        fail(field(key), "missing");
    }
    return *it;
}

float Fields::number(std::string_view key, float lowest, float highest) const {
    const json& v = value(key);
    if (!v.is_number()) {
        fail(field(key), "must be a number, not " + v.dump());
    }
    const double n = v.get<double>();
    // Written as a negation so that NaN, which fails every comparison, is refused too. Both limits
    // are allowed, and the test runs on the double before it is narrowed to float.
    if (!(n >= lowest && n <= highest)) {
        fail(field(key), v.dump() + " is out of range (" + numberText(lowest) + " to " +
                             numberText(highest) + ")");
    }
    return static_cast<float>(n);
}

float Fields::number(std::string_view key, float lowest, float highest, float fallback) const {
    // Only a missing key gives the fallback; a null is present and fails as not a number. The
    // fallback itself is not range-checked.
    return has(key) ? number(key, lowest, highest) : fallback;
}

int Fields::whole(std::string_view key, int lowest, int highest) const {
    const json& v = value(key);
    // 3.0 is refused as well, since the JSON library stores it as a floating-point number.
    if (!v.is_number_integer()) {
        fail(field(key), "must be a whole number, not " + v.dump());
    }
    // Compared as long long, because 4294967297 cut down to a 32-bit int first would pass as 1.
    const auto n = v.get<long long>();
    if (n < lowest || n > highest) {
        fail(field(key), v.dump() + " is out of range (" + std::to_string(lowest) + " to " +
                             std::to_string(highest) + ")");
    }
    return static_cast<int>(n);
}

bool Fields::flag(std::string_view key, bool fallback) const {
    if (!has(key)) {
        return fallback;
    }
    const json& v = value(key);
    if (!v.is_boolean()) {
        fail(field(key), "must be true or false, not " + v.dump());
    }
    return v.get<bool>();
}

std::string Fields::text(std::string_view key) const {
    const json& v = value(key);
    if (!v.is_string()) {
        fail(field(key), "must be text, not " + v.dump());
    }
    return v.get<std::string>();
}

const json& Fields::list(std::string_view key) const {
    const json& v = value(key);
    if (!v.is_array()) {
        fail(field(key), "must be a list");
    }
    return v;
}

Color Fields::colour(std::string_view key) const {
    const json& v = value(key);
    if (!v.is_array() || (v.size() != 3 && v.size() != 4)) {
        fail(field(key),
             "must be a list of 3 or 4 numbers from 0 to 1 (red, green, blue, opacity)");
    }
    // With three numbers given, the opacity stays at 1.
    std::array<float, 4> c{0, 0, 0, 1};
    for (std::size_t i = 0; i < v.size(); ++i) {
        // The type test comes first: get<double> on text would throw the library's own exception
        // instead of a BadField.
        if (!v[i].is_number() || !(v[i].get<double>() >= 0 && v[i].get<double>() <= 1)) {
            fail(field(key) + "[" + std::to_string(i) + "]",
                 v[i].dump() + " is not a number from 0 to 1");
        }
        c[i] = static_cast<float>(v[i].get<double>());
    }
    return {c[0], c[1], c[2], c[3]};
}

// Catches misspelt keys. Without it, a wrong name for an optional field would go unnoticed and the
// fallback would be used.
void Fields::only(const std::vector<std::string_view>& known, std::string_view what) const {
    for (const auto& [key, v] : object_.items()) {
        bool isKnown = false;
        for (std::string_view name : known) {
            isKnown = isKnown || name == key;
        }
        if (!isKnown) {
            std::string names;
            for (std::string_view name : known) {
                names += (names.empty() ? "" : ", ") + std::string(name);
            }
            fail(field(key), "not a field of " + std::string(what) + " (" + names + ")");
        }
    }
}

}  // namespace cs
