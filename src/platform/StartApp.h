#pragma once

#include <optional>
#include <string>

namespace cs {

enum class StartAppAdMode { Automatic, FullPage, Offerwall, RewardedVideo, Video };
enum class StartAppBannerType { Automatic, Standard };
enum class StartAppBannerPosition { Bottom, Top };

// The listener interfaces of the StartApp SDK; notifications are delivered on the game thread.
class StartAppAdEventListener {
  public:
    virtual ~StartAppAdEventListener() = default;
    virtual void onReceiveAd() = 0;
    virtual void onFailedToReceiveAd(const std::string& message) = 0;
};

class StartAppAdDisplayListener {
  public:
    virtual ~StartAppAdDisplayListener() = default;
    virtual void adHidden() = 0;
    virtual void adDisplayed() = 0;
    virtual void adClicked() = 0;
};

class StartAppVideoListener {
  public:
    virtual ~StartAppVideoListener() = default;
    virtual void onVideoCompleted() = 0;
};

// Listeners passed in must stay alive as long as the network may notify them: the ad-event
// listener until its load is answered, the display listener until its advert is hidden, the
// video listener until another one (or nullptr) is registered.
class StartApp {
  public:
    virtual ~StartApp() = default;
    virtual void initialize() = 0;
    virtual void showSplash() = 0;
    virtual void registerVideoListener(StartAppVideoListener* listener) = 0;
    virtual void loadAd() = 0;
    virtual void loadAd(StartAppAdMode mode, StartAppAdEventListener* listener) = 0;
    virtual void showAd() = 0;
    virtual void showAd(StartAppAdDisplayListener* listener) = 0;
    // A banner added where one already is replaces it.
    virtual void addBanner(StartAppBannerType type, StartAppBannerPosition position) = 0;
    virtual void removeBanner(StartAppBannerPosition position) = 0;
    virtual bool hasBanner(StartAppBannerPosition position) const = 0;
    virtual std::optional<StartAppBannerType> bannerAt(StartAppBannerPosition position) const = 0;
};

}  // namespace cs
