#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace cs {

class Transcript;

// What the game may ask of the operating system: keep the screen on, quit, open a page.
class AppServices {
  public:
    // Opens a web page in the system's browser; false when it could not.
    using UrlOpener = std::function<bool(const std::string& url)>;

    AppServices(Transcript& transcript, std::filesystem::path dataPath)
        : transcript_(transcript), dataPath_(std::move(dataPath)) {}

    void setKeepScreenOn(bool on);
    bool keepScreenOn() const { return keepScreenOn_; }
    void Quit();
    bool quitRequested() const { return quit_; }
    // Recorded as `app.openURL URL`. With an opener (the window's), an https address is
    // opened and anything else is only logged; without one (headless, tests) nothing opens.
    void OpenURL(const std::string& url);
    void setUrlOpener(UrlOpener opener) { opener_ = std::move(opener); }
    const std::filesystem::path& persistentDataPath() const { return dataPath_; }

  private:
    Transcript& transcript_;
    std::filesystem::path dataPath_;
    bool keepScreenOn_ = false;
    bool quit_ = false;
    UrlOpener opener_;
};

// Whether `url` is an address the browser may be given: https, with something after the scheme.
bool isOpenableUrl(const std::string& url);

}  // namespace cs
