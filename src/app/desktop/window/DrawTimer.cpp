#include "app/desktop/window/DrawTimer.h"

#include <epoxy/gl.h>

#include "app/host/FrameTimeSummary.h"

namespace cs {

namespace {

std::string rendererName() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name != nullptr ? name : "an unnamed renderer";
}

}  // namespace

void DrawTimer::begin() {
    if (on_) {
        began_ = std::chrono::steady_clock::now();
    }
}

void DrawTimer::end(int width, int height) {
    if (!on_) {
        return;
    }
    glFinish();
    const std::chrono::duration<double, std::milli> took =
        std::chrono::steady_clock::now() - began_;
    milliseconds_.push_back(took.count());
    width_ = width;
    height_ = height;
}

std::string DrawTimer::report() const {
    return "bench: " + rendererName() + " at " + std::to_string(width_) + "x" +
           std::to_string(height_) + ", " + describe(summarizeFrameTimes(milliseconds_));
}

}  // namespace cs
