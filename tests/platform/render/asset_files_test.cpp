/*
 * Writes tiny asset files into a temporary folder, loads them by relative name and checks the
 * fields that come out, along with the error text for a file of the wrong kind. A material file
 * refers to a texture by name, so that texture is written first. The last test writes nothing and
 * loads a sound and a mesh from the game's own content folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/anim/animator_controller.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/content/assets.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/texture.hpp"

namespace {

namespace fs = std::filesystem;

// A content folder of its own, removed afterwards.
class AssetFiles : public ::testing::Test {
protected:
    // The test's name is part of the path, so tests of this fixture do not write into each other's
    // folders. It must be declared before assets, which is initialised from it.
    fs::path root =
        fs::temp_directory_path() /
        ("farm_asset_files_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    engine::Assets assets{root};

    AssetFiles() { fs::create_directories(root); }
    ~AssetFiles() override { fs::remove_all(root); }

    // An output stream does not create missing folders, hence the call before it. Binary mode
    // keeps bytes such as the line ends in a PNG signature unchanged, and the temporary stream
    // closes at the end of its statement, so the file is complete before a load.
    void write(const std::string& name, const std::string& bytes) {
        fs::create_directories((root / name).parent_path());
        std::ofstream(root / name, std::ios::binary) << bytes;
    }
};

TEST_F(AssetFiles, APngGivesItsSize) {
    std::string png = "\x89PNG\r\n\x1a\n";
    // The explicit length is needed because the text holds zero bytes, which would otherwise end
    // it at once.
    png += std::string("\0\0\0\x0dIHDR", 8);
    // PNG stores sizes with the high byte first: 00 00 01 00 is 256 and 00 00 00 40 is 64. The
    // file stops after these 24 bytes, so the load has to manage with the header alone.
    png += std::string("\0\0\x01\x00\0\0\0\x40", 8);  // 256 x 64
    write("textures/soil.png", png);
    std::string error;
    const engine::Texture* texture = assets.load<engine::Texture>("textures/soil.png", error);
    ASSERT_NE(texture, nullptr) << error;
    EXPECT_EQ(texture->width, 256);
    EXPECT_EQ(texture->height, 64);

    // The name ends in .png, but the content has another signature: the load must return null and
    // say why.
    write("textures/broken.png", "GIF89a");
    EXPECT_EQ(assets.load<engine::Texture>("textures/broken.png", error), nullptr);
    EXPECT_NE(error.find("not a PNG file"), std::string::npos) << error;
}

TEST_F(AssetFiles, AMaterialFileNamesItsTexturesAndFloats) {
    // Again just signature, header start and sizes, here 1 x 1, with the length given because of
    // the zero bytes.
    write("textures/sky.png",
          std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x01\0\0\0\x01", 24));
    write("materials/sky.material.json", R"({ "properties": {
        "color": [1, 1, 1, 1],
        "textures": [ { "property": "_MainTex", "texture": "textures/sky.png", "offset": [0.5, 0] } ],
        "floats": [ { "property": "_Rotation", "value": 12 } ] } })");
    std::string error;
    const engine::Material* sky =
        assets.load<engine::Material>("materials/sky.material.json", error);
    ASSERT_NE(sky, nullptr) << error;
    // Compares pointers: the material must refer to the very texture the store holds under that
    // name, not a second copy.
    EXPECT_EQ(sky->properties().mainTexture(), assets.find("textures/sky.png"));
    EXPECT_EQ(sky->properties().mainTextureOffset(), (engine::Vec2{0.5f, 0}));
    EXPECT_EQ(sky->properties().getFloat("_Rotation"), 12.0f);
}

TEST_F(AssetFiles, AControllerFileHoldsParametersAndEvents) {
    write("animation/walk.controller.json", R"({
        "parameters": [ { "name": "Hit", "kind": "Int", "defaultValue": 0 } ],
        "length": 1.5, "loop": false,
        "events": [ { "time": 0.7, "function": "TriggerAnimEvent", "intParameter": 2 } ] })");
    std::string error;
    const auto* walk =
        assets.load<engine::AnimatorController>("animation/walk.controller.json", error);
    ASSERT_NE(walk, nullptr) << error;
    ASSERT_EQ(walk->parameters.size(), 1u);
    // The kind is written as text in the file and must arrive as the matching enum value.
    EXPECT_EQ(walk->parameters[0].kind, engine::AnimatorParameterKind::Int);
    EXPECT_FALSE(walk->loop);
    ASSERT_EQ(walk->events.size(), 1u);
    EXPECT_EQ(walk->events[0].function, "TriggerAnimEvent");
    EXPECT_EQ(walk->events[0].intParameter, 2);
}

TEST(ContentAssets, TheGamesSoundsAndMeshesLoad) {
    engine::Assets assets(FARM_CONTENT_DIR);
    std::string error;
    const engine::AudioClip* coin = assets.load<engine::AudioClip>("audio/coin.ogg", error);
    ASSERT_NE(coin, nullptr) << error;
    EXPECT_NEAR(coin->length, 0.28, 1e-3);
    const engine::Mesh* box = assets.load<engine::Mesh>("meshes/box.obj", error);
    ASSERT_NE(box, nullptr) << error;
    EXPECT_EQ(box->primitive, engine::MeshPrimitive::File);
}

}  // namespace
