/*
 * Fills a Sight with what a player could see and touch at one moment. look() works from lists of
 * component refs that survey() files now and then, and filters them through inPlay() on each look.
 * The steps at the end depend on one another: findBody() sets the body, seeTool() needs it to find
 * the working zones and their tags, and seePatches() needs both to list the ground those zones
 * work on. Each step resets its part of the Sight first, so nothing from the look before lingers.
 */
#include "app/autopilot/sight.hpp"

#include <algorithm>
#include <optional>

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
#include "platform/vehicle/follow_camera.hpp"
#include "platform/vehicle/steering_wheel.hpp"
#include "platform/vehicle/vehicle_button.hpp"
#include "platform/vehicle/vehicle_joystick.hpp"
#include "platform/vehicle/wheeled_vehicle.hpp"
#include "platform/world.hpp"

namespace farm::autopilot {
namespace {

constexpr std::string_view kRewardPrefix = "REWARD: ";

// A disabled handler does not count, so a press passes it by and goes on to a parent.
bool takesPointer(const engine::Object& object) {
    for (const auto& c : object.components())
        if (dynamic_cast<const engine::PointerHandler*>(c.get()) && c->isActiveAndEnabled())
            return true;
    return false;
}

// The widget a press at `point` goes to, found the way the pointer router finds it.
const engine::Object* pressedAt(engine::Ui& ui, engine::Vec2 point) {
    // The ray may hit a picture or text inside a button; climbing the parents gives the press to
    // the button itself. Where nothing is hit the loop does not run and the result is null.
    for (const engine::Object* o = ui.raycast(point); o; o = o->parent())
        if (takesPointer(*o))
            return o;
    return nullptr;
}

bool onShownCanvas(const engine::WidgetPlace& place) {
    return place.canvas && place.canvas->isActiveAndEnabled();
}

// The widget as a finger sees it: on screen, and (when `reach` asks) what a press at its centre
// would reach, nothing covering it there.
SeenWidget seen(engine::Ui& ui, engine::Object& widget, bool reach = true) {
    const engine::WidgetPlace place = ui.placeOf(widget);
    const engine::Rect& rect = place.rect;
    // A widget without a canvas, on a disabled canvas or with no area gives a SeenWidget without
    // an object.
    if (!onShownCanvas(place) || rect.width() <= 0 || rect.height() <= 0)
        return {};
    const engine::Vec2 centre = (rect.min + rect.max) * 0.5f;
    // The press must land on this very widget: a handler on a child or on something lying over the
    // centre makes it unreachable. Controls that pass reach as false are judged by place alone.
    if (!place.canvas->screenRect().contains(centre) || (reach && pressedAt(ui, centre) != &widget))
        return {};
    // The last value is half the shorter side, so a circle of that radius round the centre stays
    // inside the rectangle: 200 by 60 gives 30.
    return {engine::Ref<engine::Object>(widget), centre,
            0.5f * std::min(rect.width(), rect.height())};
}

// The first text shown on the button or inside it: what the player reads on it.
const std::string* textOn(const engine::Object& widget) {
    // The widget's own labels come before those of its children, and the children are searched
    // depth first in their order.
    for (const auto& c : widget.components())
        if (auto* label = dynamic_cast<const engine::Label*>(c.get()))
            if (label->isActiveAndEnabled() && !label->text.empty())
                return &label->text;
    // A hidden child is skipped with all that lies below it.
    for (const engine::Object* child : widget.children())
        if (child->activeInHierarchy())
            if (const std::string* text = textOn(*child))
                return text;
    return nullptr;
}

// The text as a whole number, when it is one and nothing else (digits, a leading minus).
std::optional<long long> wholeNumber(const std::string& text) {
    // Eighteen characters hold at most eighteen digits, which fit a long long, so the sum below
    // cannot overflow.
    if (text.empty() || text.size() > 18)
        return std::nullopt;
    long long value = 0;
    std::size_t i = text[0] == '-' ? 1 : 0;
    // A lone minus has no digits and is not a number.
    if (i == text.size())
        return std::nullopt;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        // "-42" starts at index 1, grows through 4 to 42, and is negated on return.
        value = value * 10 + (text[i] - '0');
    }
    return text[0] == '-' ? -value : value;
}

// Folds a text into a running hash, byte by byte, so the order of the texts matters. The closing
// step with 0xff marks where a text ends: without it "ab" then "c" would give the same result as
// "a" then "bc".
std::uint64_t mix(std::uint64_t hash, std::string_view text) {
    for (char c : text)
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    return (hash ^ 0xff) * 0x100000001b3ull;
}

// Either pointer may be null, as a patch need not have both parts; the fields it would have filled
// then keep their defaults.
PatchLook lookOf(const engine::Renderer* renderer, const engine::MeshRenderer* meshes) {
    PatchLook look;
    if (renderer) {
        look.drawn = renderer->isVisible();
        look.material = renderer->sharedMaterial();
        look.ownMaterial = renderer->hasOwnMaterial();
    }
    if (meshes)
        look.mesh = meshes->mesh.get();
    return look;
}

// What a component is to the eyes, as bits, worked out once per class (a cast per kind for
// every component of every object would cost more than the rest of a look).
enum Kind : std::uint32_t {
    // Each kind has a bit of its own because one component can be of several kinds, and file()
    // then puts it in several lists.
    kButton = 1u << 0,
    kHold = 1u << 1,
    kPedal = 1u << 2,
    kWheel = 1u << 3,
    kStick = 1u << 4,
    kVehicle = 1u << 5,
    kWalker = 1u << 6,
    kFollowCamera = 1u << 7,
    kLookRig = 1u << 8,
    kLabel = 1u << 9,
    kCollider = 1u << 10,
    kTool = 1u << 11,
};

template <class T>
std::uint32_t bitIf(const engine::Component& c, std::uint32_t bit) {
    // The cast also accepts classes derived from T, so a special button still counts as a button.
    return dynamic_cast<const T*>(&c) ? bit : 0u;
}

// Between scene changes, every few seconds of play at most and only when objects came or went:
// what the game makes while it runs is mostly effects (a puff on each worked patch), and what
// the bot looks for is authored.
constexpr double kSurveySeconds = 5;
// Field patches are ground: where each lies is taken again once a second of play.
constexpr double kPlaceSeconds = 1;

template <class T>
void keep(engine::Component& c, std::vector<engine::Ref<T>>& out) {
    // The unchecked cast relies on the caller having tested the matching kind bit, which a
    // dynamic_cast has set. Pairing a bit with the wrong list would break this.
    out.push_back(engine::Ref<T>(static_cast<T*>(&c)));
}

// The listed thing, when it is in play.
template <class T>
T* inPlay(const engine::Ref<T>& ref) {
    // A ref may give null once its object is gone, and the lists are not renewed at every look, so
    // both cases are handled here.
    T* thing = ref.get();
    return thing && thing->isActiveAndEnabled() ? thing : nullptr;
}

}  // namespace

