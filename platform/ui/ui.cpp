/*
 * Works out where widgets sit on the screen and which one is under a point. Both go from a root
 * canvas downward, placing each object in its parent's rectangle: placeFrom along one widget's
 * ancestors, hitTest through the whole tree. Edge covers and device insets only shrink the
 * rectangle that canvases marked safeArea start from. A canvas has to be added before raycast can
 * see it, while placeOf finds it through the widget's parents.
 */
#include "platform/ui/ui.hpp"

#include <algorithm>
#include <array>
#include <cassert>

#include "platform/app/app.hpp"
#include "platform/object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_layout.hpp"

namespace engine {
namespace {

// Sizes the fixed array in placeFrom, which therefore needs no allocation.
constexpr std::size_t kMaxDepth = 64;

// A canvas inside another is reached through the outer one's tree, so raycast starts from the
// outermost only.
bool isRootCanvas(const Canvas& canvas) {
    for (const Object* o = canvas.object().parent(); o; o = o->parent())
        if (o->getComponent<Canvas>())
            return false;
    return true;
}

// Looks at every component, since a disabled graphic or one that is no raycast target must not
// hide another on the same object.
bool catchesPointer(const Object& o) {
    for (const auto& c : o.components())
        if (auto* graphic = dynamic_cast<const Graphic*>(c.get()))
            if (graphic->raycastTarget && graphic->isActiveAndEnabled())
                return true;
    return false;
}

// An object without a RectLayout hands its parent's rectangle on to its children unchanged.
Rect placeIn(const Object& o, const Rect& parent, float scale) {
    const RectLayout* layout = o.getComponent<RectLayout>();
    return layout ? layout->place(parent, scale) : parent;
}

}  // namespace

Ui::Ui(const App& app) : app_(app), router_(*this) {}

void Ui::addCanvas(Canvas& canvas) {
    canvases_.add(canvas, canvas.slot_);
}

void Ui::removeCanvas(Canvas& canvas) {
    canvases_.remove(canvas.slot_);
}

Rect Ui::screenRect() const {
    ScreenSize screen = app_.screenSize();
    return {{0, 0}, {static_cast<float>(screen.width), static_cast<float>(screen.height)}};
}

// Adding a widget twice for one edge leaves the insets as they were, since edgeInsets takes the
// furthest reach, not a sum.
void Ui::addEdgeCover(Object& widget, ScreenEdge edge) {
    // Covers that have gone make room first, so the list stays as short as the live ones.
    covers_.erase(std::remove_if(covers_.begin(), covers_.end(),
                                 [](const EdgeCover& c) { return !c.widget; }),
                  covers_.end());
    covers_.push_back({Ref<Object>(widget), edge});
}

ScreenInsets Ui::edgeInsets() const {
    ScreenInsets insets;
    const Rect screen = screenRect();
    for (const EdgeCover& cover : covers_) {
        const Object* widget = cover.widget.get();
        if (!widget || !widget->activeInHierarchy())
            continue;
        // A cover's own place ignores every cover, or two covers could lay each other out.
        const Rect rect = placeFrom(*widget, false).rect;
        // A cover reaches from the screen's edge to its own inner side: on a screen 1920 high, a
        // top cover whose lower side is at 1800 takes 120. One lying wholly off the screen gives a
        // negative figure, which the max drops.
        if (cover.edge == ScreenEdge::Top)
            insets.top = std::max(insets.top, screen.max.y - rect.min.y);
        else
            insets.bottom = std::max(insets.bottom, rect.max.y - screen.min.y);
    }
    return insets;
}

// Both insets are measured from the same edge, so the larger one counts: a cover of 120 over a
// device inset of 40 takes 120, not 160.
Rect Ui::safeRect() const {
    const ScreenInsets insets = edgeInsets();
    Rect rect = screenRect();
    rect.max.y -= std::max(insets.top, device_.top);
    rect.min.y += std::max(insets.bottom, device_.bottom);
    rect.min.x += device_.left;
    rect.max.x -= device_.right;
    return rect;
}

WidgetPlace Ui::placeOf(const Object& widget) const {
    return placeFrom(widget, true);
}

WidgetPlace Ui::placeFrom(const Object& widget, bool clearOfCovers) const {
    WidgetPlace place{screenRect()};
    // The chain from the widget up to its root canvas, then laid out top down.
    std::array<const Object*, kMaxDepth> chain{};
    std::size_t depth = 0;
    std::size_t rootAt = kMaxDepth;
    for (const Object* o = &widget; o; o = o->parent()) {
        assert(depth < kMaxDepth && "widget trees are at most 64 levels deep");
        chain[depth] = o;
        // Each canvas found higher up replaces the one before, so the outermost wins and a nested
        // one is laid out like any other widget.
        if (Canvas* canvas = o->getComponent<Canvas>()) {
            place.canvas = canvas;
            rootAt = depth;
        }
        ++depth;
    }
    if (!place.canvas)
        return place;
    place.scale = place.canvas->scaleFactor();
    if (clearOfCovers && place.canvas->safeArea)
        place.rect = safeRect();
    // Starts just below the root canvas, whose rectangle is already in place. For button, panel,
    // canvas the chain has the canvas at 2, so the panel (1) is placed first and the button (0)
    // inside it. Objects above the canvas play no part.
    for (std::size_t i = rootAt; i-- > 0;)
        place.rect = placeIn(*chain[i], place.rect, place.scale);
    return place;
}

Object* Ui::raycast(Vec2 screen) {
    sorted_.clear();
    // Walks slots rather than live canvases, so a slot may be empty.
    for (std::size_t i = 0; i < canvases_.capacitySpan(); ++i)
        if (Canvas* canvas = canvases_.at(i); canvas && isRootCanvas(*canvas))
            sorted_.emplace_back(canvas, i);
    std::sort(sorted_.begin(), sorted_.end(), [](const auto& a, const auto& b) {
        if (a.first->sortOrder != b.first->sortOrder)
            return a.first->sortOrder > b.first->sortOrder;
        return a.second > b.second;
    });
    for (const auto& [canvas, order] : sorted_) {
        (void)order;
        Object* hit =
            hitTest(canvas->object(), canvas->screenRect(), canvas->scaleFactor(), screen, true);
        if (hit)
            return hit;
    }
    return nullptr;
}

// Children are tried even when the point is outside this node's rectangle, so one that overflows
// its parent can still be hit. An inactive node takes its whole branch out of the search. The
// root's rectangle comes ready from the canvas and must not be placed again.
Object* Ui::hitTest(Object& node, const Rect& parent, float scale, Vec2 point, bool isRoot) const {
    if (!node.activeInHierarchy())
        return nullptr;
    Rect rect = isRoot ? parent : placeIn(node, parent, scale);
    const auto& children = node.children();
    for (std::size_t i = children.size(); i-- > 0;)
        if (Object* hit = hitTest(*children[i], rect, scale, point, false))
            return hit;
    return rect.contains(point) && catchesPointer(node) ? &node : nullptr;
}

}  // namespace engine
