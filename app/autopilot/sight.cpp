#include "app/autopilot/sight.hpp"

#include <algorithm>

#include "levelflow/BatchTriggerHandler.hpp"
#include "platform/camera/free_look_rig.hpp"
#include "platform/camera/heading.hpp"
#include "platform/character/walker.hpp"
#include "platform/hudnav/hud_marker.hpp"
#include "platform/object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/renderer.hpp"
#include "platform/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/hold_button.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/ui.hpp"
#include "platform/vehicle/arcade_vehicle.hpp"
#include "platform/vehicle/follow_camera.hpp"
#include "platform/vehicle/steering_wheel.hpp"
#include "platform/vehicle/vehicle_button.hpp"
#include "platform/vehicle/vehicle_joystick.hpp"
#include "platform/world.hpp"

namespace farm::autopilot {
namespace {

constexpr std::string_view kRewardPrefix = "REWARD: ";

bool takesPointer(const engine::Object& object) {
    for (const auto& c : object.components())
        if (dynamic_cast<const engine::PointerHandler*>(c.get()) && c->isActiveAndEnabled())
            return true;
    return false;
}

// The widget a press at `point` goes to, found the way the pointer router finds it.
const engine::Object* pressedAt(engine::Ui& ui, engine::Vec2 point) {
    for (const engine::Object* o = ui.raycast(point); o; o = o->parent())
        if (takesPointer(*o))
            return o;
    return nullptr;
}

bool onShownCanvas(const engine::WidgetPlace& place) {
    return place.canvas && place.canvas->isActiveAndEnabled();
}

// The widget as a finger sees it: on screen, and what a press at its centre would reach.
SeenWidget seen(engine::Ui& ui, engine::Object& widget) {
    const engine::WidgetPlace place = ui.placeOf(widget);
    const engine::Rect& rect = place.rect;
    if (!onShownCanvas(place) || rect.width() <= 0 || rect.height() <= 0)
        return {};
    const engine::Vec2 centre = (rect.min + rect.max) * 0.5f;
    if (!place.canvas->screenRect().contains(centre) || pressedAt(ui, centre) != &widget)
        return {};
    return {engine::Ref<engine::Object>(widget), centre,
            0.5f * std::min(rect.width(), rect.height())};
}

// The first text shown on the button or inside it: what the player reads on it.
const std::string* textOn(const engine::Object& widget) {
    for (const auto& c : widget.components())
        if (auto* label = dynamic_cast<const engine::Label*>(c.get()))
            if (label->isActiveAndEnabled() && !label->text.empty())
                return &label->text;
    for (const engine::Object* child : widget.children())
        if (child->activeInHierarchy())
            if (const std::string* text = textOn(*child))
                return text;
    return nullptr;
}

std::uint64_t mix(std::uint64_t hash, std::string_view text) {
    for (char c : text)
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    return (hash ^ 0xff) * 0x100000001b3ull;
}

PatchLook lookOf(const engine::Object& patch) {
    PatchLook look;
    if (const auto* renderer = patch.getComponent<engine::Renderer>()) {
        look.drawn = renderer->isVisible();
        look.material = renderer->sharedMaterial();
        look.ownMaterial = renderer->hasOwnMaterial();
    }
    if (const auto* meshes = patch.getComponent<engine::MeshRenderer>())
        look.mesh = meshes->mesh.get();
    return look;
}

template <class T>
bool add(engine::Component& c, std::vector<T*>& out) {
    if (auto* typed = dynamic_cast<T*>(&c)) {
        out.push_back(typed);
        return true;
    }
    return false;
}

}  // namespace

std::string labelOf(const SeenButton& button) {
    const engine::Object* object = button.widget.object.get();
    if (!object)
        return {};
    const std::string* label = textOn(*object);
    return label ? *label : object->name();
}

const SeenButton* Sight::firstOf(ButtonKind kind) const {
    for (const SeenButton& button : buttons)
        if (button.kind == kind)
            return &button;
    return nullptr;
}

void Eyes::look(engine::World& world, Sight& sight) {
    buttons_.clear();
    holds_.clear();
    pedals_.clear();
    wheels_.clear();
    sticks_.clear();
    vehicles_.clear();
    walkers_.clear();
    followCameras_.clear();
    lookRigs_.clear();
    tagged_.clear();
    sight.rewardShown = false;
    sight.progressTexts = 0xcbf29ce484222325ull;

    engine::Ui& ui = world.ui();
    for (const auto& scene : world.scenes())
        if (scene->isLoaded())
            for (engine::Object* root : scene->roots())
                visit(*root, ui, sight);

    seeWidgets(ui, sight);
    seeControls(ui, sight);
    findBody(sight);
    seeTool(sight);
    seePatches(sight);

    const engine::HudMarker* marker = engine::HudMarker::activeMarker(world);
    sight.markerShown = marker != nullptr;
    sight.markerId = marker ? marker->object().handle() : engine::Handle{};
    sight.marker = marker ? marker->position() : engine::Vec3{};
}

// Only what is in play: an inactive object hides everything under it.
void Eyes::visit(engine::Object& object, engine::Ui& ui, Sight& sight) {
    if (!object.activeInHierarchy())
        return;
    bool tagged = false;  // a patch with two colliders is still one patch
    for (const auto& owned : object.components()) {
        engine::Component& c = *owned;
        if (!c.isActiveAndEnabled())
            continue;
        if (auto* label = dynamic_cast<engine::Label*>(&c)) {
            readLabel(*label, ui, sight);
            continue;
        }
        if (auto* collider = dynamic_cast<engine::Collider*>(&c)) {
            if (!object.tag().empty() && !tagged)
                tagged_.push_back(collider);
            tagged = true;
            continue;
        }
        add(c, buttons_) || add(c, holds_) || add(c, pedals_) || add(c, wheels_) ||
            add(c, sticks_) || add(c, vehicles_) || add(c, walkers_) || add(c, followCameras_) ||
            add(c, lookRigs_);
    }
    for (engine::Object* child : object.children())
        visit(*child, ui, sight);
}

void Eyes::readLabel(const engine::Label& label, engine::Ui& ui, Sight& sight) const {
    const std::string& text = label.text;
    const bool reward = text.compare(0, kRewardPrefix.size(), kRewardPrefix) == 0;
    const bool percent = !text.empty() && text.back() == '%';
    if ((!reward && !percent) || !onShownCanvas(ui.placeOf(label.object())))
        return;
    sight.rewardShown = sight.rewardShown || reward;
    if (percent)
        sight.progressTexts = mix(sight.progressTexts, text);
}

void Eyes::seeWidgets(engine::Ui& ui, Sight& sight) const {
    sight.buttons.clear();
    for (engine::Button* button : buttons_) {
        if (!button->interactable())
            continue;
        SeenWidget widget = seen(ui, button->object());
        if (!widget.shown())
            continue;
        const std::string* label = textOn(button->object());
        sight.buttons.push_back(
            {widget, classifyButton(label ? *label : std::string_view(), button->object().name())});
    }
    sight.holds.clear();
    for (engine::HoldButton* hold : holds_)
        if (hold->interactable())
            if (SeenWidget widget = seen(ui, hold->object()); widget.shown())
                sight.holds.push_back(widget);
}

void Eyes::seeControls(engine::Ui& ui, Sight& sight) const {
    SeenControls& controls = sight.controls;
    controls = {};
    if (const engine::VehicleSettings* settings = engine::VehicleSettings::Instance()) {
        controls.kind = settings->inputKind;
        controls.mode = settings->mobileInputMode;
    }
    for (engine::VehicleButton* pedal : pedals_) {
        const auto role = static_cast<std::size_t>(pedal->role);
        if (pedal->role == engine::ButtonRole::None || role >= controls.pedals.size())
            continue;
        controls.pedalsInPlay = true;
        if (!controls.pedals[role].shown() && pedal->interactable())
            controls.pedals[role] = seen(ui, pedal->object());
    }
    if (!wheels_.empty()) {
        const engine::SteeringWheel& wheel = *wheels_.front();
        controls.wheelInPlay = true;
        controls.wheel = seen(ui, wheel.object());
        controls.wheelAngle = wheel.angle();
        controls.wheelLock = wheel.maxAngle;
    }
    if (!sticks_.empty()) {
        controls.stickInPlay = true;
        controls.stick = seen(ui, sticks_.front()->object());
    }
}

// The one the camera follows; without such a camera, the vehicle or walker tagged "Player".
void Eyes::findBody(Sight& sight) const {
    Body& body = sight.body;
    body = {};
    auto drives = [](const engine::Object* o) {
        auto* vehicle = o ? o->getComponent<engine::ArcadeVehicle>() : nullptr;
        return vehicle && vehicle->isActiveAndEnabled() ? vehicle : nullptr;
    };
    auto walks = [](const engine::Object* o) {
        auto* walker = o ? o->getComponent<engine::Walker>() : nullptr;
        return walker && walker->isActiveAndEnabled() ? walker : nullptr;
    };
    for (const engine::FollowCamera* camera : followCameras_)
        if (engine::ArcadeVehicle* vehicle = drives(camera->target.get())) {
            body.vehicle = vehicle;
            break;
        }
    if (!body.vehicle)
        for (const engine::FreeLookRig* rig : lookRigs_)
            if (engine::Walker* walker = walks(rig->target.get())) {
                body.walker = walker;
                break;
            }
    if (!body.vehicle && !body.walker) {
        for (engine::ArcadeVehicle* vehicle : vehicles_)
            if (vehicle->object().tag() == "Player") {
                body.vehicle = vehicle;
                break;
            }
        for (engine::Walker* walker : walkers_)
            if (!body.vehicle && !body.walker && walker->object().tag() == "Player")
                body.walker = walker;
    }
    const engine::Object* object = body.vehicle  ? &body.vehicle->object()
                                   : body.walker ? &body.walker->object()
                                                 : nullptr;
    if (!object)
        return;
    body.kind = body.vehicle ? BodyKind::Vehicle : BodyKind::Walker;
    body.position = object->transform().position();
    body.heading = engine::headingOf(object->transform().forward());
}

// The zones under the vehicle that pass what they touch to the field work.
void Eyes::seeTool(Sight& sight) {
    tools_.clear();
    toolTags_.clear();
    Body& body = sight.body;
    if (body.kind != BodyKind::Vehicle)
        return;
    body.vehicle->object().getComponentsInChildren(tools_);
    for (const BatchTriggerHandler* tool : tools_) {
        if (!tool->isActiveAndEnabled())
            continue;
        const auto* zone = tool->object().getComponent<engine::Collider>();
        if (!zone || !zone->isActiveAndEnabled())
            continue;
        if (!body.hasTool) {
            body.hasTool = true;
            body.tool = zone->worldShape();
        }
        for (const std::string& tag : *tool->CompareTags)
            toolTags_.push_back(&tag);
    }
}

void Eyes::seePatches(Sight& sight) const {
    sight.patches.clear();
    if (!sight.body.hasTool)
        return;
    for (const engine::Collider* collider : tagged_) {
        const engine::Object& patch = collider->object();
        const bool worksOn =
            std::any_of(toolTags_.begin(), toolTags_.end(),
                        [&](const std::string* tag) { return *tag == patch.tag(); });
        if (worksOn)
            sight.patches.push_back({patch.handle(), collider->worldShape(), lookOf(patch)});
    }
}

}  // namespace farm::autopilot
