#include "platform/desktop/screen_dim.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// What blending `over` on `under` with its alpha leaves on the window.
Vec3 blend(Vec3 under, Color over) {
    return under * (1 - over.a) + Vec3{over.r, over.g, over.b} * over.a;
}

struct Layer {
    Color color;
    bool dim;  // a plain colour over the whole window
};

// The window drawn as it always was: the scene, then each widget and dim blended in order.
Vec3 drawnInOrder(Vec3 scene, const std::vector<Layer>& layers) {
    for (const Layer& layer : layers)
        scene = blend(scene, layer.color);
    return scene;
}

// The same window with the dims taken out: each dim changes the widgets under it and the
// scene, and only the widgets are blended.
Vec3 drawnWithDimsFolded(Vec3 scene, std::vector<Layer> layers) {
    ScreenDim sceneDim;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (!layers[i].dim)
            continue;
        const ScreenDim dim = ScreenDim{}.then(layers[i].color);
        for (std::size_t below = 0; below < i; ++below)
            layers[below].color = dim.apply(layers[below].color);
        sceneDim = sceneDim.then(layers[i].color);
    }
    Vec3 window = sceneDim.apply(scene);
    for (const Layer& layer : layers)
        if (!layer.dim)
            window = blend(window, layer.color);
    return window;
}

// Dims under, between and over widgets, black and coloured, see-through and opaque: taken out
// of the widgets and applied to the scene, they leave the window as blending them did.
TEST(ScreenDim, FoldedDimsLeaveTheWindowAsBlendingThemDid) {
    const Color hud{0.9f, 0.8f, 0.1f, 0.7f};
    const Color card{0.12f, 0.23f, 0.11f, 0.94f};
    const Color text{1, 1, 1, 1};
    const Color blackDim{0, 0, 0, 0.25f};
    const Color greenDim{0.04f, 0.08f, 0.04f, 0.63f};
    const Color opaque{0.2f, 0.3f, 0.4f, 1};
    const std::vector<std::vector<Layer>> cases = {
        {{blackDim, true}},
        {{hud, false}, {blackDim, true}, {card, false}, {text, false}},
        {{hud, false}, {greenDim, true}, {card, false}, {blackDim, true}, {text, false}},
        {{blackDim, true}, {greenDim, true}},
        {{hud, false}, {opaque, true}, {text, false}},
    };
    const Vec3 scenes[] = {{0, 0, 0}, {1, 1, 1}, {0.5f, 0.62f, 0.42f}};
    for (std::size_t c = 0; c < cases.size(); ++c)
        for (const Vec3 scene : scenes) {
            const Vec3 expected = drawnInOrder(scene, cases[c]);
            const Vec3 folded = drawnWithDimsFolded(scene, cases[c]);
            EXPECT_NEAR(folded.x, expected.x, 1e-5f) << "case " << c;
            EXPECT_NEAR(folded.y, expected.y, 1e-5f) << "case " << c;
            EXPECT_NEAR(folded.z, expected.z, 1e-5f) << "case " << c;
        }
}

TEST(ScreenDim, NoDimLeavesColoursAlone) {
    const ScreenDim none;
    EXPECT_TRUE(none.none());
    EXPECT_EQ(none.apply(Vec3{0.3f, 0.6f, 0.9f}), (Vec3{0.3f, 0.6f, 0.9f}));
    EXPECT_FALSE(none.then({0, 0, 0, 0.25f}).none());
}

}  // namespace
}  // namespace engine
