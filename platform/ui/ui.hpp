#pragma once
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/app/live_list.hpp"
#include "platform/math.hpp"
#include "platform/ref.hpp"
#include "platform/ui/glyph_metrics.hpp"
#include "platform/ui/pointer_router.hpp"
#include "platform/ui/rect.hpp"

namespace engine {

class App;
class Canvas;
class Object;

// The edge of the screen a cover (a banner ad) sits along.
enum class ScreenEdge { Top, Bottom };

// How much of the screen's edges are taken (by the shown covers, or by the device), in pixels.
struct ScreenInsets {
    float top = 0;
    float bottom = 0;
    float left = 0;
    float right = 0;
    friend bool operator==(const ScreenInsets&, const ScreenInsets&) = default;
};

struct WidgetPlace {
    Rect rect;                 // screen pixels
    float scale = 1;           // canvas units to pixels
    Canvas* canvas = nullptr;  // the root canvas, null outside any canvas
};

// The widgets' side of the world: the live canvases, where each widget sits on the screen,
// which widget is under a point, the pointer router and the glyph metrics text layout uses.
class Ui {
public:
    explicit Ui(const App& app);
    Ui(const Ui&) = delete;
    Ui& operator=(const Ui&) = delete;

    PointerRouter& pointer() { return router_; }

    // The object's rectangle, laid out from its root canvas (the whole screen) down. An object
    // outside any canvas gets the whole screen.
    WidgetPlace placeOf(const Object& widget) const;
    // The topmost raycast target under the point: canvases by sort order (the later enabled
    // first among equals), then later siblings before earlier ones and children before their
    // parent. Null when the point is over no widget.
    Object* raycast(Vec2 screen);

    // A widget drawn along an edge of the screen over every canvas (a banner ad). While it is
    // shown, canvases marked safeArea lay out in the rest of the screen, so what the player
    // needs to read or press is not hidden under it.
    void addEdgeCover(Object& widget, ScreenEdge edge);
    // What the shown covers take of the screen; nothing when none is shown.
    ScreenInsets edgeInsets() const;
    // The edges the device keeps for itself (a notch or camera hole beside a phone held
    // sideways, rounded corners, a home bar), as the backend finds them: canvases marked safeArea
    // keep clear of them too, while the scene is drawn over the whole screen.
    void setDeviceInsets(ScreenInsets insets) { device_ = insets; }
    const ScreenInsets& deviceInsets() const { return device_; }
    // The whole screen less the edge insets and the device's.
    Rect safeRect() const;

    const GlyphMetrics& glyphMetrics() const { return *metrics_; }
    // The backend's real font metrics; null goes back to the fixed headless ones.
    void setGlyphMetrics(const GlyphMetrics* metrics) { metrics_ = metrics ? metrics : &fixed_; }

    void addCanvas(Canvas& canvas);
    void removeCanvas(Canvas& canvas);
    std::size_t canvasCount() const { return canvases_.size(); }

private:
    struct EdgeCover {
        Ref<Object> widget;
        ScreenEdge edge = ScreenEdge::Top;
    };

    Rect screenRect() const;
    WidgetPlace placeFrom(const Object& widget, bool clearOfCovers) const;
    Object* hitTest(Object& node, const Rect& parent, float scale, Vec2 point, bool isRoot) const;

    const App& app_;
    LiveList<Canvas> canvases_;
    std::vector<std::pair<Canvas*, std::size_t>> sorted_;  // scratch for raycast
    std::vector<EdgeCover> covers_;
    ScreenInsets device_;
    FixedGlyphMetrics fixed_;
    const GlyphMetrics* metrics_ = &fixed_;
    PointerRouter router_;
};

}  // namespace engine
