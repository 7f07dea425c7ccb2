#pragma once
#include <vector>

#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/math.hpp"
#include "platform/ref.hpp"
#include "platform/render/line_renderer.hpp"

// The route line: every frame, the way over the navigation mesh from the player to the HUD's
// active marker, drawn flat at one height. Its line renderer lives on an object of its own
// (normally a child), which is shown and hidden with the line; this component keeps running.
class LineHandler : public engine::ComponentOf<LineHandler> {
public:
    const char* typeName() const override { return "LineHandler"; }

    engine::Ref<engine::LineRenderer> onRoadLineRenderer;
    float onRoadYPosition = 0;  // world height of the line; changed by the control modes
    float onRoadLineWidth = 5.0f;

    // Switches the drawing only; the line goes on following the player.
    void ToggleLineRenderer(bool toggle);

    void awake() override;
    void lateUpdate() override;

    static void describe(engine::TypeBuilder<LineHandler>& t);

private:
    void follow(engine::Vec3 from, engine::Vec3 goal);
    void flatten();

    std::vector<engine::Vec3> Drawpath;  // corners of the last path query; reused every frame
    std::vector<engine::Vec3> wayPoint;  // the corners last drawn
};
