/*
 * Turns image assets into mipmapped GL textures and computes the noise textures on the CPU.
 * createBuiltIns() has to run before get(), since the white texture it makes stands in for a null
 * Texture and for a file that cannot be read. get() looks a texture up by the address of its
 * Texture and calls load() on a miss; load() decodes the file and hands the pixels to upload(),
 * which builds the mip chain with halve(). A GL context must be current, for the destructor too.
 */
#include "platform/desktop/texture_cache.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/log.hpp"
#include "platform/render/texture.hpp"

#include <stb_image.h>

namespace engine {
namespace {

// Value noise on a lattice that wraps at `period` cells, so the texture tiles.
float latticeNoise(float x, float y, int period, std::uint32_t salt) {
    // The double modulo brings negative cells into range as well: with period 4, cell 4 hashes as
    // 0 and cell -1 as 3, so opposite edges meet without a seam.
    auto hash = [&](int ix, int iy) {
        std::uint32_t h = static_cast<std::uint32_t>((ix % period + period) % period) * 73856093u ^
                          static_cast<std::uint32_t>((iy % period + period) % period) * 19349663u ^
                          salt * 83492791u;
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        h ^= h >> 15;
        return static_cast<float>(h & 0xffffu) / 65535.0f;
    };
    const int ix = static_cast<int>(std::floor(x));
    const int iy = static_cast<int>(std::floor(y));
    float fx = x - static_cast<float>(ix);
    float fy = y - static_cast<float>(iy);
    // Smoothstep: the slope is zero at the lattice points, so no creases show between cells. A
    // fraction of 0.25 becomes 0.15625.
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    const float top = hash(ix, iy) + (hash(ix + 1, iy) - hash(ix, iy)) * fx;
    const float bottom = hash(ix, iy + 1) + (hash(ix + 1, iy + 1) - hash(ix, iy + 1)) * fx;
    return top + (bottom - top) * fy;
}

// Sums octaves of doubling cell count and halving strength. The period passed on equals the cell
// count, so the sum still tiles over u and v from 0 to 1. Dividing by the summed strengths
// (0.96875 for five octaves) keeps it in 0..1; octaves must be at least 1.
float fbm(float u, float v, int baseCells, int octaves, std::uint32_t salt) {
    float sum = 0, amplitude = 0.5f, norm = 0;
    int cells = baseCells;
    for (int o = 0; o < octaves; ++o) {
        sum += latticeNoise(u * static_cast<float>(cells), v * static_cast<float>(cells), cells,
                            salt + static_cast<std::uint32_t>(o)) *
               amplitude;
        norm += amplitude;
        amplitude *= 0.5f;
        cells *= 2;
    }
    return sum / norm;
}

// Made once at start-up: the sky and the ground read it instead of computing noise per pixel,
// which software GL could not afford at full screen.
GLuint makeNoise() {
    constexpr int kSize = 256;
    std::vector<unsigned char> pixels(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float u = static_cast<float>(x) / kSize;
            const float v = static_cast<float>(y) / kSize;
            auto* p = &pixels[static_cast<std::size_t>((y * kSize + x) * 4)];
            // Five octaves from 4 cells end at 64 cells, which is 4 pixels per cell at this size.
            p[0] = p[1] = p[2] = static_cast<unsigned char>(fbm(u, v, 4, 5, 1) * 255.0f);
            p[3] = 255;
        }
    return TextureCache::upload(pixels.data(), kSize, kSize, true);
}

// Four equal channels although one is read: software GL has a fast way of filtering four 8-bit
// channels that a single one does not get.
GLuint makeGrain() {
    constexpr int kSize = 64;
    std::vector<unsigned char> pixels(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const auto value = static_cast<unsigned char>(
                fbm(static_cast<float>(x) / kSize, static_cast<float>(y) / kSize, 8, 2, 11) *
                255.0f);
            auto* p = &pixels[static_cast<std::size_t>((y * kSize + x) * 4)];
            p[0] = p[1] = p[2] = p[3] = value;
        }
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    // There is just level 0 here, and the default minifying filter expects mip levels: without
    // this line the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return id;
}

}  // namespace

TextureCache::~TextureCache() {
    // Failed loads are stored as white_, possibly under several keys, so it is skipped here and
    // deleted once below.
    for (auto& [texture, id] : textures_)
        if (id != white_)
            glDeleteTextures(1, &id);
    glDeleteTextures(1, &white_);
    glDeleteTextures(1, &noise_);
    glDeleteTextures(1, &grain_);
}

namespace {

// The next smaller mip level: each texel the average of (up to) four of the level above.
std::vector<unsigned char> halve(const std::vector<unsigned char>& level, int width, int height,
                                 int& outWidth, int& outHeight) {
    // A side that has reached 1 stays there while the other goes on shrinking: 8x1 becomes 4x1.
    outWidth = std::max(1, width / 2);
    outHeight = std::max(1, height / 2);
    std::vector<unsigned char> smaller(static_cast<std::size_t>(outWidth) * outHeight * 4);
    for (int y = 0; y < outHeight; ++y)
        for (int x = 0; x < outWidth; ++x)
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx) {
                        // On a side of length 1 the second sample would lie outside the level, so
                        // the same texel is read twice.
                        const int sx = std::min(x * 2 + dx, width - 1);
                        const int sy = std::min(y * 2 + dy, height - 1);
                        sum += level[static_cast<std::size_t>((sy * width + sx) * 4 + c)];
                    }
                // Adding 2 rounds to nearest: a sum of 6 gives 2, and the largest, 1020, gives
                // 255.
                smaller[static_cast<std::size_t>((y * outWidth + x) * 4 + c)] =
                    static_cast<unsigned char>((sum + 2) / 4);
            }
    return smaller;
}

}  // namespace

// Mip levels are made here rather than by glGenerateMipmap: software GL compiles a blit
// program for that on first use, which costs a third of a second at start-up.
GLuint TextureCache::upload(const unsigned char* rgba, int width, int height, bool repeat) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    std::vector<unsigned char> level(rgba, rgba + static_cast<std::size_t>(width) * height * 4);
    int w = width, h = height, mip = 0;
    // Runs down to 1x1, because the mipmap filter set below needs the full chain: 8x2 is followed
    // by 4x1, 2x1 and 1x1.
    while (w > 1 || h > 1) {
        int nextW = 0, nextH = 0;
        level = halve(level, w, h, nextW, nextH);
        w = nextW;
        h = nextH;
        glTexImage2D(GL_TEXTURE_2D, ++mip, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return id;
}

void TextureCache::createBuiltIns() {
    const unsigned char white[4] = {255, 255, 255, 255};
    white_ = upload(white, 1, 1, true);
    noise_ = makeNoise();
    grain_ = makeGrain();
}

GLuint TextureCache::get(const Texture* texture) {
    if (!texture)
        return white_;
    auto it = textures_.find(texture);
    if (it != textures_.end())
        return it->second;
    GLuint id = load(*texture);
    // The white fallback is stored too, so an unreadable file is tried and reported once, not on
    // each draw.
    textures_.emplace(texture, id);
    return id;
}

GLuint TextureCache::load(const Texture& texture) {
    const std::string path = contentDir_ + "/" + texture.name();
    int width = 0;
    int height = 0;
    int channels = 0;
    // The last argument asks for four channels whatever the file holds, which is the layout
    // upload() reads.
    unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!pixels) {
        log::error(path + ": cannot read the image (" + stbi_failure_reason() +
                   "); it is drawn plain white");
        return white_;
    }
    GLuint id = upload(pixels, width, height, true);
    stbi_image_free(pixels);
    return id;
}

}  // namespace engine
