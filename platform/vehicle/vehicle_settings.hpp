#pragma once
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/singleton.hpp"

namespace engine {

// Where driving input comes from: the desktop's keys, or the phone's on-screen controls.
enum class InputKind { Keyboard = 0, Mobile = 1 };

// Which on-screen control drives a vehicle when the input kind is mobile. The numbers are the
// stored control preference.
enum class MobileInputMode { Buttons = 0, Tilt = 1, SteeringWheel = 2, Joystick = 3 };
inline constexpr int kMobileInputModeCount = 4;

// The range the analogue controls' steering sensitivity is held to.
inline constexpr float kMinSteeringSensitivity = 0.25f;
inline constexpr float kMaxSteeringSensitivity = 2;

// The vehicle package's shared settings: one per scene, found through Instance(). Vehicles in a
// scene without one drive from the keyboard.
class VehicleSettings : public ComponentOf<VehicleSettings>, public Singleton<VehicleSettings> {
public:
    const char* typeName() const override { return "VehicleSettings"; }
    void awake() override { registerInstance(*this); }

    // A stored number outside 0..3 writes an error line and keeps the current mode.
    void setMobileInputMode(int mode);

    InputKind inputKind = InputKind::Keyboard;
    MobileInputMode mobileInputMode = MobileInputMode::Buttons;
    // How strongly tilt, the wheel and the stick steer (see ControlState::sensitivity).
    float steeringSensitivity = 1;

    static void describe(TypeBuilder<VehicleSettings>& t);
};

}  // namespace engine
