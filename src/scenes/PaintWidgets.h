#pragma once

#include <string>
#include <vector>

#include "engine/ColorPicker.h"
#include "engine/GameObject.h"
#include "garage/Array2D.h"

namespace cs {

// One paintable section of a garage car and the paint button that selects it.
struct PaintSection {
    std::string button;  // the button's object name and label ("Body", "Rims")
    Array2D parts;
};

// Car `carIndex`'s paint picker under `parent`, inactive until the garage shows it:
// - "colorPickerList" + carIndex: the ColorPicker and its ColorPickerTester over `sections`
//   (section 0 selected first);
// - its child "hexInputField": the hex text field with its HexColorField (no alpha);
// - with more than one section, a child button per section, named as the section says, that
//   selects it.
ColorPicker& addPaintPicker(GameObject& parent, int carIndex, std::vector<PaintSection> sections);
// A picker with one section: slot `slot` of each of `renderers`.
ColorPicker& addPaintPicker(GameObject& parent, int carIndex,
                            const std::vector<Ref<MeshRenderer>>& renderers, int slot = 0);

}  // namespace cs
