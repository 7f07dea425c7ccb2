#pragma once
#include <string>

namespace engine {

// Reads the frame just drawn (before it is presented) and writes it as a PNG file. False, with
// an error line naming the file, when it cannot be written.
bool writeFramePng(const std::string& path, int width, int height);

// Writes RGBA pixels, rows top down, as a PNG file. False, with an error line, on failure.
bool writePng(const std::string& path, int width, int height, const unsigned char* rgba);

// What a frame looks like, for checks that a window showed something.
struct ImageSummary {
    int width = 0;
    int height = 0;
    int distinctColours = 0;  // counted on a coarse grid, up to a cap
    double lumaSpread = 0;    // standard deviation of brightness, 0..255
};

// False, with an error line naming the file, when it cannot be read as PNG.
bool summariseImage(const std::string& path, ImageSummary& out);

}  // namespace engine
