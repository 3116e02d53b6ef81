#include "app/desktop/window/WindowScriptHost.h"

#include "app/desktop/window/DesktopGame.h"
#include "engine/Engine.h"

namespace cs {

bool WindowScriptHost::frame() {
    return game_.scriptStep();
}

void WindowScriptHost::beforeInput() {
    game_.showLatestFrame();
}

std::optional<std::string> WindowScriptHost::screenshot(const std::string& name) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    const std::string path = (folder_ / name).string();
    if (!game_.saveFrame(path)) {
        return "expected to write the screenshot " + path + ", found it cannot be written";
    }
    engine_.log("host: screenshot " + name + " written");
    return std::nullopt;
}

}  // namespace cs
