#include "ui/UIHandler.hpp"

#include "platform/content/registry.hpp"

void UIHandler::describe(engine::TypeBuilder<UIHandler>& t) {
    t.field("CompletePanel", &UIHandler::CompletePanel);
    t.field("FailPanel", &UIHandler::FailPanel);
    t.field("CashText", &UIHandler::CashText);
    t.field("RewardText", &UIHandler::RewardText);
}

static const engine::Registration<UIHandler> registration("UIHandler");
