// Passes when every FILE is a PNG the desktop window drew: it reads, it is not one flat colour
// (a window that showed nothing, or only its clear colour), and no two of them are the same
// picture (a screen that never changed between two shots). `--with RRGGBB` also wants that
// colour in every picture (a ring the window draws in it), `--without RRGGBB` wants it in none.
#include "PngPicture.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using Picture = cs::test::PngPicture;

bool notFlat(const Picture& picture) {
    const auto count = static_cast<long>(picture.width) * picture.height;
    long differing = 0;
    for (long i = 1; i < count; ++i) {
        if (std::memcmp(&picture.pixels[static_cast<std::size_t>(i * 3)], picture.pixels.data(),
                        3) != 0) {
            ++differing;
        }
    }
    std::printf("%s: %d x %d, %ld pixels unlike the first\n", picture.path, picture.width,
                picture.height, differing);
    return differing > 0;
}

// How many pixels are within a few steps of `rgb` in each channel.
long pixelsOfColour(const Picture& picture, unsigned rgb) {
    constexpr int kNear = 6;
    const int wanted[3] = {static_cast<int>(rgb >> 16 & 0xFF), static_cast<int>(rgb >> 8 & 0xFF),
                           static_cast<int>(rgb & 0xFF)};
    long found = 0;
    for (std::size_t i = 0; i + 2 < picture.pixels.size(); i += 3) {
        bool near = true;
        for (std::size_t c = 0; c < 3; ++c) {
            const int d = static_cast<int>(picture.pixels[i + c]) - wanted[c];
            near = near && d <= kNear && d >= -kNear;
        }
        found += near ? 1 : 0;
    }
    return found;
}

struct ColourWanted {
    bool present = false;
    unsigned rgb = 0;
    bool given = false;
};

bool colourHolds(const Picture& picture, const ColourWanted& colour) {
    constexpr long kFewest = 40;  // a ring round a button, not a stray pixel of the world
    if (!colour.given) {
        return true;
    }
    const long found = pixelsOfColour(picture, colour.rgb);
    if ((found >= kFewest) == colour.present) {
        return true;
    }
    std::fprintf(stderr, "%s: %ld pixels of %06X, expected %s\n", picture.path, found, colour.rgb,
                 colour.present ? "some" : "none");
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    int first = 1;
    ColourWanted colour;
    if (argc > 2 &&
        (std::strcmp(argv[1], "--with") == 0 || std::strcmp(argv[1], "--without") == 0)) {
        colour = {std::strcmp(argv[1], "--with") == 0,
                  static_cast<unsigned>(std::strtoul(argv[2], nullptr, 16)), true};
        first = 3;
    }
    if (argc <= first) {
        std::fprintf(stderr, "usage: screenshot_check [--with|--without RRGGBB] FILE.png...\n");
        return 2;
    }
    std::vector<Picture> pictures(static_cast<std::size_t>(argc - first));
    bool good = true;
    for (int i = first; i < argc; ++i) {
        Picture& picture = pictures[static_cast<std::size_t>(i - first)];
        good = cs::test::loadPng(argv[i], picture) && notFlat(picture) &&
               colourHolds(picture, colour) && good;
    }
    for (std::size_t i = 0; good && i < pictures.size(); ++i) {
        for (std::size_t j = i + 1; j < pictures.size(); ++j) {
            if (pictures[i].pixels == pictures[j].pixels) {
                std::fprintf(stderr, "%s and %s are the same picture\n", pictures[i].path,
                             pictures[j].path);
                good = false;
            }
        }
    }
    return good ? 0 : 1;
}
