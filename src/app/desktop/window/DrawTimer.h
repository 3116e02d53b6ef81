#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace cs {

// Times drawn frames, once switched on: from the first draw call to the picture shown (it
// waits for OpenGL to finish, which it otherwise never does). Only the frames marked as
// counted go into the figures. Off, it costs nothing.
class DrawTimer {
  public:
    void switchOn() { on_ = true; }
    bool on() const { return on_; }

    void begin(bool counted);
    // After the picture is shown.
    void end(int width, int height);

    // "bench: RENDERER at WxH, N frames: mean ..., median ..., p95 ..., worst ...", then
    // "bench: race-frame median_ms=X p95_ms=Y width=W height=H quality=Q renderer="..."".
    std::string report(std::string_view quality) const;

  private:
    bool on_ = false;
    bool counted_ = false;
    std::chrono::steady_clock::time_point began_;
    std::vector<double> milliseconds_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace cs
