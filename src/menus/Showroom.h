#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace cs {

// The stage behind the menu: the car on show, a copy of its model that comes in where new cars
// enter and slides from there to where it rests.
class Showroom {
  public:
    explicit Showroom(Engine& engine) : engine_(engine) {}

    // Set in the scene.
    std::vector<Ref<GameObject>> vehicalList;  // the models, by car
    Ref<GameObject> CarParent;                 // where the car on show rests, parented under it
    Ref<GameObject> CarPoint;                  // where a new car enters and how it is turned
    float speed = 6.0f;                        // units a second at which a new car slides in

    Ref<GameObject> instantiatedCar;

    // Replaces the car on show with a copy of car `car`'s model; none for a car without one.
    void spawn(int car);
    // Swipes turn the car on show from now on.
    void aimTurntable();
    // The resting place back at its parent's origin.
    void centre();
    // One frame's slide of the car on show toward its resting place.
    void slideCar();

  private:
    Engine& engine_;
    Vec3 carScale_{1, 1, 1};  // the copy's own scale, kept through its parenting
};

}  // namespace cs
