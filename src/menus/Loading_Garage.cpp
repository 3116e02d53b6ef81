/*
 * Runs a timed bar with its percentage text: from 0.22 at 0.1 per second it is full after about
 * 7.8 seconds.
 */
#include "menus/Loading_Garage.h"

#include "engine/Engine.h"
#include "engine/OptionalRefs.h"
#include "menus/LoadingProgress.h"

namespace cs {

namespace {
constexpr float kStartFill = 0.22f;
constexpr float kFillPerSecond = 0.1f;
}  // namespace

void Loading_Garage::OnEnable() {
    if (slider) {
        slider->setFillAmount(kStartFill);
    }
}

void Loading_Garage::Update() {
    if (!slider) {
        return;
    }
    growFill(*slider, kFillPerSecond, engine().time().deltaTime());
    setText(ProgressText, progressPercent(slider->fillAmount()));
}

// The text is emptied here and written again by the first Update() after the overlay returns.
void Loading_Garage::OnDisable() {
    setText(ProgressText, "");
    if (slider) {
        slider->setFillAmount(kStartFill);
    }
}

}  // namespace cs
