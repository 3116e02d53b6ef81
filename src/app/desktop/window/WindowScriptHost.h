#pragma once

#include <filesystem>

#include "app/host/ScriptHost.h"

namespace cs {

class DesktopGame;
class Engine;

// A scenario script's frames drawn in the window, its `screenshot` pictures written into one
// folder.
class WindowScriptHost : public ScriptHost {
  public:
    WindowScriptHost(DesktopGame& game, Engine& engine, std::filesystem::path folder)
        : game_(game), engine_(engine), folder_(std::move(folder)) {}

    bool frame() override;
    void beforeInput() override;
    std::optional<std::string> screenshot(const std::string& name) override;

  private:
    DesktopGame& game_;
    Engine& engine_;
    std::filesystem::path folder_;
};

}  // namespace cs
