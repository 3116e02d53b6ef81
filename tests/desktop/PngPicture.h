#pragma once

#include <vector>

namespace cs::test {

// A PNG read as 8-bit RGB, row after row from the top.
struct PngPicture {
    const char* path = nullptr;
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;
};

// False, with one line on stderr naming the file, when it is no readable PNG.
bool loadPng(const char* path, PngPicture& picture);

}  // namespace cs::test
