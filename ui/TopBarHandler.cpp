#include "ui/TopBarHandler.hpp"

#include <string>

#include "core/StaticVariables.hpp"
#include "platform/content/registry.hpp"

void TopBarHandler::ToggleBar(bool toggle) {
    CoinBox->setActive(toggle);
    CoinsText->setText(std::to_string(StaticVariables::TotalCoins()));
}

void TopBarHandler::describe(engine::TypeBuilder<TopBarHandler>& t) {
    t.field("CoinBox", &TopBarHandler::CoinBox);
    t.field("CoinsText", &TopBarHandler::CoinsText);
    t.op<&TopBarHandler::ToggleBar>("ToggleBar");
}

static const engine::Registration<TopBarHandler> registration("TopBarHandler");
