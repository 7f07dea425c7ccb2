#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/autopilot/button_words.hpp"
#include "platform/entity.hpp"
#include "platform/math.hpp"
#include "platform/physics/shape.hpp"
#include "platform/ref.hpp"
#include "platform/vehicle/vehicle_settings.hpp"

namespace engine {
class ArcadeVehicle;
class Button;
class Collider;
class FollowCamera;
class FreeLookRig;
class HoldButton;
class Label;
class Object;
class SteeringWheel;
class Ui;
class VehicleButton;
class VehicleJoystick;
class Walker;
class World;
}  // namespace engine

class BatchTriggerHandler;

namespace farm::autopilot {

// A widget on screen that a finger pressed at `centre` would reach (nothing covers it there).
struct SeenWidget {
    engine::Ref<engine::Object> object;
    engine::Vec2 centre;
    float radius = 0;  // half the widget's smaller side, in pixels

    bool shown() const { return static_cast<bool>(object); }
};

struct SeenButton {
    SeenWidget widget;
    ButtonKind kind = ButtonKind::Unknown;
};

// What a field patch looks like; working it changes at least one of these.
struct PatchLook {
    bool drawn = false;
    const void* material = nullptr;
    bool ownMaterial = false;
    const void* mesh = nullptr;
    friend bool operator==(const PatchLook&, const PatchLook&) = default;
};

struct SeenPatch {
    engine::Handle id;
    engine::WorldShape shape;
    PatchLook look;
};

enum class BodyKind { None, Vehicle, Walker };

// Whom the player controls: the vehicle or the walker the camera follows.
struct Body {
    BodyKind kind = BodyKind::None;
    engine::Ref<engine::ArcadeVehicle> vehicle;
    engine::Ref<engine::Walker> walker;
    engine::Vec3 position;
    float heading = 0;  // degrees about up, 0 along +Z
    // The vehicle's field tool, the zone that works the patches it passes over.
    bool hasTool = false;
    engine::WorldShape tool;
};

// The driving controls of the input mode the player has chosen, as far as they are shown.
struct SeenControls {
    engine::InputKind kind = engine::InputKind::Keyboard;
    engine::MobileInputMode mode = engine::MobileInputMode::Buttons;
    std::array<SeenWidget, 5> pedals;  // by ButtonRole
    bool pedalsInPlay = false;         // some driving button is active, shown or covered
    SeenWidget wheel;
    bool wheelInPlay = false;
    float wheelAngle = 0;
    float wheelLock = 270;
    SeenWidget stick;
    bool stickInPlay = false;
};

// One look at the screen: the widgets a player could press, the texts that say how the level
// goes, and where the player, the field patches and the goal marker are.
struct Sight {
    std::vector<SeenButton> buttons;  // shown, interactable and uncovered, in scene order
    std::vector<SeenWidget> holds;    // hold buttons likewise
    SeenControls controls;
    bool rewardShown = false;         // a "REWARD: " text is on screen: the level is complete
    std::uint64_t progressTexts = 0;  // the percentages on screen, as one number
    Body body;
    std::vector<SeenPatch> patches;  // the patches the tool works on, in scene order
    bool markerShown = false;
    engine::Handle markerId;
    engine::Vec3 marker;

    const SeenButton* firstOf(ButtonKind kind) const;
};

// The text a player reads on the button (its object's name for an icon).
std::string labelOf(const SeenButton& button);

// Looks at the world the way a player looks at the screen. Keeps its lists between looks, so
// looking allocates nothing once they have grown.
class Eyes {
public:
    void look(engine::World& world, Sight& sight);

private:
    void visit(engine::Object& object, engine::Ui& ui, Sight& sight);
    void readLabel(const engine::Label& label, engine::Ui& ui, Sight& sight) const;
    void seeWidgets(engine::Ui& ui, Sight& sight) const;
    void seeControls(engine::Ui& ui, Sight& sight) const;
    void findBody(Sight& sight) const;
    void seeTool(Sight& sight);
    void seePatches(Sight& sight) const;

    std::vector<engine::Button*> buttons_;
    std::vector<engine::HoldButton*> holds_;
    std::vector<engine::VehicleButton*> pedals_;
    std::vector<engine::SteeringWheel*> wheels_;
    std::vector<engine::VehicleJoystick*> sticks_;
    std::vector<engine::ArcadeVehicle*> vehicles_;
    std::vector<engine::Walker*> walkers_;
    std::vector<engine::FollowCamera*> followCameras_;
    std::vector<engine::FreeLookRig*> lookRigs_;
    std::vector<engine::Collider*> tagged_;
    std::vector<BatchTriggerHandler*> tools_;
    std::vector<const std::string*> toolTags_;
};

}  // namespace farm::autopilot
