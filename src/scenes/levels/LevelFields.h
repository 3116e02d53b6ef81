#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Rendering.h"
#include "scenes/levels/LevelParser.h"

namespace cs {

// Thrown by Fields at the first problem of a level's text; parseLevel catches it.
struct BadField {
    LevelProblem problem;
};

// One JSON object of a level file, `path` its place in the file ("road.pieces[2]"): its
// values read by name, each checked for its type and range, a problem thrown as a BadField
// naming the field.
class Fields {
  public:
    Fields(const nlohmann::json& object, std::string path);

    [[noreturn]] static void fail(std::string field, std::string why);
    // The field's path: "road.pieces[2].radius".
    std::string field(std::string_view key) const;
    bool has(std::string_view key) const { return object_.contains(key); }
    const nlohmann::json& value(std::string_view key) const;
    Fields object(std::string_view key) const { return {value(key), field(key)}; }

    float number(std::string_view key, float lowest, float highest) const;
    // Left out, it is `fallback`.
    float number(std::string_view key, float lowest, float highest, float fallback) const;
    int whole(std::string_view key, int lowest, int highest) const;
    bool flag(std::string_view key, bool fallback) const;
    std::string text(std::string_view key) const;
    const nlohmann::json& list(std::string_view key) const;
    // [red, green, blue] or [red, green, blue, opacity], each 0 to 1.
    Color colour(std::string_view key) const;
    // Every key must be one of `known`, the fields `what` has.
    void only(const std::vector<std::string_view>& known, std::string_view what) const;

  private:
    const nlohmann::json& object_;
    std::string path_;
};

}  // namespace cs
