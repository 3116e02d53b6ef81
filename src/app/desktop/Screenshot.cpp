/*
 * Reads the back buffer of the current OpenGL context and writes it as an opaque PNG, returning
 * false when the write fails.
 */
#include "app/desktop/Screenshot.h"

#include <epoxy/gl.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <vector>

namespace cs {

bool saveScreenshot(const std::string& path, int width, int height) {
    const auto rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<unsigned char> pixels(rowBytes * static_cast<std::size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // The frame must be read before the buffers are swapped, which leaves the back buffer's
    // contents undefined.
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL's rows start at the bottom; a PNG's at the top.
    std::vector<unsigned char> flipped(pixels.size());
    for (int row = 0; row < height; ++row) {
        const auto from = static_cast<std::size_t>(height - 1 - row) * rowBytes;
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(from), rowBytes,
                    flipped.begin() +
                        static_cast<std::ptrdiff_t>(static_cast<std::size_t>(row) * rowBytes));
    }
    // Blending can leave a partial alpha in the frame; every fourth byte is set to opaque so the
    // picture itself is not see-through.
    for (std::size_t i = 3; i < flipped.size(); i += 4) {
        flipped[i] = 255;
    }
    return stbi_write_png(path.c_str(), width, height, 4, flipped.data(),
                          static_cast<int>(rowBytes)) != 0;
}

}  // namespace cs
