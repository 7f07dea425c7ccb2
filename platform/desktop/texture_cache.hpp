#pragma once
#include <GLES3/gl3.h>

#include <string>
#include <unordered_map>

namespace engine {

class Texture;

// GL textures for the image assets, uploaded from their files under content/ the first time
// they are drawn, plus the few the renderer makes itself. A file that cannot be read writes one
// error line and draws as plain white.
class TextureCache {
public:
    explicit TextureCache(std::string contentDir) : contentDir_(std::move(contentDir)) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    void createBuiltIns();
    const std::string& contentDir() const { return contentDir_; }
    GLuint get(const Texture* texture);
    GLuint white() const { return white_; }
    // Tileable noise for the clouds.
    GLuint noise() const { return noise_; }
    // Small, smooth tileable noise without mip levels, for the grain on fields and lawns: cheap
    // for software GL to read, and too smooth to flicker.
    GLuint grain() const { return grain_; }

    // Uploads RGBA8 pixels with mipmaps; returns the new texture.
    static GLuint upload(const unsigned char* rgba, int width, int height, bool repeat);

private:
    GLuint load(const Texture& texture);

    std::string contentDir_;
    std::unordered_map<const Texture*, GLuint> textures_;
    GLuint white_ = 0;
    GLuint noise_ = 0;
    GLuint grain_ = 0;
};

}  // namespace engine
