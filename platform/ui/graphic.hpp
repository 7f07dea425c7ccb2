#pragma once
#include "platform/component.hpp"
#include "platform/math.hpp"

namespace engine {

// A widget that draws something: an image or a text. A graphic that is a raycast target catches
// the pointer over its rectangle, so what lies beneath it does not get the press.
class Graphic : public Component {
public:
    Color color;
    bool raycastTarget = true;

protected:
    template <class Builder>
    static void describeGraphic(Builder& t) {
        t.field("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget);
    }
};

}  // namespace engine
