#include "engine/AppServices.h"

#include "engine/Transcript.h"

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
    transcript_.call("app.openURL " + url);
}

}  // namespace cs
