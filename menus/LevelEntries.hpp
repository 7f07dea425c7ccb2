#pragma once
#include <string>

#include "platform/component.hpp"
#include "platform/content/template_ref.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/math.hpp"
#include "platform/object.hpp"
#include "platform/ref.hpp"

class LevelSelectHandler;

// Lays out the level selection's entries when the screen loads: one copy of
// `Entry` under `Parent` per position of the play order of the scene
// `OrderScene`, in rows of `Columns`, handed to the LevelSelectHandler on the
// same object as its Levels. Each copy holds a Button and a LevelEntry, and
// children "Num" and "Description" (texts), "Lock" and "Glow".
class LevelEntries : public engine::ComponentOf<LevelEntries> {
public:
    const char* typeName() const override { return "LevelEntries"; }
    void awake() override;

    engine::TemplateRef Entry;
    engine::Ref<engine::Object> Parent;
    std::string OrderScene = "Gameplay";
    int Columns = 5;
    engine::Vec2 Spacing{230, 200};  // between the centres of neighbouring entries

    static void describe(engine::TypeBuilder<LevelEntries>& t);

private:
    void build(LevelSelectHandler& handler, int positions, const std::vector<std::string>& names);
};
