/*
 * Shows or hides the promotion buttons together and opens their pages. add collects the links;
 * refresh asks the advert time check and applies its answer to all of them, on enable, on start
 * and about once a second from Update.
 */
#include "menus/CrossPromotion.h"

#include <cctype>

#include "ads/AdCalls.h"
#include "engine/Engine.h"
#include "engine/OptionalRefs.h"

namespace cs {

void CrossPromotion::add(GameObject& button, std::string page) {
    links_.push_back({&button, std::move(page)});
    button.SetActive(false);
}

void CrossPromotion::Open(std::size_t index) {
    if (index < links_.size()) {
        engine().app().OpenURL(links_[index].page);
    }
}

void CrossPromotion::OnEnable() {
    refresh();
}

void CrossPromotion::Start() {
    refresh();
}

void CrossPromotion::Update() {
    // Unscaled time keeps the check going while the time scale is 0.
    sinceCheck_ += engine().time().unscaledDeltaTime();
    if (sinceCheck_ >= kCheckSeconds) {
        refresh();
    }
}

void CrossPromotion::refresh() {
    sinceCheck_ = 0;
    if (links_.empty()) {
        return;
    }
    const bool shown = adsTimeCheck(engine());
    for (const Link& link : links_) {
        setActive(link.button, shown);
    }
}

std::string promotionLabel(std::string_view name) {
    std::string label;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        const auto before = i > 0 ? static_cast<unsigned char>(name[i - 1]) : ' ';
        // A digit splits off after a letter, but a capital after a digit or another capital does
        // not: "Race3D" reads "Race 3D".
        const bool wordStarts =
            (std::isupper(c) && std::islower(before)) || (std::isdigit(c) && std::isalpha(before));
        if (wordStarts) {
            label += ' ';
        }
        label += name[i];
    }
    return label;
}

}  // namespace cs
