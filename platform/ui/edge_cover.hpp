#pragma once
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/ui/ui.hpp"

namespace engine {

// Marks its widget as taking a strip along an edge of the screen (a banner's backdrop) while
// it is active: canvases marked safeArea then lay out in the rest, as they do round the banner
// itself (Ui::addEdgeCover).
class EdgeCover : public ComponentOf<EdgeCover> {
public:
    const char* typeName() const override { return "EdgeCover"; }
    // Once per widget: the screen looks at whether it is active whenever it lays out.
    void awake() override;

    static void describe(TypeBuilder<EdgeCover>& t);

    ScreenEdge edge = ScreenEdge::Top;
};

}  // namespace engine
