/*
 * Turns SDL's keyboard into race controls in two ways. Key events go through key and act once on a
 * press or release: nitro, rear view and pause. The axes are instead polled in feed, from the keys
 * held at that moment. nitro_ ties the two ends of a nitro press together, so the release goes to
 * the button that took the press.
 */
#include "app/desktop/KeyboardInput.h"

#include "engine/Engine.h"
#include "platform/VehicleController.h"
#include "race/Cameras.h"

namespace cs {

namespace {

// How far the device tilts for a full turn: the car steers by twice the tilt.
constexpr float kFullTilt = 0.5f;

float heldAxis(const Uint8* keys, SDL_Scancode plus, SDL_Scancode plusToo, SDL_Scancode minus,
               SDL_Scancode minusToo) {
    // Two keys for one direction count once, and opposite directions cancel: right and left
    // together give 0.
    const float up = (keys[plus] != 0 || keys[plusToo] != 0) ? 1.0f : 0.0f;
    const float down = (keys[minus] != 0 || keys[minusToo] != 0) ? 1.0f : 0.0f;
    return up - down;
}

Button* activeButton(Engine& engine, std::string_view name) {
    GameObject* object = engine.scenes().find(name);
    return object != nullptr ? object->GetComponent<Button>() : nullptr;
}

}  // namespace

void KeyboardInput::key(const SDL_KeyboardEvent& event, Engine& engine) {
    // A held key sends repeats, which would otherwise press the pause or nitro button again and
    // again.
    if (event.repeat != 0) {
        return;
    }
    const bool down = event.type == SDL_KEYDOWN;
    switch (event.keysym.sym) {
        case SDLK_SPACE:
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            nitro(down, engine);
            break;
        case SDLK_c:
            rearView(down, engine);
            break;
        case SDLK_ESCAPE:
            if (Button* pause = activeButton(engine, "Paus"); down && pause != nullptr) {
                pause->click();
            }
            break;
        default:
            break;
    }
}

void KeyboardInput::nitro(bool down, Engine& engine) {
    if (down) {
        if (Button* button = activeButton(engine, "NOS");
            button != nullptr && button->pointerDown()) {
            nitro_ = button;
        }
    } else if (Button* held = nitro_.get()) {
        nitro_ = nullptr;
        held->pointerUp();
    }
}

void KeyboardInput::rearView(bool down, Engine& engine) {
    if (BackCameraView* view = BackCameraView::instance(engine)) {
        view->isCamera = down;
    }
}

void KeyboardInput::feed(Engine& engine, bool typing) const {
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    // Typing writes zeros instead of skipping the axes, so a value from an earlier step does not
    // linger.
    const float on = typing ? 0.0f : 1.0f;
    const float vertical =
        on * heldAxis(keys, SDL_SCANCODE_UP, SDL_SCANCODE_W, SDL_SCANCODE_DOWN, SDL_SCANCODE_S);
    const float horizontal =
        on * heldAxis(keys, SDL_SCANCODE_RIGHT, SDL_SCANCODE_D, SDL_SCANCODE_LEFT, SDL_SCANCODE_A);
    Input& input = engine.input();
    input.setAxis("Vertical", vertical);
    input.setAxis("Horizontal", horizontal);
    if (engine.global<VehicleInputSettings>().useAccelerometer) {
        const Vec3 tilt = input.acceleration();
        // Right held gives 1 * 0.5 = 0.5, which doubled is a full turn; y and z keep their values.
        input.setAcceleration({horizontal * kFullTilt, tilt.y, tilt.z});
    }
}

}  // namespace cs
