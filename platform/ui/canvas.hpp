#pragma once
#include "platform/app/live_list.hpp"
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/ref.hpp"
#include "platform/ui/rect.hpp"

namespace engine {

class Camera;

enum class CanvasMode { ScreenSpaceOverlay, ScreenSpaceCamera };

// The root of a tree of widgets covering the screen. Canvases with a higher sort order draw
// over, and take the pointer before, those with a lower one; within a canvas, later siblings
// draw over earlier ones and children over their parent. A camera canvas covers the screen as
// an overlay does (widgets are laid out the same); its camera is what link look-ups and the
// desktop's drawing are given.
class Canvas final : public ComponentOf<Canvas> {
public:
    static void describe(TypeBuilder<Canvas>& t);
    const char* typeName() const override { return "Canvas"; }
    // Canvas units to screen pixels: the scaler's factor, or 1 without a scaler.
    float scaleFactor() const;
    // Where the canvas lays out, in pixels: the whole screen, or with safeArea the part of it
    // that no banner along the top or bottom edge covers.
    Rect screenRect() const;
    // Null for an overlay canvas.
    Camera* eventCamera() const;

    CanvasMode mode = CanvasMode::ScreenSpaceOverlay;
    Ref<Camera> camera;
    int sortOrder = 0;
    bool safeArea = false;

    void onEnable() override;
    void onDisable() override;

private:
    friend class Ui;
    LiveList<Canvas>::Slot slot_;
};

}  // namespace engine
