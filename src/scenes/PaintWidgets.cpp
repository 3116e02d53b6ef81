#include "scenes/PaintWidgets.h"

#include <string>
#include <utility>

#include "garage/ColorPickerTester.h"
#include "garage/HexColorField.h"
#include "scenes/SceneKit.h"

namespace cs {

namespace {

constexpr float kPickerX = 640.0f;
constexpr float kPickerY = 80.0f;
constexpr float kPickerSize = 420.0f;
constexpr float kButtonWidth = 200.0f;

void addHexField(GameObject& picker, ColorPicker& control) {
    TextField& field = addTextField(picker, "hexInputField", at(kPickerX, -180, 320, 70));
    HexColorField& hex = field.gameObject().AddComponent<HexColorField>();
    hex.ColorPicker = &control;
    hex.displayAlpha = false;
}

void addSectionButtons(GameObject& picker, ColorPickerTester& tester,
                       const std::vector<PaintSection>& sections) {
    if (sections.size() < 2) {
        return;
    }
    const float left = kPickerX - kButtonWidth * static_cast<float>(sections.size() - 1) / 2;
    Ref<ColorPickerTester> target(&tester);
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const float x = left + kButtonWidth * static_cast<float>(i);
        const int n = static_cast<int>(i);
        addButton(picker, sections[i].button, sections[i].button, at(x, -270, 180, 70),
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
    parts._materialNumbers.assign(renderers.size(), slot);
    return addPaintPicker(parent, carIndex, {PaintSection{"Body", std::move(parts)}});
}

}  // namespace cs
