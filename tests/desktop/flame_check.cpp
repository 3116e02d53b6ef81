// Passes when the nitro flame's blue shows in the lower half of the first picture (taken while
// the nitro fires) and not in the second (taken while it does not): the sky is blue too, but
// only ever above the horizon.
#include <stb/stb_image.h>

#include <cstdio>

namespace {

constexpr long kFewestFlamePixels = 300;

bool flameBlue(const unsigned char* p) {
    const int r = p[0], g = p[1], b = p[2];
    return b > 127 && b > r + 63 && b > g + 25;
}

// The flame-blue pixels of the picture's lower half; -1 when it cannot be read.
long flamePixels(const char* path) {
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(path, &width, &height, &channels, 3);
    if (pixels == nullptr) {
        std::fprintf(stderr, "%s: not a readable PNG (%s)\n", path, stbi_failure_reason());
        return -1;
    }
    long count = 0;
    for (long y = height / 2; y < height; ++y) {
        for (long x = 0; x < width; ++x) {
            count += flameBlue(pixels + (y * width + x) * 3) ? 1 : 0;
        }
    }
    stbi_image_free(pixels);
    std::printf("%s: %ld flame-blue pixels below the middle\n", path, count);
    return count;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: flame_check FIRING.png NOT-FIRING.png\n");
        return 2;
    }
    const long firing = flamePixels(argv[1]);
    const long idle = flamePixels(argv[2]);
    if (firing < 0 || idle < 0) {
        return 1;
    }
    if (firing < kFewestFlamePixels) {
        std::fprintf(stderr, "%s: no nitro flame behind the car\n", argv[1]);
        return 1;
    }
    if (idle >= kFewestFlamePixels) {
        std::fprintf(stderr, "%s: a nitro flame while the nitro is off\n", argv[2]);
        return 1;
    }
    return 0;
}
