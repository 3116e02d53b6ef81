/*
 * Builds the widgets of the free-coin offers and connects them to the FreeCash components. The
 * pop-up is made first and hidden, then every offer receives a reference to it and to its amount
 * text. From then on the components drive the widgets: they refresh their counters and open the
 * pop-up on a payout.
 */
#include "scenes/FreeCoinsWidgets.h"

#include <string>

#include "rewards/FreeCash.h"
#include "scenes/SceneKit.h"

namespace cs {

namespace {

// `watch` is a member pointer because each offer class names its button method differently. The x
// formula gives -510, -170, 170 and 510, so the outer buttons, 310 wide, end at 665 on either
// side.
template <class Offer>
Offer& addOffer(GameObject& panel, int number, const char* button, const char* label,
                void (Offer::*watch)()) {
    // Four across, inside the panel's 1400 width.
    const float x = -510.0f + 340.0f * static_cast<float>(number - 1);
    GameObject& holder = panel.createChild("FreeCash" + std::to_string(number));
    Offer& offer = holder.AddComponent<Offer>();
    addButton(holder, button, label, at(x, -100, 310, 120), [&offer, watch] { (offer.*watch)(); });
    Text& watched =
        addText(holder, "AdsLabel" + std::to_string(number), "Videos watched", at(x, 110, 300, 44));
    watched.color = Color{1.0f, 0.82f, 0.3f, 1.0f};
    // The "0" is a placeholder until the offer's first per-frame check writes the stored count.
    offer.AdsText = &addText(holder, "AdsText" + std::to_string(number), "0", at(x, 50, 200, 60));
    return offer;
}

}  // namespace

void addFreeCoinOffers(GameObject& panel) {
    GameObject& popup = addPanel(panel, "FreeCashPopup", at(0, 0, 700, 400));
    Text& amount = addText(popup, "FreeCashText", "", at(0, 60, 400, 80));
    auto& closer = popup.AddComponent<FreeCashScript>();
    closer.FreeCashPopup = &popup;
    addButton(popup, "CloseFreeCashPopup", "OK", at(0, -120),
              [&closer] { closer.CloseFreeCashPopup(); });
    popup.SetActive(false);

    // Taking the shared base lets one lambda serve all four classes. Since they share one text, a
    // later payout replaces the amount of an earlier one still on show.
    auto wire = [&popup, &amount](FreeCashBase& offer) {
        offer.FreeCashPopup = &popup;
        offer.FreeCashText = &amount;
    };
    wire(addOffer<FreeCash1>(panel, 1, "WatchAdFor2000", "3 videos: 3000",
                             &FreeCash1::WatchAdFor2000));
    wire(addOffer<FreeCash2>(panel, 2, "WatchAdFor5000", "5 videos: 5000",
                             &FreeCash2::WatchAdFor5000));
    wire(addOffer<FreeCash3>(panel, 3, "WatchAdFor15000", "10 videos: 15000",
                             &FreeCash3::WatchAdFor15000));
    wire(addOffer<FreeCash4>(panel, 4, "WatchAdFor50000", "20 videos: 50000",
                             &FreeCash4::WatchAdFor50000));
}

}  // namespace cs
