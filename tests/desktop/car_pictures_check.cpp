// Passes when the showroom pictures FILE... show different cars: over the region where the car
// stands (fractions of the picture: left, top, right, bottom), every two pictures differ in at
// least a share of their pixels. The cars are all painted alike, so the shapes must differ.
#include "PngPicture.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kChannelStep = 24;      // a pixel differs when a channel moves by more
constexpr double kLeastShare = 0.01;  // of the region's pixels, for two cars to differ

using Picture = cs::test::PngPicture;

struct Region {
    double left, top, right, bottom;
};

bool differs(const unsigned char* a, const unsigned char* b) {
    for (int c = 0; c < 3; ++c) {
        const int d = static_cast<int>(a[c]) - static_cast<int>(b[c]);
        if (d > kChannelStep || d < -kChannelStep) {
            return true;
        }
    }
    return false;
}

double shareDiffering(const Picture& a, const Picture& b, const Region& region) {
    const int x0 = static_cast<int>(region.left * a.width);
    const int x1 = static_cast<int>(region.right * a.width);
    const int y0 = static_cast<int>(region.top * a.height);
    const int y1 = static_cast<int>(region.bottom * a.height);
    long differing = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const auto at = static_cast<std::size_t>((static_cast<long>(y) * a.width + x) * 3);
            differing += differs(&a.pixels[at], &b.pixels[at]) ? 1 : 0;
        }
    }
    const long all = static_cast<long>(x1 - x0) * (y1 - y0);
    return all > 0 ? static_cast<double>(differing) / static_cast<double>(all) : 0.0;
}

}  // namespace

int main(int argc, char** argv) {
    constexpr int kFirstFile = 5;
    if (argc < kFirstFile + 2) {
        std::fprintf(stderr, "usage: car_pictures_check LEFT TOP RIGHT BOTTOM FILE.png...\n");
        return 2;
    }
    const Region region{std::atof(argv[1]), std::atof(argv[2]), std::atof(argv[3]),
                        std::atof(argv[4])};
    std::vector<Picture> pictures(static_cast<std::size_t>(argc - kFirstFile));
    for (int i = kFirstFile; i < argc; ++i) {
        if (!cs::test::loadPng(argv[i], pictures[static_cast<std::size_t>(i - kFirstFile)])) {
            return 1;
        }
    }
    bool good = true;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        for (std::size_t j = i + 1; j < pictures.size(); ++j) {
            const Picture& a = pictures[i];
            const Picture& b = pictures[j];
            if (a.width != b.width || a.height != b.height) {
                std::fprintf(stderr, "%s and %s differ in size\n", a.path, b.path);
                return 1;
            }
            const double share = shareDiffering(a, b, region);
            if (share < kLeastShare) {
                std::fprintf(stderr, "%s and %s show the same car (%.4f of the region differs)\n",
                             a.path, b.path, share);
                good = false;
            }
        }
    }
    std::printf("%zu cars, every two differ\n", pictures.size());
    return good ? 0 : 1;
}
