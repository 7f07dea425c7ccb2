#pragma once
#include <string>
#include <vector>

#include "platform/content/type_builder.hpp"
#include "platform/math.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/markup.hpp"

namespace engine {

class Camera;

// A text label whose text may hold links, marked <link="id">visible text</link>. A malformed
// link writes one error line naming the label and the place, and the text is then shown as
// written, without links.
class RichText final : public ComponentOf<RichText, Label> {
public:
    static void describe(TypeBuilder<RichText>& t);
    const char* typeName() const override { return "RichText"; }

    const std::u32string& shownText() const { return markup().shown; }
    const std::vector<TextLink>& links() const { return markup().links; }
    // The index of the link whose characters cover the screen point, or -1. Labels are laid out
    // in screen pixels whatever the canvas draws with, so the camera changes nothing here.
    int linkAt(Vec2 screen, const Camera* camera = nullptr) const;

private:
    const Markup& markup() const;

    mutable Markup markup_;
    mutable std::string parsedFrom_;
    mutable bool parsed_ = false;
};

}  // namespace engine
