/*
 * Converts colours between float channels and bytes, channel by channel.
 */
#include "engine/Color32.h"

#include <algorithm>
#include <cmath>

namespace cs {

namespace {

std::uint8_t toByte(float channel) {
    // NaN is caught first because clamp would let it through to the byte cast.
    const float scaled = std::isnan(channel) ? 0.0f : std::clamp(channel, 0.0f, 1.0f) * 255.0f;
    float whole = std::floor(scaled);
    const float rest = scaled - whole;
    // An exact half moves up only from an odd number: 127.5 becomes 128, 126.5 stays 126.
    if (rest > 0.5f || (rest == 0.5f && std::fmod(whole, 2.0f) != 0.0f)) {
        whole += 1.0f;
    }
    return static_cast<std::uint8_t>(whole);
}

float toChannel(std::uint8_t byte) {
    return static_cast<float>(byte) / 255.0f;
}

}  // namespace

Color32 toColor32(Color color) {
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

Color toColor(Color32 color) {
    return {toChannel(color.r), toChannel(color.g), toChannel(color.b), toChannel(color.a)};
}

}  // namespace cs
