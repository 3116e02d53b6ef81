#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace cs {

// Times drawn frames, once switched on: from the first draw call to the end of the drawing
// (it waits for OpenGL to finish, which it otherwise never does). Off, it costs nothing.
class DrawTimer {
  public:
    void switchOn() { on_ = true; }
    bool on() const { return on_; }

    void begin();
    void end(int width, int height);

    // "bench: RENDERER at WxH, N frames: mean ..., median ..., p95 ..., worst ...".
    std::string report() const;

  private:
    bool on_ = false;
    std::chrono::steady_clock::time_point began_;
    std::vector<double> milliseconds_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace cs
