/*
 * Gives menu tests a running engine with one empty scene, and helpers that make active or inactive
 * objects in it, so that a test adds only the widgets it needs.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Widgets.h"

namespace cs {

// Scene "Main", empty and running.
inline Scene& loadEmptyMain(Engine& engine) {
    engine.scenes().registerScene("Main", [](Scene&) {});
    engine.scenes().LoadScene("Main");
    engine.step();
    return *engine.scenes().activeScene();
}

// The widgets of the menu's parts, made in an empty scene.
class MenuPartsTest : public ::testing::Test {
  protected:
    GameObject& object(const std::string& name, bool active = true) {
        GameObject& made = scene.createObject(name);
        made.SetActive(active);
        return made;
    }
    Text& text(const std::string& name, std::string value = "") {
        Text& made = object(name).AddComponent<Text>();
        made.text = std::move(value);
        return made;
    }
    // The objects are named stem0, stem1 and so on and start inactive, so a test sees one active
    // only after something has shown it.
    std::vector<Ref<GameObject>> objects(const std::string& stem, int count) {
        std::vector<Ref<GameObject>> made;
        for (int i = 0; i < count; ++i) {
            made.emplace_back(&object(stem + std::to_string(i), false));
        }
        return made;
    }

    Engine engine;
    // Initialised after engine, in declaration order, because loadEmptyMain already uses the
    // engine here.
    Scene& scene = loadEmptyMain(engine);
};

}  // namespace cs
