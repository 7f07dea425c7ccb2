/*
 * Carries pictures from the GL framebuffer to PNG files, and from image files to a few statistics.
 * writeFramePng reads the pixels back, turns them upright and hands them to writePng;
 * summariseImage works on a file alone and needs no GL. The frame must be read on the thread where
 * its GL context is current.
 */
#include "platform/desktop/screenshot.hpp"

#include <GLES3/gl3.h>

#include <cmath>
#include <cstring>
#include <set>
#include <vector>

#include "platform/log.hpp"

#include <stb_image.h>
#include <stb_image_write.h>

namespace engine {

bool writeFramePng(const std::string& path, int width, int height) {
    if (width <= 0 || height <= 0) {
        log::error(path + ": no frame has been drawn to write");
        return false;
    }
    const auto rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<unsigned char> pixels(rowBytes * static_cast<std::size_t>(height));
    // Rows must be packed without padding to match rowBytes; an alignment of 8 would pad odd
    // widths and overrun the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL's rows run bottom up, PNG's top down; the alpha channel is made opaque.
    std::vector<unsigned char> flipped(pixels.size());
    for (int y = 0; y < height; ++y)
        std::memcpy(&flipped[static_cast<std::size_t>(height - 1 - y) * rowBytes],
                    &pixels[static_cast<std::size_t>(y) * rowBytes], rowBytes);
    for (std::size_t i = 3; i < flipped.size(); i += 4)
        flipped[i] = 255;
    return writePng(path, width, height, flipped.data());
}

bool writePng(const std::string& path, int width, int height, const unsigned char* rgba) {
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba, width * 4)) {
        log::error(path + ": cannot write the image");
        return false;
    }
    return true;
}

bool summariseImage(const std::string& path, ImageSummary& out) {
    int width = 0, height = 0, channels = 0;
    // Asking for 3 channels makes every pixel three bytes whatever the file holds, which the
    // indexing below relies on. On failure `out` is left untouched.
    unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 3);
    if (!pixels) {
        log::error(path + ": cannot read the image (" + stbi_failure_reason() + ")");
        return false;
    }
    out.width = width;
    out.height = height;
    std::set<unsigned> colours;
    double sum = 0, squares = 0;
    std::size_t count = 0;
    // Samples about 200 points along the shorter side: 1280 x 720 gives a step of 3, so 427 x 240
    // samples. Below 200 the division gives 0, raised to 1 so the loops advance.
    const int step = std::max(1, std::min(width, height) / 200);
    for (int y = 0; y < height; y += step)
        for (int x = 0; x < width; x += step) {
            const unsigned char* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 3];
            // Colours are compared in steps of 8, so dithering noise does not count.
            colours.insert((p[0] >> 3u) << 10u | (p[1] >> 3u) << 5u | (p[2] >> 3u));
            const double luma = 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
            sum += luma;
            squares += luma * luma;
            ++count;
        }
    stbi_image_free(pixels);
    const double mean = count ? sum / static_cast<double>(count) : 0;
    out.distinctColours = static_cast<int>(colours.size());
    // The mean of the squares less the square of the mean. Rounding can take a flat image slightly
    // below zero, hence the clamp before the root.
    out.lumaSpread =
        count ? std::sqrt(std::max(0.0, squares / static_cast<double>(count) - mean * mean)) : 0;
    return true;
}

}  // namespace engine
