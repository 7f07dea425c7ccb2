#pragma once
#include <vector>

#include "platform/component.hpp"
#include "platform/content/authored.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/ref.hpp"
#include "platform/ui/button.hpp"

// The selection screens without a touch screen: the device's steering (the arrow keys, A and D,
// or a gamepad's stick where the backend maps one) browses, and its throttle (up, W, the gas
// trigger) presses the first of the confirm buttons on screen: BUY or SELECT. Each push presses
// once, and only a button a finger could press (shown, interactable, not covered).
class SelectionKeys : public engine::ComponentOf<SelectionKeys> {
public:
    const char* typeName() const override { return "SelectionKeys"; }
    // A push still held from the screen before is not this screen's.
    void start() override { readPushes(); }
    void update() override;

    engine::Ref<engine::Button> PrevButton;
    engine::Ref<engine::Button> NextButton;
    engine::Authored<std::vector<engine::Ref<engine::Button>>> ConfirmButtons;

    static void describe(engine::TypeBuilder<SelectionKeys>& t);

private:
    bool pressable(const engine::Button* button) const;
    void press(const engine::Ref<engine::Button>& button) const;
    // Notes what is pushed now; true for each push that began since the last call.
    struct Pushes {
        int steer = 0;
        bool throttle = false;
    };
    Pushes readPushes();

    int steerHeld = 0;  // -1, 0 or 1: the direction pushed last frame
    bool throttleHeld = false;
};
