/*
 * Decodes an image file into a PngPicture as three channels, whatever the file holds.
 */
#include "PngPicture.h"

#include <stb/stb_image.h>

#include <cstdio>

namespace cs::test {

bool loadPng(const char* path, PngPicture& picture) {
    int channels = 0;
    unsigned char* pixels = stbi_load(path, &picture.width, &picture.height, &channels, 3);
    if (pixels == nullptr) {
        std::fprintf(stderr, "%s: not a readable PNG (%s)\n", path, stbi_failure_reason());
        return false;
    }
    // Only the pointer is kept, so the caller's string must outlive the picture.
    picture.path = path;
    picture.pixels.assign(pixels, pixels + static_cast<long>(picture.width) * picture.height * 3);
    stbi_image_free(pixels);
    return true;
}

}  // namespace cs::test