SeenWidget seenOnScreen(engine::Ui& ui, engine::Object& widget) {
    return seen(ui, widget);
}

// Asks again at the centre stored in the look, without placing the widget anew. This tells whether
// something has come to cover that point since.
bool reachable(engine::Ui& ui, const SeenWidget& widget) {
    const engine::Object* object = widget.object.get();
    return object && pressedAt(ui, widget.centre) == object;
}

// The shown text wins over the object's name; the result is empty when the object is gone.
std::string labelOf(const SeenButton& button) {
    const engine::Object* object = button.widget.object.get();
    if (!object)
        return {};
    const std::string* label = textOn(*object);
    return label ? *label : object->name();
}

// The pointer goes into the buttons vector, so it holds only until the next look refills that
// vector.
const SeenButton* Sight::firstOf(ButtonKind kind) const {
    for (const SeenButton& button : buttons)
        if (button.kind == kind)
            return &button;
    return nullptr;
}

void Eyes::look(engine::World& world, Sight& sight) {
    const double now = world.time().realTime;
    // The first look always surveys. After a survey at 10 s with 400 objects, a count of 402 at 13
    // s waits until 15 s, while an unchanged count brings no new survey however long it lasts.
    if (!surveyed_ ||
        (now - surveyedAt_ >= kSurveySeconds && world.objectCount() != surveyedObjects_)) {
        survey(world);
        surveyedAt_ = now;
    }
    engine::Ui& ui = world.ui();
    readLabels(ui, sight);
    seeWidgets(ui, sight);
    seeControls(ui, sight);
    // These three must keep their order: the tool is searched on the body found here, and the
    // patches are matched against the tool's tags.
    findBody(sight);
    seeTool(sight);
    seePatches(sight, now);

    const engine::HudMarker* marker = engine::HudMarker::activeMarker(world);
    // Without an active marker the handle and position go back to their defaults, so markerShown
    // must be checked before they are used.
    sight.markerShown = marker != nullptr;
    sight.markerId = marker ? marker->object().handle() : engine::Handle{};
    sight.marker = marker ? marker->position() : engine::Vec3{};
}

