/*
 * Registers the text label under the name "Text", with a "SetText" operation on top of what
 * describeLabel describes.
 */
#include "platform/ui/text.hpp"

#include "platform/content/registry.hpp"

namespace engine {

void Text::describe(TypeBuilder<Text>& t) {
    describeLabel(t);
    t.op<&Text::setText>("SetText");
}
static const Registration<Text> registration("Text");

}  // namespace engine
