/*
 * Collects the milliseconds that counted frames take between begin and end, and turns them into
 * two bench lines. begin decides whether a frame counts; end ignores one that does not.
 */
#include "app/desktop/window/DrawTimer.h"

#include <epoxy/gl.h>

#include <cstdio>

#include "app/desktop/render/GlRendererName.h"
#include "app/host/FrameTimeSummary.h"

namespace cs {

void DrawTimer::begin(bool counted) {
    counted_ = on_ && counted;
    if (counted_) {
        began_ = std::chrono::steady_clock::now();
    }
}

void DrawTimer::end(int width, int height) {
    if (!counted_) {
        return;
    }
    // Waits until OpenGL has carried out the queued commands; otherwise the clock would be read
    // while drawing was still pending.
    glFinish();
    const std::chrono::duration<double, std::milli> took =
        std::chrono::steady_clock::now() - began_;
    milliseconds_.push_back(took.count());
    // The report names the size of the last counted frame only.
    width_ = width;
    height_ = height;
    counted_ = false;
}

std::string DrawTimer::report(std::string_view quality) const {
    const FrameTimeSummary summary = summarizeFrameTimes(milliseconds_);
    const std::string renderer = glRendererName();
    char line[256];
    // A string_view need not end in a null, hence the explicit length for the quality.
    std::snprintf(line, sizeof line,
                  "bench: race-frame median_ms=%.2f p95_ms=%.2f width=%d height=%d quality=%.*s "
                  "renderer=\"%s\"",
                  summary.median, summary.p95, width_, height_, static_cast<int>(quality.size()),
                  quality.data(), renderer.c_str());
    return "bench: " + renderer + " at " + std::to_string(width_) + "x" + std::to_string(height_) +
           ", " + describe(summary) + "\n" + line;
}

}  // namespace cs
