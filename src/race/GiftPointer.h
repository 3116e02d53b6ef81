#pragma once

#include <array>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Widgets.h"

namespace cs {

// The HUD's pointer to the gift box that is out: an arrow turned toward it from the car's
// heading, and its distance in whole metres below. Both show only while a box is out.
class GiftPointer {
  public:
    // Set in the scene, hidden.
    Ref<Image> arrow;
    Ref<Text> distance;

    // Once a frame: points from `car` to `gift`, or hides when either is missing.
    void follow(const GameObject* car, const GameObject* gift);
    // The box is gone: hides at once, before the next frame's follow.
    void hide() { show(false); }

  private:
    void show(bool shown);
    void showMetres(int metres);

    bool shown_ = false;
    int shownMetres_ = -1;
    std::array<char, 16> digits_{};
};

}  // namespace cs
