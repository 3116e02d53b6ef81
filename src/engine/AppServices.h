#pragma once

#include <filesystem>
#include <string>

namespace cs {

class Transcript;

// What the game may ask of the operating system: keep the screen on, quit, open a page.
class AppServices {
  public:
    AppServices(Transcript& transcript, std::filesystem::path dataPath)
        : transcript_(transcript), dataPath_(std::move(dataPath)) {}

    void setKeepScreenOn(bool on);
    bool keepScreenOn() const { return keepScreenOn_; }
    void Quit();
    bool quitRequested() const { return quit_; }
    void OpenURL(const std::string& url);
    const std::filesystem::path& persistentDataPath() const { return dataPath_; }

  private:
    Transcript& transcript_;
    std::filesystem::path dataPath_;
    bool keepScreenOn_ = false;
    bool quit_ = false;
};

}  // namespace cs
