#pragma once
#include <vector>

#include "platform/component.hpp"
#include "platform/content/authored.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/ref.hpp"
#include "platform/singleton.hpp"
#include "platform/ui/image.hpp"

// The HUD strip that chooses how the vehicle is steered on screen. Button i stands for mobile
// input mode i; the chosen one shows white, the others half grey.
class ControlHandler : public engine::ComponentOf<ControlHandler>,
                       public engine::Singleton<ControlHandler> {
public:
    const char* typeName() const override { return "ControlHandler"; }
    void awake() override { registerInstance(*this); }
    void onEnable() override { SetControl(); }

    engine::Authored<std::vector<engine::Ref<engine::Image>>> ControlBtns;

    // Colours the buttons from the stored mode.
    void SetControl();
    // Drives with mode `control` from now on, stores it and colours the buttons.
    void ChangeControl(int control);

    static void describe(engine::TypeBuilder<ControlHandler>& t);
};
