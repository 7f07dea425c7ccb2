#include "activities/Typer.hpp"

#include <cstddef>

#include "levelflow/GameManager.hpp"
#include "platform/authoring_error.hpp"
#include "platform/content/registry.hpp"
#include "platform/object.hpp"
#include "platform/ref.hpp"
#include "platform/ui/label.hpp"

namespace {

struct CodePoint {
    std::size_t bytes;  // length of its UTF-8 sequence in the text
    int units;          // how many 16-bit units it takes: 2 outside the basic plane
};

// Stray bytes of broken UTF-8 count as one unit each, so a bad text still types to the end.
CodePoint codePointAt(const std::string& text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t bytes = 1;
    int units = 1;
    if (lead >= 0xF0 && lead <= 0xF7) {
        bytes = 4;
        units = 2;
    } else if (lead >= 0xE0) {
        bytes = 3;
    } else if (lead >= 0xC0) {
        bytes = 2;
    }
    if (lead >= 0xF8 || at + bytes > text.size())
        return {1, 1};
    for (std::size_t i = 1; i < bytes; ++i)
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80)
            return {1, 1};
    return {bytes, units};
}

engine::Ref<engine::Label> labelOn(engine::Object& object) {
    engine::Label* label = object.getComponent<engine::Label>();
    if (!label)
        throw engine::AuthoringError("Typer on '" + object.name() + "' has no text label");
    return label;
}

}  // namespace

void Typer::TypeText(const std::string& text) {
    startRoutine(WriteText(text));
}

engine::Routine Typer::WriteText(std::string words) {
    engine::Ref<engine::Label> label = labelOn(object());
    label->text.clear();
    std::string typed;
    typed.reserve(words.size());
    for (std::size_t at = 0; at < words.size();) {
        const CodePoint next = codePointAt(words, at);
        // A character outside the basic plane cannot be shown half-typed, so it appears whole
        // at its first unit; its second unit still costs a gap, keeping the line's timing.
        typed.append(words, at, next.bytes);
        at += next.bytes;
        for (int unit = 0; unit < next.units; ++unit) {
            // Several lines may be typing into this label at once; each step writes its own.
            label->text = typed;
            co_await engine::WaitForSeconds{CharacterTimeGap};
        }
    }
    if (GameManager* manager = GameManager::Instance())
        manager->InvokeEvents({*OnTypeComplete});
}

void Typer::stopTyping() {
    stopAllRoutines();
}

void Typer::describe(engine::TypeBuilder<Typer>& t) {
    t.field("CharacterTimeGap", &Typer::CharacterTimeGap);
    t.field("OnTypeComplete", &Typer::OnTypeComplete);
    t.op<&Typer::TypeText>("TypeText");
    t.op<&Typer::stopTyping>("stopTyping");
}

static const engine::Registration<Typer> registration("Typer");
