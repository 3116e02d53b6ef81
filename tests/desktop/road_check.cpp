// Passes when at least PERCENT % of the picture FILE is the dark blue of a road that holds the
// car (a loop's, a wall ride's, a pipe's), as the window draws it lit: seen from inside the pipe
// it fills most of the view, while the sky is a lighter blue and the ground green.
#include <stb/stb_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

bool heldRoad(const unsigned char* p) {
    const int r = p[0], g = p[1], b = p[2];
    return b > r + 25 && b > g + 10 && std::max({r, g, b}) < 140;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: road_check PERCENT FILE\n");
        return 2;
    }
    const double wanted = std::atof(argv[1]);
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(argv[2], &width, &height, &channels, 3);
    if (pixels == nullptr) {
        std::fprintf(stderr, "%s: not a readable PNG (%s)\n", argv[2], stbi_failure_reason());
        return 1;
    }
    const long count = static_cast<long>(width) * height;
    long held = 0;
    for (long i = 0; i < count; ++i) {
        held += heldRoad(pixels + i * 3) ? 1 : 0;
    }
    stbi_image_free(pixels);
    const double percent = count > 0 ? 100.0 * static_cast<double>(held) / count : 0;
    if (percent < wanted) {
        std::fprintf(stderr, "%s: %.1f %% held road, wanted %.1f %%\n", argv[2], percent, wanted);
        return 1;
    }
    return 0;
}
