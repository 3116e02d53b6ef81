#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace cs {

// The main menu's buttons that open other games' store pages (the links are configuration).
// They are shown only while banners may show (the release-date gate), which is read again each
// second, so a menu left open across the date shows them from then on.
class CrossPromotion : public Behaviour<CrossPromotion> {
  public:
    using Behaviour::Behaviour;
    static constexpr float kCheckSeconds = 1.0f;

    // Adds the button that opens `page`; the scene builds the button.
    void add(GameObject& button, std::string page);
    // Opens the store page of button `index`.
    void Open(std::size_t index);

    void OnEnable() override;
    void Start() override;
    void Update() override;

  private:
    struct Link {
        Ref<GameObject> button;
        std::string page;
    };
    void refresh();

    std::vector<Link> links_;
    float sinceCheck_ = 0;
};

// A link's button label from its configured name: "MoreGames" reads "More Games", "PromoGame2"
// reads "Promo Game 2".
std::string promotionLabel(std::string_view name);

}  // namespace cs
