// Passes when every FILE is a PNG the desktop window drew: it reads, it is not one flat colour
// (a window that showed nothing, or only its clear colour), and no two of them are the same
// picture (a screen that never changed between two shots).
#include <stb/stb_image.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

struct Picture {
    const char* path;
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;
};

bool load(const char* path, Picture& picture) {
    int channels = 0;
    unsigned char* pixels = stbi_load(path, &picture.width, &picture.height, &channels, 3);
    if (pixels == nullptr) {
        std::fprintf(stderr, "%s: not a readable PNG (%s)\n", path, stbi_failure_reason());
        return false;
    }
    picture.path = path;
    picture.pixels.assign(pixels, pixels + static_cast<long>(picture.width) * picture.height * 3);
    stbi_image_free(pixels);
    return true;
}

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

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: screenshot_check FILE.png...\n");
        return 2;
    }
    std::vector<Picture> pictures(static_cast<std::size_t>(argc - 1));
    bool good = true;
    for (int i = 1; i < argc; ++i) {
        Picture& picture = pictures[static_cast<std::size_t>(i - 1)];
        good = load(argv[i], picture) && notFlat(picture) && good;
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
