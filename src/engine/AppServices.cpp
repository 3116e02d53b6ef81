/*
 * Keeps the game's requests to the system as state and transcript entries, for the host to act on;
 * only opening a page calls out directly, through the opener.
 */
#include "engine/AppServices.h"

#include "engine/Transcript.h"

#include <string_view>

namespace cs {

void AppServices::setKeepScreenOn(bool on) {
    if (on != keepScreenOn_) {
        keepScreenOn_ = on;
        transcript_.call(on ? "app.keepScreenOn" : "app.allowScreenOff");
    }
}

void AppServices::Quit() {
    quit_ = true;
    transcript_.call("app.quit");
}

void AppServices::OpenURL(const std::string& url) {
    // Recorded before any check, so the transcript shows refused addresses too.
    transcript_.call("app.openURL " + url);
    if (!opener_) {
        return;
    }
    if (!isOpenableUrl(url)) {
        transcript_.log("app: not opened, only https addresses are: " + url);
    } else if (!opener_(url)) {
        transcript_.log("app: the browser could not be started for " + url);
    }
}

bool isOpenableUrl(const std::string& url) {
    constexpr std::string_view kScheme = "https://";
    return url.size() > kScheme.size() && url.compare(0, kScheme.size(), kScheme) == 0 &&
           url.find_first_of(" \t\r\n") == std::string::npos;
}

}  // namespace cs
