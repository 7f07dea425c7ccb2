#pragma once
#include <string>
#include <vector>

#include "platform/ui/graphic.hpp"
#include "platform/ui/text_layout.hpp"

namespace engine {

// What Text and RichText share: a string drawn in the widget's rectangle.
class Label : public Graphic {
public:
    std::string text;
    int fontSize = 14;  // canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;

    // The laid-out characters of `shown` in screen pixels, with the glyph metrics of the world.
    void layout(std::u32string_view shown, std::vector<PlacedGlyph>& out) const;

protected:
    template <class Builder>
    static void describeLabel(Builder& t) {
        describeGraphic(t);
        t.field("text", &Label::text)
            .field("fontSize", &Label::fontSize)
            .field("alignment", &Label::alignment)
            .field("wrap", &Label::wrap);
    }
};

}  // namespace engine
