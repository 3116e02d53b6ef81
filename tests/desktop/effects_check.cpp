// Passes when the nitro's glowing flames show behind the car: the region just behind the car's
// tail holds many pixels brighter than any it holds in the two pictures without the nitro (the
// road, the grass and the red car are all far darker; the HUD is outside the region).
//   effects_check PLAIN.png PLAIN-LATER.png WITH-FLAMES.png
#include "PngPicture.h"

#include <cstdio>
#include <vector>

namespace {

constexpr int kBright = 215;     // of 255, in the brightest channel and on average
constexpr long kFewest = 150;    // bright pixels the flames make at least
constexpr long kMostPlain = 10;  // and the pictures without them at most

using Picture = cs::test::PngPicture;

// The glowing pixels in the middle of the screen's lower part, where the chase camera shows the
// car's tail and the road just behind it (above the speed read-out).
long glowBehindTheCar(const char* path, const Picture& p) {
    const int x0 = p.width * 35 / 100, x1 = p.width * 65 / 100;
    const int y0 = p.height * 55 / 100, y1 = p.height * 76 / 100;
    long count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const unsigned char* c = &p.pixels[(static_cast<long>(y) * p.width + x) * 3];
            const int mean = (c[0] + c[1] + c[2]) / 3;
            count += mean >= kBright - 40 && (c[2] >= kBright || mean >= kBright) ? 1 : 0;
        }
    }
    std::printf("%s: %ld glowing pixels behind the car\n", path, count);
    return count;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: effects_check PLAIN.png PLAIN-LATER.png WITH-FLAMES.png\n");
        return 2;
    }
    Picture plain, later, flames;
    if (!cs::test::loadPng(argv[1], plain) || !cs::test::loadPng(argv[2], later) ||
        !cs::test::loadPng(argv[3], flames)) {
        return 1;
    }
    if (glowBehindTheCar(argv[1], plain) > kMostPlain ||
        glowBehindTheCar(argv[2], later) > kMostPlain) {
        std::fprintf(stderr, "the pictures without the nitro already glow behind the car\n");
        return 1;
    }
    if (glowBehindTheCar(argv[3], flames) < kFewest) {
        std::fprintf(stderr, "%s: no flames drawn behind the car\n", argv[3]);
        return 1;
    }
    return 0;
}
