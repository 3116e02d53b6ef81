#include "garage/ColorPickerTester.h"
#include "model/Garage.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/HtmlColor.h"
#include "garage/GarageView.h"
#include "garage/Paint.h"
#include "model/ProgressStore.h"

namespace cs {

void ColorPickerTester::Awake() {
    // A copy of a started tester binds its own handler on its own start.
    boundPicker_ = nullptr;
    binding_ = 0;
}

void ColorPickerTester::Start() {
    picker = pickerOfCarOnShow();
    ColorSectionNumber(0);
    if (!picker) {
        return;
    }
    picker->setValue(startingColor());
    Ref<ColorPickerTester> self(this);
    boundPicker_ = picker;
    binding_ = picker->onValueChanged.add([self](Color color) {
        if (self) {
            self->recolour(color);
        }
    });
}

void ColorPickerTester::OnDestroy() {
    if (boundPicker_) {
        boundPicker_->onValueChanged.remove(binding_);
    }
}

void ColorPickerTester::ColorSectionNumber(int n) {
    if (n < 0 || static_cast<std::size_t>(n) >= colorSections.size()) {
        return;
    }
    const Array2D& section = colorSections[static_cast<std::size_t>(n)];
    currentRenderes = section.pickerRenderer;
    currentMatNumber = section._materialNumbers;
}

void ColorPickerTester::recolour(Color color) {
    const std::size_t n = std::min(currentRenderes.size(), currentMatNumber.size());
    for (std::size_t i = 0; i < n; ++i) {
        tintSlot(currentRenderes[i].get(), currentMatNumber[i], color);
    }
}

// Entry `count` of the garage's list; without one, the picker on this object.
Ref<ColorPicker> ColorPickerTester::pickerOfCarOnShow() const {
    const GarageView& garage = engine().global<GarageView>();
    const int count = garage.carOnShow;
    if (count >= 0 && static_cast<std::size_t>(count) < garage.colorPickerList.size() &&
        garage.colorPickerList[static_cast<std::size_t>(count)]) {
        return garage.colorPickerList[static_cast<std::size_t>(count)];
    }
    return gameObject().GetComponent<ColorPicker>();
}

// The car's stored paint, else the colour the first part of section 0 has now. The stored paint
// comes first so that the picker's start never stores the model's unpainted colour over it,
// whichever of the two starts first.
Color ColorPickerTester::startingColor() const {
    const int car = engine().global<GarageView>().carOnShow;
    if (std::optional<Color> stored = parseHtmlColor(Garage(engine()).paint(car))) {
        return *stored;
    }
    const Material* material = nullptr;
    if (!currentRenderes.empty() && currentRenderes.front() && !currentMatNumber.empty()) {
        material = currentRenderes.front()->materialAt(currentMatNumber.front());
    }
    return material != nullptr ? material->color : picker->value();
}

}  // namespace cs
