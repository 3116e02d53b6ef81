/*
 * Shows the loading panel picked by Loading_Index, fills its bar frame by frame and clears all of
 * it when the overlay goes. The index is read again from the program values at each step and not
 * kept here, so an index without a panel simply shows none. Adverts follow the same cycle: banners
 * go up on enable and come down on disable.
 */
#include "menus/LoadingScript.h"

#include <algorithm>
#include <optional>

#include "ads/AdCalls.h"
#include "engine/OptionalRefs.h"
#include "menus/LoadingProgress.h"
#include "menus/MenuCommon.h"
#include "model/ProgramValues.h"

namespace cs {

namespace {

constexpr float kFillPerSecond = 0.1f;
constexpr int kPanelIndexes = 4;

// The panel the race asked for, when it is one the overlay has.
std::optional<std::size_t> chosenPanel(Engine& engine, std::size_t count) {
    // With four entries, index 3 is accepted, while 4 or -1 gives no panel.
    const int index = programValues(engine).Loading_Index;
    if (index < 0 || static_cast<std::size_t>(index) >= count) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(index);
}

}  // namespace

std::size_t LoadingScript::panelCount() const {
    // The shortest list sets the limit, so one index is valid in all three lists.
    return std::min({LoadingPanels.size(), slider.size(), ProgressText.size()});
}

void LoadingScript::OnEnable() {
    for (const Ref<GameObject>& panel : LoadingPanels) {
        setActive(panel, false);
    }
    if (auto index = chosenPanel(engine(), LoadingPanels.size())) {
        setActive(LoadingPanels[*index], true);
    }
    showLoadingBanners(engine());
}

void LoadingScript::Update() {
    const auto index = chosenPanel(engine(), std::min(slider.size(), ProgressText.size()));
    if (!index || !slider[*index]) {
        return;
    }
    Image& bar = *slider[*index];
    // At 0.1 per second an empty bar needs ten seconds of frame time to fill.
    growFill(bar, kFillPerSecond, engine().time().deltaTime());
    setText(ProgressText[*index], progressPercent(bar.fillAmount()));
}

void LoadingScript::OnDisable() {
    // Resets every panel, not just the chosen one, because OnEnable() leaves fills and texts as
    // they are.
    for (std::size_t i = 0; i < panelCount(); ++i) {
        setActive(LoadingPanels[i], false);
        setText(ProgressText[i], "");
        if (slider[i]) {
            slider[i]->setFillAmount(0);
        }
    }
    hideBanners();
}

void LoadingScript::hideBanners() {
    const int index = programValues(engine()).Loading_Index;
    if (!adsEnabled(engine()) || index < 0 || index >= kPanelIndexes) {
        return;
    }
    withAds(engine(), [](AdManager& ads) {
        if (ads.ShowAdsForTimeCheck()) {
            ads.HideBanner();
        }
        ads.HideAdmobBannerRectangle();
    });
}

}  // namespace cs
