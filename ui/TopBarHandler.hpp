#pragma once
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/object.hpp"
#include "platform/ref.hpp"
#include "platform/singleton.hpp"
#include "platform/ui/text.hpp"

// The coin strip shared by every screen. Its owner fills in persistence across scenes,
// messages, the coin count-up and the ad countdown; here is only showing and hiding the box.
class TopBarHandler : public engine::ComponentOf<TopBarHandler>,
                      public engine::Singleton<TopBarHandler> {
public:
    const char* typeName() const override { return "TopBarHandler"; }
    void awake() override { registerInstance(*this); }

    engine::Ref<engine::Object> CoinBox;
    engine::Ref<engine::Text> CoinsText;

    // Shows or hides the coin box; either way it shows the saved coin total.
    void ToggleBar(bool toggle);

    static void describe(engine::TypeBuilder<TopBarHandler>& t);
};
