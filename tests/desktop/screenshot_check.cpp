// Passes when FILE is a PNG the desktop window drew: it reads, and it is not one flat colour
// (a window that showed nothing, or only its clear colour).
#include <stb/stb_image.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: screenshot_check FILE.png\n");
        return 2;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    unsigned char* pixels = stbi_load(argv[1], &width, &height, &channels, 3);
    if (pixels == nullptr) {
        std::fprintf(stderr, "%s: not a readable PNG (%s)\n", argv[1], stbi_failure_reason());
        return 1;
    }
    const auto count = static_cast<long>(width) * height;
    long differing = 0;
    for (long i = 1; i < count; ++i) {
        if (std::memcmp(pixels + i * 3, pixels, 3) != 0) {
            ++differing;
        }
    }
    stbi_image_free(pixels);
    std::printf("%s: %d x %d, %ld pixels unlike the first\n", argv[1], width, height, differing);
    return differing > 0 ? 0 : 1;
}