// Everything, in play or not: what is hidden now may be shown later.
void Eyes::survey(engine::World& world) {
    // file() only appends, so the lists have to be emptied first or every component would be
    // listed again.
    buttons_.clear();
    holds_.clear();
    pedals_.clear();
    wheels_.clear();
    sticks_.clear();
    vehicles_.clear();
    walkers_.clear();
    followCameras_.clear();
    lookRigs_.clear();
    labels_.clear();
    tagged_.clear();
    tools_.clear();
    for (const auto& scene : world.scenes())
        if (scene->isLoaded())
            for (engine::Object* root : scene->roots())
                file(*root);
    surveyed_ = true;
    // look() compares the world's count with this one to decide whether a new survey is worth
    // making.
    surveyedObjects_ = world.objectCount();
}

// Files an object's components and then its children, so the lists follow the order of the scene
// tree. That order decides which wheel, stick, camera or vehicle is taken where the first one in
// play wins.
void Eyes::file(engine::Object& object) {
    bool tagged = false;  // a patch with two colliders is still one patch
    for (const auto& owned : object.components()) {
        engine::Component& c = *owned;
        const std::uint32_t kind = kindOf(c);
        if (kind & kButton)
            keep(c, buttons_);
        if (kind & kHold)
            keep(c, holds_);
        if (kind & kPedal)
            keep(c, pedals_);
        if (kind & kWheel)
            keep(c, wheels_);
        if (kind & kStick)
            keep(c, sticks_);
        if (kind & kVehicle)
            keep(c, vehicles_);
        if (kind & kWalker)
            keep(c, walkers_);
        if (kind & kFollowCamera)
            keep(c, followCameras_);
        if (kind & kLookRig)
            keep(c, lookRigs_);
        if (kind & kLabel)
            keep(c, labels_);
        if (kind & kTool)
            keep(c, tools_);
        // Without a tag a collider can match no tool's tag list by name, so it is not filed as a
        // patch.
        if ((kind & kCollider) && !object.tag().empty() && !tagged) {
            Tagged entry;
            entry.collider = engine::Ref<engine::Collider>(static_cast<engine::Collider*>(&c));
            // Renderer and mesh are looked up once here and kept as refs, which spares
            // seePatches() the search at every look.
            entry.renderer = engine::Ref<engine::Renderer>(object.getComponent<engine::Renderer>());
            entry.meshes =
                engine::Ref<engine::MeshRenderer>(object.getComponent<engine::MeshRenderer>());
            tagged_.push_back(entry);
            tagged = true;
        }
    }
    for (engine::Object* child : object.children())
        file(*child);
}

std::uint32_t Eyes::kindOf(const engine::Component& c) {
    // typeid on a reference gives the object's real class, and type_info objects last as long as
    // the program, so their addresses can serve as keys.
    const std::type_info* type = &typeid(c);
    if (auto known = kinds_.find(type); known != kinds_.end())
        return known->second;
    const std::uint32_t kind =
        bitIf<engine::Button>(c, kButton) | bitIf<engine::HoldButton>(c, kHold) |
        bitIf<engine::VehicleButton>(c, kPedal) | bitIf<engine::SteeringWheel>(c, kWheel) |
        bitIf<engine::VehicleJoystick>(c, kStick) | bitIf<engine::WheeledVehicle>(c, kVehicle) |
        bitIf<engine::Walker>(c, kWalker) | bitIf<engine::FollowCamera>(c, kFollowCamera) |
        bitIf<engine::FreeLookRig>(c, kLookRig) | bitIf<engine::Label>(c, kLabel) |
        bitIf<engine::Collider>(c, kCollider) | bitIf<BatchTriggerHandler>(c, kTool);
    // A class that matches no kind is stored as 0, so it too is worked out just once.
    kinds_.emplace(type, kind);
    return kind;
}

