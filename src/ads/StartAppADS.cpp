/*
 * Drives the StartApp network through the adNetwork lookup, which is made afresh in each operation
 * and may give null, in which case nothing happens. Start must come first for the offer wall: it
 * initializes the network, binds the reports and sets networkStarted_, without which ShowOfferwall
 * returns at once. The offer wall then takes two steps, a load here and a show from the report
 * that it has loaded. The banner plugin works apart from the adapter, checking the screen's
 * orientation on every update and telling the network when it turns. The test panel's buttons go
 * to AdManager instead.
 */
#include "ads/StartAppADS.h"

#include <string>
#include <utility>

#include "ads/AdManager.h"
#include "engine/Engine.h"
#include "platform/ads/AdNetworks.h"
#include "platform/ads/StartAppNetwork.h"

namespace cs {

namespace {

// Whether StartApp's reports are bound to the log yet: once for the run, by the first adapter
// that starts.
struct StartAppReportsLogged {
    bool bound = false;
};

// Logs `line` whenever `event` reports about the offer wall.
template <class... Rest>
void logOfferwall(Engine& engine, Event<const std::string&, Rest...>& event, std::string line) {
    // The handler keeps its own copy of the line, since it runs after this call has returned.
    event.add([&engine, line](const std::string& placement, Rest...) {
        if (placement == kStartAppOfferwall) {
            engine.log(line);
        }
    });
}

void logReports(Engine& engine, AdNetwork& network) {
    // exchange sets the flag and gives back its old value: the first call gets false and binds,
    // later ones get true and leave, so a report is not logged twice. The handlers hold the engine
    // and the network but not the adapter, so they do not depend on the adapter that bound them.
    if (std::exchange(engine.global<StartAppReportsLogged>().bound, true)) {
        return;
    }
    AdNetworkEvents& events = network.events;
    logOfferwall(engine, events.loaded, "Ad received");
    // ShowOfferwall only loads; the wall is shown from here, once it has arrived.
    events.loaded.add([&network](const std::string& placement) {
        if (placement == kStartAppOfferwall) {
            network.show(placement);
        }
    });
    logOfferwall(engine, events.failed, "Ad failed to receive");
    logOfferwall(engine, events.shown, "Ad Displayed");
    logOfferwall(engine, events.closed, "Ad Hidden");
    logOfferwall(engine, events.clicked, "Ad Clicked");
    // A completed video pays nothing.
    events.rewarded.add([&engine](const std::string&) { engine.log("Rewarded Video Completed"); });
}

}  // namespace

AdNetwork* StartAppADS::network() {
    return adNetwork(engine(), kStartAppNetwork);
}

void StartAppADS::Start() {
    // A later instance is neither registered nor removed; it starts the network all the same.
    if (registered(engine()) == nullptr) {
        adopt(*this);
    }
    AdNetwork* startApp = network();
    if (startApp == nullptr) {
        return;
    }
    ShowSplash();
    startApp->initialize();
    logReports(engine(), *startApp);
    networkStarted_ = true;
    startApp->load(kStartAppInterstitial);
}

void StartAppADS::ShowSplash() {
    if (AdNetwork* startApp = network()) {
        startApp->show(kStartAppSplash);
    }
}

void StartAppADS::ShowInterstitial() {
    if (AdNetwork* startApp = network()) {
        startApp->load(kStartAppInterstitial);
        startApp->show(kStartAppInterstitial);
    }
}

void StartAppADS::ShowOfferwall() {
    if (AdNetwork* startApp = network(); startApp && networkStarted_) {
        startApp->load(kStartAppOfferwall);
    }
}

void StartAppADS::ShowBanner() {
    if (AdNetwork* startApp = network()) {
        startApp->load(kStartAppBanner);
    }
}

void StartAppADS::HideBanner() {
    if (AdNetwork* startApp = network()) {
        startApp->hide(kStartAppBanner);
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

// Stores the new name before answering, so one turn gives one reload: going from "Portrait" to
// "Landscape" is true on the first update and false on the next. While the name is still "Unknown"
// neither case matches.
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
    if (AdNetwork* startApp = adNetwork(engine(), kStartAppNetwork)) {
        startApp->screenTurned();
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
