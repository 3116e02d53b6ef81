#include "ads/StartAppADS.h"

#include "ads/AdManager.h"
#include "engine/Engine.h"
#include "platform/PlatformAccess.h"

namespace cs {

void StartAppListeners::AdDisplayListenerImplementation::adHidden() {
    engine_.log("Ad Hidden");
}
void StartAppListeners::AdDisplayListenerImplementation::adDisplayed() {
    engine_.log("Ad Displayed");
}
void StartAppListeners::AdDisplayListenerImplementation::adClicked() {
    engine_.log("Ad Clicked");
}

void StartAppListeners::AdEventListenerImplementation::onReceiveAd() {
    engine_.log("Ad received");
    network_.showAd(&adDisplayListener);
}

void StartAppListeners::AdEventListenerImplementation::onFailedToReceiveAd(const std::string&) {
    engine_.log("Ad failed to receive");
}

// A completed video pays nothing.
void StartAppListeners::VideoListenerImplementation::onVideoCompleted() {
    engine_.log("Rewarded Video Completed");
}

StartApp* StartAppADS::network() {
    PlatformServices* services = platformServices(engine());
    return services != nullptr ? &services->startApp : nullptr;
}

void StartAppADS::Start() {
    // A later instance is neither registered nor removed; it starts the network all the same.
    if (registered(engine()) == nullptr) {
        adopt(*this);
    }
    StartApp* startApp = network();
    if (startApp == nullptr) {
        return;
    }
    ShowSplash();
    startApp->initialize();
    StartAppKeepAlive& keep = engine().global<StartAppKeepAlive>();
    keep.adEvents.push_back(
        std::make_shared<StartAppListeners::AdEventListenerImplementation>(engine(), *startApp));
    adEventListener = keep.adEvents.back().get();
    keep.videos.push_back(
        std::make_shared<StartAppListeners::VideoListenerImplementation>(engine()));
    videoListener = keep.videos.back().get();
    startApp->registerVideoListener(videoListener);
    startApp->loadAd();
}

void StartAppADS::ShowSplash() {
    if (StartApp* startApp = network()) {
        startApp->showSplash();
    }
}

void StartAppADS::ShowInterstitial() {
    if (StartApp* startApp = network()) {
        startApp->loadAd();
        startApp->showAd();
    }
}

void StartAppADS::ShowOfferwall() {
    if (StartApp* startApp = network(); startApp && adEventListener) {
        startApp->loadAd(StartAppAdMode::Offerwall, adEventListener);
    }
}

void StartAppADS::ShowBanner() {
    if (StartApp* startApp = network()) {
        startApp->addBanner(StartAppBannerType::Standard, StartAppBannerPosition::Bottom);
    }
}

void StartAppADS::HideBanner() {
    if (StartApp* startApp = network()) {
        startApp->removeBanner(StartAppBannerPosition::Bottom);
    }
}

void StartAppBannerPlugin::Start() {
    const DeviceOrientation held = engine().input().deviceOrientation();
    if (held == DeviceOrientation::LandscapeLeft) {
        currentOrientation = "Landscape";
    } else if (held == DeviceOrientation::Portrait) {
        currentOrientation = "Portrait";
    }
}

void StartAppBannerPlugin::Update() {
    if (orientationChanged()) {
        reloadBanners();
    }
}

bool StartAppBannerPlugin::orientationChanged() {
    const std::string_view screen = engine().input().screenOrientationName();
    if (screen == "Landscape" && currentOrientation == "Portrait") {
        currentOrientation = "Landscape";
        return true;
    }
    if (screen == "Portrait" && currentOrientation == "Landscape") {
        currentOrientation = "Portrait";
        return true;
    }
    return false;
}

void StartAppBannerPlugin::reloadBanners() {
    PlatformServices* services = platformServices(engine());
    if (services == nullptr) {
        return;
    }
    StartApp& startApp = services->startApp;
    for (StartAppBannerPosition position :
         {StartAppBannerPosition::Bottom, StartAppBannerPosition::Top}) {
        if (startApp.hasBanner(position)) {
            startApp.removeBanner(position);
            startApp.addBanner(StartAppBannerType::Automatic, position);
        }
    }
}

void Testing::ShowAd1() {
    if (AdManager* ads = AdManager::Instance(engine()))
        ads->ShowBanner();
}
void Testing::ShowAd2() {
    if (AdManager* ads = AdManager::Instance(engine()))
        ads->HideBanner();
}
void Testing::ShowAd3() {
    if (AdManager* ads = AdManager::Instance(engine()))
        ads->ShowSequence(0);
}
void Testing::ShowAd4() {
    if (AdManager* ads = AdManager::Instance(engine()))
        ads->ShowSequence(1);
}

}  // namespace cs