void Eyes::readLabels(engine::Ui& ui, Sight& sight) const {
    sight.rewardShown = false;
    // The hash starts from the same value at every look, so the same texts in the same order give
    // the same number, and a change from "40%" to "45%" gives another.
    sight.progressTexts = 0xcbf29ce484222325ull;
    sight.numbers.clear();
    for (const auto& ref : labels_) {
        const engine::Label* label = inPlay(ref);
        if (!label)
            continue;
        const std::string& text = label->text;
        // The canvas is asked about only when the text has proved to be a number.
        if (const std::optional<long long> number = wholeNumber(text);
            number && onShownCanvas(ui.placeOf(label->object())))
            sight.numbers.push_back({engine::Ref<engine::Object>(label->object()), *number});
        // compare() with a text shorter than the prefix finds them unequal rather than failing, so
        // an empty label is fine here.
        const bool reward = text.compare(0, kRewardPrefix.size(), kRewardPrefix) == 0;
        const bool percent = !text.empty() && text.back() == '%';
        if ((!reward && !percent) || !onShownCanvas(ui.placeOf(label->object())))
            continue;
        sight.rewardShown = sight.rewardShown || reward;
        // Reward texts raise the flag but stay out of the hash unless they also end in a percent
        // sign.
        if (percent)
            sight.progressTexts = mix(sight.progressTexts, text);
    }
}

void Eyes::seeWidgets(engine::Ui& ui, Sight& sight) const {
    sight.buttons.clear();
    for (const auto& ref : buttons_) {
        const engine::Button* button = inPlay(ref);
        if (!button || !button->interactable())
            continue;
        const std::string* label = textOn(button->object());
        const ButtonKind kind =
            classifyButton(label ? *label : std::string_view(), button->object().name());
        // Never pressed, so where it is and whether a finger could reach it do not matter.
        const SeenWidget widget =
            kind == ButtonKind::Avoid
                ? SeenWidget{engine::Ref<engine::Object>(button->object()), {}, 0}
                : seen(ui, button->object());
        // An Avoid button carries a default centre and a radius of 0, so whoever reads this list
        // must check the kind before using its place.
        if (widget.shown())
            sight.buttons.push_back({widget, kind});
    }
    sight.holds.clear();
    for (const auto& ref : holds_)
        if (const engine::HoldButton* hold = inPlay(ref); hold && hold->interactable())
            if (SeenWidget widget = seen(ui, hold->object()); widget.shown())
                sight.holds.push_back(widget);
}

void Eyes::seeControls(engine::Ui& ui, Sight& sight) const {
    SeenControls& controls = sight.controls;
    // Starting from defaults clears a pedal, wheel or stick that has left the screen since the
    // last look.
    controls = {};
    if (const engine::VehicleSettings* settings = engine::VehicleSettings::Instance()) {
        controls.kind = settings->inputKind;
        controls.mode = settings->mobileInputMode;
    }
    for (const auto& ref : pedals_) {
        const engine::VehicleButton* pedal = inPlay(ref);
        if (!pedal)
            continue;
        const auto role = static_cast<std::size_t>(pedal->role);
        // The role is used as an index into the pedals, so None and a role beyond the array are
        // turned away first.
        if (pedal->role == engine::ButtonRole::None || role >= controls.pedals.size())
            continue;
        // Set before the test for place and use: pedals can be in play while none of them can be
        // pressed, and the two facts are kept apart.
        controls.pedalsInPlay = true;
        // The first pedal shown for a role keeps its slot. Passing false accepts a pedal even when
        // something else would take a press at its centre.
        if (!controls.pedals[role].shown() && pedal->interactable())
            controls.pedals[role] = seen(ui, pedal->object(), false);
    }
    for (const auto& ref : wheels_)
        if (const engine::SteeringWheel* wheel = inPlay(ref)) {
            controls.wheelInPlay = true;
            // This may come back empty when the wheel lies off the screen, while wheelInPlay, the
            // angle and the lock are still filled in.
            controls.wheel = seen(ui, wheel->object(), false);
            controls.wheelAngle = wheel->angle();
            controls.wheelLock = wheel->maxAngle;
            break;
        }
    for (const auto& ref : sticks_)
        if (const engine::VehicleJoystick* stick = inPlay(ref)) {
            controls.stickInPlay = true;
            controls.stick = seen(ui, stick->object(), false);
            break;
        }
}

