#include "app/desktop/render/Screenshot.h"

#include <epoxy/gl.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <vector>

namespace cs {

bool saveScreenshot(const std::string& path, int width, int height) {
    // Red, green and blue: the window has no transparency to keep, and the file is smaller.
    const auto rowBytes = static_cast<std::size_t>(width) * 3;
    std::vector<unsigned char> pixels(rowBytes * static_cast<std::size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL's rows start at the bottom; a PNG's at the top.
    std::vector<unsigned char> flipped(pixels.size());
    for (int row = 0; row < height; ++row) {
        const auto from = static_cast<std::size_t>(height - 1 - row) * rowBytes;
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(from), rowBytes,
                    flipped.begin() +
                        static_cast<std::ptrdiff_t>(static_cast<std::size_t>(row) * rowBytes));
    }
    return stbi_write_png(path.c_str(), width, height, 3, flipped.data(),
                          static_cast<int>(rowBytes)) != 0;
}

}  // namespace cs
