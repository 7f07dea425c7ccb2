/*
 * Adds a type name, a content description and a text setter to Label, from which it inherits the
 * text.
 */
#pragma once
#include "platform/content/type_builder.hpp"
#include "platform/ui/label.hpp"

namespace engine {

// A plain text label.
class Text final : public ComponentOf<Text, Label> {
public:
    static void describe(TypeBuilder<Text>& t);
    const char* typeName() const override { return "Text"; }

    void setText(const std::string& value) { text = value; }
};

}  // namespace engine