// The one the camera follows; without such a camera, the vehicle or walker tagged "Player".
void Eyes::findBody(Sight& sight) const {
    Body& body = sight.body;
    body = {};
    // Both helpers accept null, since a camera may have no target, and give null when the part on
    // the target is switched off.
    auto drives = [](const engine::Object* o) {
        auto* vehicle = o ? o->getComponent<engine::WheeledVehicle>() : nullptr;
        return vehicle && vehicle->isActiveAndEnabled() ? vehicle : nullptr;
    };
    auto walks = [](const engine::Object* o) {
        auto* walker = o ? o->getComponent<engine::Walker>() : nullptr;
        return walker && walker->isActiveAndEnabled() ? walker : nullptr;
    };
    for (const auto& ref : followCameras_)
        if (const engine::FollowCamera* camera = inPlay(ref))
            if (engine::WheeledVehicle* vehicle = drives(camera->target.get())) {
                body.vehicle = vehicle;
                break;
            }
    // Walkers are tried only when no camera follows a vehicle, so a vehicle wins when both kinds
    // of camera are in play.
    if (!body.vehicle)
        for (const auto& ref : lookRigs_)
            if (const engine::FreeLookRig* rig = inPlay(ref))
                if (engine::Walker* walker = walks(rig->target.get())) {
                    body.walker = walker;
                    break;
                }
    if (!body.vehicle && !body.walker) {
        for (const auto& ref : vehicles_)
            if (engine::WheeledVehicle* vehicle = inPlay(ref);
                vehicle && vehicle->object().tag() == "Player") {
                body.vehicle = vehicle;
                break;
            }
        // The conditions inside the loop do the work of a break: the first tagged walker is kept,
        // and none is taken when a tagged vehicle was found.
        for (const auto& ref : walkers_)
            if (engine::Walker* walker = inPlay(ref);
                walker && !body.vehicle && !body.walker && walker->object().tag() == "Player")
                body.walker = walker;
    }
    // At most one of the two pointers is set by now, so kind, position and heading describe the
    // same object.
    const engine::Object* object = body.vehicle  ? &body.vehicle->object()
                                   : body.walker ? &body.walker->object()
                                                 : nullptr;
    if (!object)
        return;
    body.kind = body.vehicle ? BodyKind::Vehicle : BodyKind::Walker;
    body.position = object->transform().position();
    body.heading = engine::headingOf(object->transform().forward());
}

// The zones on the vehicle that pass what they touch to the field work.
void Eyes::seeTool(Sight& sight) {
    // Cleared before the early return, so tags of a vehicle left behind do not stay on while the
    // player walks.
    toolTags_.clear();
    Body& body = sight.body;
    if (body.kind != BodyKind::Vehicle)
        return;
    const engine::Object* vehicle = &body.vehicle->object();
    for (const auto& ref : tools_) {
        const BatchTriggerHandler* tool = inPlay(ref);
        if (!tool)
            continue;
        const engine::Object* o = &tool->object();
        // The climb ends at the followed vehicle or at null. Null means the tool belongs to
        // something else, such as another vehicle, and it is passed over.
        while (o && o != vehicle)
            o = o->parent();
        const auto* zone = tool->object().getComponent<engine::Collider>();
        if (!o || !zone || !zone->isActiveAndEnabled())
            continue;
        // The first zone in use gives the tool's shape, while the tags of all zones in use on the
        // vehicle are gathered.
        if (!body.hasTool) {
            body.hasTool = true;
            body.tool = zone->worldShape();
        }
        // These are pointers to the strings in the tool's own list, not copies. They are meant for
        // this look alone and are gathered afresh at the next.
        for (const std::string& tag : *tool->CompareTags)
            toolTags_.push_back(&tag);
    }
}

void Eyes::seePatches(Sight& sight, double now) {
    sight.patches.clear();
    // With no tool at work the list stays empty, whatever patches lie around.
    if (!sight.body.hasTool)
        return;
    for (Tagged& tagged : tagged_) {
        const engine::Collider* collider = inPlay(tagged.collider);
        if (!collider)
            continue;
        const engine::Object& patch = collider->object();
        // One matching tag is enough, and a tag listed by two zones does no harm: the patch is
        // still added once.
        const bool worksOn =
            std::any_of(toolTags_.begin(), toolTags_.end(),
                        [&](const std::string* tag) { return *tag == patch.tag(); });
        if (!worksOn)
            continue;
        // A shape taken at 12.0 is used again at 12.4 and renewed at 13.0. The second test renews
        // it when the clock has gone back, which would otherwise keep the old shape until the
        // clock caught up.
        if (now - tagged.placedAt >= kPlaceSeconds || now < tagged.placedAt) {
            tagged.shape = collider->worldShape();
            tagged.placedAt = now;
        }
        // Unlike the shape, the look is read afresh each time, so a change of material, mesh or
        // visibility shows at once.
        sight.patches.push_back(
            {patch.handle(), tagged.shape, lookOf(tagged.renderer.get(), tagged.meshes.get())});
    }
}

}  // namespace farm::autopilot
