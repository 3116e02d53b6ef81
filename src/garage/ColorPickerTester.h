#pragma once

#include <vector>

#include "engine/ColorPicker.h"
#include "engine/Component.h"
#include "engine/Rendering.h"
#include "garage/Array2D.h"

namespace cs {

// Ties a garage paint picker to the car's paintable sections: every colour the picker takes
// tints the material slots of the selected section (section 0 from the start; the paint
// buttons choose others).
class ColorPickerTester : public Behaviour<ColorPickerTester> {
  public:
    using Behaviour::Behaviour;

    std::vector<Array2D> colorSections;
    std::vector<Ref<MeshRenderer>> currentRenderes;
    std::vector<int> currentMatNumber;
    Ref<ColorPicker> picker;  // the car on show's picker, taken on start

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Later colours tint section n; the picker keeps its colour.
    void ColorSectionNumber(int n);

  private:
    void recolour(Color color);
    Ref<ColorPicker> pickerOfCarOnShow() const;
    Color startingColor() const;

    Ref<ColorPicker> boundPicker_;
    Event<Color>::Binding binding_ = 0;
};

}  // namespace cs
