#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Widgets.h"
#include "menus/ClickSound.h"

namespace cs {

// The settings dialog's music and effects volumes and graphics quality step, and the menu's
// click, which plays at the effects volume.
class MenuSettings {
  public:
    explicit MenuSettings(Engine& engine) : engine_(engine) {}

    // Set in the scene.
    Ref<Slider> _musicSlider, _SoundSlider;
    Ref<GameObject> sound;                 // its audio source plays the click
    std::vector<Ref<GameObject>> lowHigh;  // quality step 0, 1, 2; one is shown

    // The stored quality step and volumes, put back at start.
    void QualitySetting();
    void Sounds();

    void quality();   // raises the quality step
    void quality1();  // lowers it
    void MusicSlider();
    void SoundSlider();

    ClickSound click() const { return {sound}; }
    void btnClickSound() const { click().play(); }

  private:
    Engine& engine_;
};

// The quality step a first run starts at: the step of the renderer's first-run level.
int firstRunQualityStep(Engine& engine);
// Puts the stored quality step on the renderer; before one is stored, the first run's.
void applyQualitySetting(Engine& engine);

}  // namespace cs
