#pragma once

#include <cstdint>

namespace cs {

// The engine's clocks. Scaled time follows the global time scale; real time does not. In a
// headless run "real" time is the run's own clock: one fixed step per frame.
class Time {
  public:
    explicit Time(double frameStep) : frameStep_(frameStep) {}

    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale > 0.0f ? scale : 0.0f; }

    float deltaTime() const { return static_cast<float>(deltaTime_); }
    float unscaledDeltaTime() const { return static_cast<float>(unscaledDeltaTime_); }
    double time() const { return scaledTime_; }
    double realtimeSinceStartup() const { return realTime_; }
    std::uint64_t frameCount() const { return frameCount_; }
    double frameStep() const { return frameStep_; }

    // Starts the next frame: real time moves on by one step, scaled time by step × scale.
    void beginFrame() {
        unscaledDeltaTime_ = frameStep_;
        deltaTime_ = frameStep_ * timeScale_;
        realTime_ += unscaledDeltaTime_;
        scaledTime_ += deltaTime_;
        ++frameCount_;
    }

  private:
    double frameStep_;
    float timeScale_ = 1.0f;
    double deltaTime_ = 0;
    double unscaledDeltaTime_ = 0;
    double scaledTime_ = 0;
    double realTime_ = 0;
    std::uint64_t frameCount_ = 0;
};

}  // namespace cs
