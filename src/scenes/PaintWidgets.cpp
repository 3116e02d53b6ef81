/*
 * Assembles a car's paint picker: the colour control, a hex field tied to it, and buttons that
 * choose which section of the car is painted. The position of a section in the list is its number
 * everywhere, so the tester and the buttons must be filled in the same order. The single-section
 * overload wraps its renderers in one section and passes it on.
 */
#include "scenes/PaintWidgets.h"

#include <string>
#include <utility>

#include "garage/ColorPickerTester.h"
#include "garage/HexColorField.h"
#include "scenes/SceneKit.h"

namespace cs {

namespace {

// Beside the car, below the upgrade panel; from the centre of the panel the picker lies in.
constexpr float kPickerX = 700.0f;
// With the upgrade frame centred at y 140, this puts the picker at -280 on the canvas. Its top
// edge is then at -130, just under the frame's bottom edge at -90.
constexpr float kPickerY = -420.0f;
constexpr float kPickerSize = 300.0f;
constexpr float kButtonWidth = 200.0f;
// The hex field and section buttons sit on the picker, so their places are from its centre:
// the field under it, the buttons to its left.
constexpr float kFieldY = -kPickerSize / 2 - 50;

void addHexField(GameObject& picker, ColorPicker& control) {
    TextField& field = addTextField(picker, "hexInputField", at(0, kFieldY, 300, 60));
    HexColorField& hex = field.gameObject().AddComponent<HexColorField>();
    hex.ColorPicker = &control;
    hex.displayAlpha = false;
}

void addSectionButtons(GameObject& picker, ColorPickerTester& tester,
                       const std::vector<PaintSection>& sections) {
    // With a single section there is nothing to choose between.
    if (sections.size() < 2) {
        return;
    }
    constexpr float kButtonX = -kPickerSize / 2 - kButtonWidth / 2 - 20;
    // The callback holds a Ref and tests it on each click, so a click does nothing once the Ref is
    // empty.
    Ref<ColorPickerTester> target(&tester);
    for (std::size_t i = 0; i < sections.size(); ++i) {
        // The first button's top edge is level with the picker's: 150 - 35 = 115 for its centre,
        // then 35 and -45 for the next two.
        const float y = kPickerSize / 2 - 35 - 80 * static_cast<float>(i);
        const int n = static_cast<int>(i);
        addButton(picker, sections[i].button, sections[i].button, at(kButtonX, y, kButtonWidth, 70),
                  [target, n] {
                      if (target) {
                          target->ColorSectionNumber(n);
                      }
                  });
    }
}

}  // namespace

ColorPicker& addPaintPicker(GameObject& parent, int carIndex, std::vector<PaintSection> sections) {
    GameObject& picker = parent.createChild("colorPickerList" + std::to_string(carIndex));
    ColorPicker& control = picker.AddComponent<ColorPicker>();
    control.rect = at(kPickerX, kPickerY, kPickerSize, kPickerSize);
    ColorPickerTester& tester = picker.AddComponent<ColorPickerTester>();
    for (const PaintSection& section : sections) {
        tester.colorSections.push_back(section.parts);
    }
    addHexField(picker, control);
    addSectionButtons(picker, tester, sections);
    picker.SetActive(false);
    return control;
}

ColorPicker& addPaintPicker(GameObject& parent, int carIndex,
                            const std::vector<Ref<MeshRenderer>>& renderers, int slot) {
    Array2D parts;
    parts.pickerRenderer = renderers;
    // One slot number per renderer, index for index: two renderers with slot 0 give {0, 0}.
    parts._materialNumbers.assign(renderers.size(), slot);
    return addPaintPicker(parent, carIndex, {PaintSection{"Body", std::move(parts)}});
}

}  // namespace cs
