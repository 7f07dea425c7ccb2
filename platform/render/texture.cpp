/*
 * Registers the texture type with a PNG loader that reads only the image's size from the file
 * header.
 */
#include "platform/render/texture.hpp"

#include <memory>
#include <stdexcept>

#include "platform/app/binary_file.hpp"
#include "platform/content/registry.hpp"

namespace engine {
namespace {

// Width and height from the PNG's IHDR chunk; the pixels are the desktop's business.
std::unique_ptr<Texture> loadPng(const std::filesystem::path& file) {
    std::string bytes = readBinaryFile(file);
    // The size check comes first because the reads below need bytes 16 to 23: width at 16, height
    // at 20, both big-endian, hence at least 24 bytes.
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0 || bytes.compare(12, 4, "IHDR") != 0)
        throw std::runtime_error("not a PNG file (no PNG signature and IHDR chunk)");
    auto texture = std::make_unique<Texture>();
    texture->width = static_cast<int>(readBe32(bytes, 16));
    texture->height = static_cast<int>(readBe32(bytes, 20));
    return texture;
}

}  // namespace

static const Registration<Texture> registration("Texture",
                                                [](auto& t) { t.loader({".png"}, &loadPng); });

}  // namespace engine
