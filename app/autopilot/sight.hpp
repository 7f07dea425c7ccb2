#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "app/autopilot/button_words.hpp"
#include "platform/entity.hpp"
#include "platform/math.hpp"
#include "platform/physics/shape.hpp"
#include "platform/ref.hpp"
#include "platform/vehicle/vehicle_settings.hpp"

namespace engine {
class WheeledVehicle;
class Button;
class Collider;
class FollowCamera;
class FreeLookRig;
class HoldButton;
class Label;
class MeshRenderer;
class Object;
class Renderer;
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

// A whole number shown on screen, such as the coins in the coin box or a price tag.
struct SeenNumber {
    engine::Ref<engine::Object> object;  // the label's
    long long value = 0;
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
    engine::Ref<engine::WheeledVehicle> vehicle;
    engine::Ref<engine::Walker> walker;
    engine::Vec3 position;
    float heading = 0;  // degrees about up, 0 along +Z
    // The vehicle's field tool, the zone that works the patches it passes over.
    bool hasTool = false;
    engine::WorldShape tool;
};

// The driving controls of the input mode the player has chosen, as far as they are shown. Many
// are seen and few pressed, so whether a finger reaches one is asked when it is pressed.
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
    // Shown, interactable and uncovered, in scene order; the ones to avoid are only known to be
    // in play (the bot never presses them, so where they are does not matter).
    std::vector<SeenButton> buttons;
    std::vector<SeenWidget> holds;  // hold buttons likewise
    SeenControls controls;
    bool rewardShown = false;         // a "REWARD: " text is on screen: the level is complete
    std::vector<SeenNumber> numbers;  // the whole numbers on screen (coins, prices)
    std::uint64_t progressTexts = 0;  // the percentages on screen, as one number
    Body body;
    std::vector<SeenPatch> patches;  // the patches the tool works on, in scene order
    bool markerShown = false;
    engine::Handle markerId;
    engine::Vec3 marker;

    const SeenButton* firstOf(ButtonKind kind) const;
};

// Whether a press at the widget's centre would reach it: nothing covers it there.
bool reachable(engine::Ui& ui, const SeenWidget& widget);

// The widget as a finger finds it: where it is on screen, if it is shown and nothing covers it
// (not shown() otherwise).
SeenWidget seenOnScreen(engine::Ui& ui, engine::Object& widget);

// The text a player reads on the button (its object's name for an icon).
std::string labelOf(const SeenButton& button);

// Looks at the world the way a player looks at the screen. What there is to look at (the
// widgets, bodies and patches of the loaded scenes, in play or not) is listed by walking the
// scenes when they have changed, and again every few seconds of play when objects came or
// went; each look only asks the listed things whether they are in play and where they are.
// Looking allocates nothing once the lists have grown.
class Eyes {
public:
    // The scenes have changed: everything is listed again at the next look.
    void forget() { surveyed_ = false; }
    void look(engine::World& world, Sight& sight);

private:
    template <class T>
    using Refs = std::vector<engine::Ref<T>>;

    void survey(engine::World& world);
    void file(engine::Object& object);
    std::uint32_t kindOf(const engine::Component& component);
    void readLabels(engine::Ui& ui, Sight& sight) const;
    void seeWidgets(engine::Ui& ui, Sight& sight) const;
    void seeControls(engine::Ui& ui, Sight& sight) const;
    void findBody(Sight& sight) const;
    void seeTool(Sight& sight);
    void seePatches(Sight& sight, double now);

    Refs<engine::Button> buttons_;
    Refs<engine::HoldButton> holds_;
    Refs<engine::VehicleButton> pedals_;
    Refs<engine::SteeringWheel> wheels_;
    Refs<engine::VehicleJoystick> sticks_;
    Refs<engine::WheeledVehicle> vehicles_;
    Refs<engine::Walker> walkers_;
    Refs<engine::FollowCamera> followCameras_;
    Refs<engine::FreeLookRig> lookRigs_;
    Refs<engine::Label> labels_;
    // The first collider of each tagged object, with the renderers that show its look and
    // where it lay when last looked at.
    struct Tagged {
        engine::Ref<engine::Collider> collider;
        engine::Ref<engine::Renderer> renderer;
        engine::Ref<engine::MeshRenderer> meshes;
        engine::WorldShape shape;
        double placedAt = -1e9;
    };
    std::vector<Tagged> tagged_;
    Refs<BatchTriggerHandler> tools_;
    std::vector<const std::string*> toolTags_;
    // What each component class is to the eyes, found once per class.
    std::unordered_map<const std::type_info*, std::uint32_t> kinds_;
    bool surveyed_ = false;
    double surveyedAt_ = 0;
    std::size_t surveyedObjects_ = 0;
};

}  // namespace farm::autopilot
