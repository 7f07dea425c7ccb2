/*
 * Registers the widget's object and its edge with the world's Ui on awake, and gives content the
 * names Top and Bottom for the edge.
 */
#include "platform/ui/edge_cover.hpp"

#include "platform/content/registry.hpp"
#include "platform/world.hpp"

namespace engine {

void EdgeCover::awake() {
    world().ui().addEdgeCover(object(), edge);
}

void EdgeCover::describe(TypeBuilder<EdgeCover>& t) {
    t.field("edge", &EdgeCover::edge);
}

static const Registration<EdgeCover> registration("EdgeCover");
static const Registration<ScreenEdge> edgeRegistration("ScreenEdge", [](auto& t) {
    t.values({{"Top", ScreenEdge::Top}, {"Bottom", ScreenEdge::Bottom}});
});

}  // namespace engine
