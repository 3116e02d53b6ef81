/*
 * Keeps a fixed table of skies and, for a name found in it, replaces the engine's skybox with a
 * new gradient material.
 */
#include "app/host/ScriptSky.h"

#include <array>
#include <memory>
#include <string>

#include "engine/Engine.h"

namespace cs {

namespace {

struct SkyEntry {
    std::string_view name;
    const char* material;
    Color top;
};

constexpr std::array<SkyEntry, 3> kSkies{{
    {"day", "SkyDay", {0.45f, 0.65f, 0.95f, 1}},
    {"dusk", "SkyDusk", {0.85f, 0.5f, 0.35f, 1}},
    {"night", "SkyNight", {0.05f, 0.07f, 0.2f, 1}},
}};

}  // namespace

bool isSkyName(std::string_view name) {
    for (const SkyEntry& sky : kSkies) {
        if (sky.name == name) {
            return true;
        }
    }
    return false;
}

void setSky(Engine& engine, std::string_view name) {
    // A name outside the table matches no entry and leaves the current skybox as it is, so callers
    // can use `isSkyName` to reject it first.
    for (const SkyEntry& sky : kSkies) {
        if (sky.name == name) {
            auto material = std::make_shared<Material>();
            material->name = sky.material;
            material->shader = "Skybox/Gradient";
            material->color = sky.top;
            engine.rendering().skybox = std::move(material);
        }
    }
}

}  // namespace cs
