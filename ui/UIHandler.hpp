#pragma once
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/object.hpp"
#include "platform/ref.hpp"
#include "platform/singleton.hpp"
#include "platform/ui/text.hpp"

// The gameplay HUD. Its owner fills in the panels, the buttons and the progress displays; here
// are only the labels and panels that level start, completion and failure write.
class UIHandler : public engine::ComponentOf<UIHandler>, public engine::Singleton<UIHandler> {
public:
    const char* typeName() const override { return "UIHandler"; }
    void awake() override { registerInstance(*this); }

    engine::Ref<engine::Object> CompletePanel;
    engine::Ref<engine::Object> FailPanel;
    engine::Ref<engine::Text> CashText;
    engine::Ref<engine::Text> RewardText;

    static void describe(engine::TypeBuilder<UIHandler>& t);
};
