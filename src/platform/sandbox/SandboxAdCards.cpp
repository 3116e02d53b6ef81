/*
 * Draws the sandbox's adverts as widgets and turns elapsed time and button presses into advert
 * endings. build creates the widgets hidden and must run before update, which uses the card
 * without a null check. Each update copies the state of the simulated AdMob and of SandboxAdScreen
 * onto the widgets. Endings go the other way, through SandboxAdScreen::finish, which tells the
 * network that showed the advert.
 */
#include "platform/sandbox/SandboxAdCards.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/AdMob.h"
#include "platform/sandbox/SandboxPlatform.h"
#include "platform/sandbox/SandboxWidgets.h"

namespace cs {

namespace {

// Banner sizes in canvas pixels: AdMob's 320 × 50 and 300 × 250 points, scaled up.
WidgetRect bannerRect(const AdPlacementConfig& placement) {
    if (placement.size == "mediumRectangle") {
        // Both sides grow by 1.5: 300 × 1.5 = 450 and 250 × 1.5 = 375. Any position but
        // "bottomLeft" puts this size at the bottom middle.
        const WidgetRect box{{0, 0}, {0, 0}, {450, 375}};
        return placement.position == "bottomLeft" ? WidgetRect{{0, 0}, {245, 207}, box.size}
                                                  : WidgetRect{{0.5f, 0}, {0, 207}, box.size};
    }
    const Vec2 size{820, 100};
    return placement.position == "top" ? WidgetRect{{0.5f, 1}, {0, -52}, size}
                                       : WidgetRect{{0.5f, 0}, {0, 52}, size};
}

std::string withoutBlanks(std::string_view name) {
    std::string text(name);
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

}  // namespace

bool isRewardedAdvert(const std::string& advert) {
    std::string lower = advert;
    // Lower case lets "rewardedVideo" and "rewardedvideo" match alike. The lambda takes an
    // unsigned char because std::tolower is undefined for negative values other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("rewarded") != std::string::npos;
}

void SandboxAdCards::build(GameObject& overlay, SandboxPlatform& platform,
                           const GameConfig& config) {
    buildBanners(overlay, config);
    buildCard(overlay, platform);
}

void SandboxAdCards::buildBanners(GameObject& overlay, const GameConfig& config) {
    // The slot advances only for configured banners, so the arrays fill from the front and unused
    // entries stay null, which update skips. There is room for three configured banners.
    std::size_t slot = 0;
    for (const AdPlacementName& placement : kAdPlacements) {
        const auto it = config.adPlacements.find(std::string(placement.name));
        if (placement.kind != AdPlacementKind::Banner || it == config.adPlacements.end()) {
            continue;
        }
        Image& strip = addSandboxPanel(overlay, withoutBlanks(placement.name),
                                       bannerRect(it->second), sandboxColors::kBanner);
        Text& text = addSandboxText(strip.gameObject(), "BannerText", "Advertisement",
                                    {{0.5f, 0.5f}, {0, 0}, {strip.rect.size.x - 40, 60}}, 34);
        text.color = sandboxColors::kDarkText;
        strip.gameObject().SetActive(false);
        banners_[slot] = &strip.gameObject();
        // The placement's name is kept with its blanks, since bannerShown looks it up in that
        // form; only the widget's name loses them.
        bannerNames_[slot] = std::string(placement.name);
        ++slot;
    }
}

void SandboxAdCards::buildCard(GameObject& overlay, SandboxPlatform& platform) {
    Image& curtain =
        addSandboxPanel(overlay, "AdvertScreen", wholeScreen(), sandboxColors::kCurtain);
    GameObject& screen = curtain.gameObject();
    Image& card =
        addSandboxPanel(screen, "AdvertCard", centredRect(0, 0, 1200, 720), sandboxColors::kAdvert);
    title_ = &addSandboxText(card.gameObject(), "AdvertTitle", "Advertisement",
                             {{0.5f, 0.5f}, {0, 150}, {1000, 120}}, 64);
    countdown_ = &addSandboxText(card.gameObject(), "AdvertCountdown", "",
                                 {{0.5f, 0.5f}, {0, -40}, {1000, 90}}, 44);
    hint_ = &addSandboxText(card.gameObject(), "AdvertHint", "Closing it now skips the reward",
                            {{0.5f, 0.5f}, {0, -120}, {1000, 60}}, 30)
                 .gameObject();
    // The button captures the platform by reference, so the platform must outlive it. A press ends
    // the advert as skipped but leaves the card up; the next update finds no advert and hides it.
    close_ = &addSandboxButton(card.gameObject(), "CloseAdvert", "Close",
                               {{0.5f, 0.5f}, {0, -250}, {320, 110}},
                               [&platform] { platform.screen().finish(AdEnding::Skipped); })
                  .gameObject();
    screen.SetActive(false);
    card_ = &screen;
}

bool SandboxAdCards::advertUp() const {
    // Before build there is no card, and the answer is false.
    return card_ && card_->activeSelf();
}

bool SandboxAdCards::dismiss() {
    // The close button's active state is the only record of whether closing is allowed: an
    // interstitial refuses here until update has activated the button. advertUp comes first, so
    // close_ is not touched before build.
    return advertUp() && close_->activeSelf() && close_->GetComponent<Button>()->click();
}

void SandboxAdCards::startCard(const std::string& advert) {
    rewarded_ = isRewardedAdvert(advert);
    elapsed_ = 0;
    title_->text = rewarded_ ? "Rewarded video" : "Advertisement";
    // The 5 repeats kRewardedLength by hand; change the two together.
    countdown_->text = rewarded_ ? "Reward in 5 s" : advert;
    // A rewarded video can be closed from the start, at the price of its reward. An interstitial's
    // button waits for update.
    close_->SetActive(rewarded_);
    hint_->SetActive(rewarded_);
    card_->SetActive(true);
}

void SandboxAdCards::update(SandboxPlatform& platform, double seconds) {
    const bool byPlayer = platform.control().adsByPlayer;
    for (std::size_t i = 0; i < banners_.size(); ++i) {
        if (banners_[i]) {
            banners_[i]->SetActive(byPlayer && platform.adMob().bannerShown(bannerNames_[i]));
        }
    }
    SandboxAdScreen& screen = platform.screen();
    // The advert may have been ended by the close button or by the script since the last call;
    // either way the card goes down here.
    if (!byPlayer || !screen.hasAdvert()) {
        card_->SetActive(false);
        return;
    }
    // The show count tells a new advert from the current one even when both have the same name.
    // The call that starts a card adds no time to it.
    if (!advertUp() || shownAdvert_ != screen.shows()) {
        shownAdvert_ = screen.shows();
        startCard(screen.advert());
        return;
    }
    elapsed_ += seconds;
    if (!rewarded_) {
        close_->SetActive(elapsed_ >= kCloseAfter);
        return;
    }
    const double left = kRewardedLength - elapsed_;
    // The tolerance absorbs rounding in the summed steps, so fifty steps of 0.1 s end the video
    // even if they add up to slightly less than 5.
    if (left <= 1e-9) {
        // finish runs the network's callback, which may show another advert at once. With the card
        // hidden afterwards, the next update starts that advert afresh.
        screen.finish(AdEnding::Watched);
        card_->SetActive(false);
        return;
    }
    // Rounded up: after 1.5 s, 3.5 s are left and the text says 4. The small subtraction keeps
    // 3.0000000001 from being shown as 4.
    countdown_->text =
        "Reward in " + std::to_string(static_cast<int>(std::ceil(left - 1e-9))) + " s";
}

}  // namespace cs
