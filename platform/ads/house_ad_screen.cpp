/*
 * Builds the widgets of the house ads in code and keeps them on one canvas in the persistent
 * scene. Small helpers turn a place, a colour and a callback into objects, and HouseAdScreen puts
 * these together into the full-screen card, the banners and the consent form. A press goes from
 * the Button's click list through HouseAdControl to a callback that leads back to HouseAdService,
 * which owns the state of the ads; this side keeps references to what is on screen.
 * HouseAdCountdown runs on the shown card and decides when it may be closed and when its reward is
 * due.
 */
#include "platform/ads/house_ad_screen.hpp"

#include <algorithm>
#include <cmath>

#include "platform/ads/house_ad_service.hpp"
#include "platform/content/action_list.hpp"
#include "platform/content/assets.hpp"
#include "platform/input/back_key_button.hpp"
#include "platform/log.hpp"
#include "platform/render/texture.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_scaler.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_layout.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui.hpp"
#include "platform/world.hpp"

namespace engine::ads {
namespace {

namespace w = house_widgets;

// Above every canvas of the game, the loading screen included.
constexpr int kSortOrder = 10000;

constexpr Color kShade{0.02f, 0.04f, 0.02f, 0.92f};
constexpr Color kCardColor{0.96f, 0.94f, 0.88f, 1};
constexpr Color kInk{0.12f, 0.16f, 0.1f, 1};
constexpr Color kLight{1, 1, 1, 1};
constexpr Color kButtonColor{0.2f, 0.45f, 0.18f, 1};
constexpr Color kDeclineColor{0.45f, 0.45f, 0.42f, 1};
constexpr Color kBannerColor{0.11f, 0.2f, 0.1f, 0.96f};
constexpr Color kBadgeColor{1, 0.85f, 0.3f, 1};

// Where a widget sits in its parent. Anchors are fractions of the parent, and size counts from the
// span between them: with equal anchors it is the widget's own size, with anchors at 0 and 1 it is
// added to the parent's. A width of -40 across the 760-wide card thus gives 720.
struct Place {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 size{100, 100};
    Vec2 position{};
    Vec2 pivot{0.5f, 0.5f};
};

// Stretched to the parent's edges with nothing added, so the widget covers its parent whatever its
// size.
constexpr Place kFill{{0, 0}, {1, 1}, {0, 0}};

Object& widget(World& world, Object& parent, const char* name, const Place& place) {
    Object& o = world.createObject(name, parent);
    auto& layout = o.addComponent<RectLayout>();
    layout.anchorMin = place.anchorMin;
    layout.anchorMax = place.anchorMax;
    layout.sizeDelta = place.size;
    layout.anchoredPosition = place.position;
    layout.pivot = place.pivot;
    return o;
}

// An image that catches the pointer also blocks what lies beneath it. Pass false for decoration
// inside a pressable widget, as the card's picture does, so the press reaches the widget around
// it.
Image& image(Object& o, Color color, bool catchesPointer = true) {
    auto& img = o.addComponent<Image>();
    img.color = color;
    img.raycastTarget = catchesPointer;
    return img;
}

Text& text(World& world, Object& parent, const char* name, const Place& place,
           const std::string& value, int size, Color color,
           TextAnchor alignment = TextAnchor::MiddleCenter) {
    Object& o = widget(world, parent, name, place);
    auto& t = o.addComponent<Text>();
    t.text = value;
    t.fontSize = size;
    t.color = color;
    t.alignment = alignment;
    // Labels lie over buttons and cards; as pointer targets they would take the press meant for
    // those.
    t.raycastTarget = false;
    return t;
}

// Makes `o` run `onPress` when clicked. The callback lives in a HouseAdControl on the same object,
// and the button's action names that control as its target. The cast in the operation relies on
// this pairing: the action must be built from the handle of a HouseAdControl and no other entity.
void pressable(Object& o, std::function<void()> onPress) {
    auto& control = o.addComponent<HouseAdControl>();
    control.onPress = std::move(onPress);
    const OperationFn press = [](Entity& target, const ActionArgument&) {
        auto& c = static_cast<HouseAdControl&>(target);
        if (c.onPress)
            c.onPress();
    };
    auto& button = o.addComponent<Button>();
    button.onClick = ActionList({Action(control.handle(), press, {}, "house ad press")});
}

Object& labelledButton(World& world, Object& parent, const char* name, const Place& place,
                       const char* label, Color color, std::function<void()> onPress) {
    Object& o = widget(world, parent, name, place);
    image(o, color);
    pressable(o, std::move(onPress));
    text(world, o, "Label", kFill, label, 30, kLight);
    return o;
}

// Anchor and pivot share the same edge or corner, so the banner grows inwards from it: 320 × 50 at
// Bottom is centred on the lower edge and reaches 50 units up. A full-width banner at Top or
// Bottom stretches between the side anchors instead, which is why its own width is 0.
Place bannerPlace(const HouseBannerView::Look& look) {
    const float width =
        look.size.width == AdSize::kFullWidth ? 0.0f : static_cast<float>(look.size.width);
    const float height = static_cast<float>(look.size.height);
    const bool fullWidth = look.size.width == AdSize::kFullWidth;
    switch (look.position) {
        case AdPosition::Top:
            return fullWidth ? Place{{0, 1}, {1, 1}, {0, height}, {}, {0.5f, 1}}
                             : Place{{0.5f, 1}, {0.5f, 1}, {width, height}, {}, {0.5f, 1}};
        case AdPosition::Bottom:
            return fullWidth ? Place{{0, 0}, {1, 0}, {0, height}, {}, {0.5f, 0}}
                             : Place{{0.5f, 0}, {0.5f, 0}, {width, height}, {}, {0.5f, 0}};
        case AdPosition::TopLeft:
            return {{0, 1}, {0, 1}, {width, height}, {}, {0, 1}};
        case AdPosition::TopRight:
            return {{1, 1}, {1, 1}, {width, height}, {}, {1, 1}};
        case AdPosition::BottomLeft:
            return {{0, 0}, {0, 0}, {width, height}, {}, {0, 0}};
        case AdPosition::BottomRight:
            return {{1, 0}, {1, 0}, {width, height}, {}, {1, 0}};
        case AdPosition::Center:
            break;
    }
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {width, height}};
}

std::string countdownText(const char* what, int seconds) {
    return std::string(what) + " " + std::to_string(seconds);
}

}  // namespace

// Works from the time since `startedAt` rather than adding up frames, so a long frame cannot make
// it drift. The 1e-9 absorbs rounding in the subtraction, so a limit that has just been reached
// counts as reached.
void HouseAdCountdown::update() {
    const double elapsed = world().time().realTime - startedAt;
    const bool closable = elapsed + 1e-9 >= closeAfter;
    if (closeButton && closeButton->activeSelf() != closable)
        closeButton->setActive(closable);
    const bool rewarding = rewardAfter >= 0;
    if (rewarding && !rewarded_ && elapsed + 1e-9 >= rewardAfter) {
        // Set before the callback, so the reward is reported once however often update runs
        // afterwards.
        rewarded_ = true;
        if (onReward)
            onReward();
    }
    // The label changes once a second, so the text is not rebuilt every frame.
    const double until = rewarding ? rewardAfter : closeAfter;
    // Rounded up, so the count reaches 0 only when the time is over: with a limit of 5 and 1.2
    // seconds gone, 3.8 shows as 4. Taking off 1e-9 first keeps a remainder a hair above 1 from
    // showing as 2.
    const int seconds = std::max(0, static_cast<int>(std::ceil(until - elapsed - 1e-9)));
    if (seconds == shownSeconds_ || !label)
        return;
    // It starts at -1, which the clamped count cannot be, so the first update with a label writes
    // the text.
    shownSeconds_ = seconds;
    if (rewarding)
        label->setText(seconds > 0 ? countdownText("REWARD IN", seconds) : w::kRewardEarned);
    else
        label->setText(seconds > 0 ? countdownText("CLOSE IN", seconds) : "");
}

HouseAdScreen::HouseAdScreen(World& world, HouseAdService& service)
    : world_(world), service_(service) {}

HouseAdScreen::~HouseAdScreen() = default;

// Returns the canvas, building it on the first call; the other methods reach it through here and
// need no set-up call.
Object& HouseAdScreen::root() {
    if (root_)
        return *root_;
    Object& o = world_.createObject(w::kCanvas, world_.persistentScene());
    auto& canvas = o.addComponent<Canvas>();
    canvas.sortOrder = kSortOrder;
    auto& scaler = o.addComponent<CanvasScaler>();
    scaler.referenceResolution = {1280, 720};
    // Weighs width and height equally when the screen's shape differs from the reference.
    scaler.matchWidthOrHeight = 0.5f;
    // Must be set before the layer is made: layer() calls root() again, and with root_ still empty
    // that call would build another canvas, and so on without end.
    root_ = Ref<Object>(o);
    // Banners below the full-screen card, the consent form above everything.
    layer(banners_, "Banners");
    return o;
}

// Creates the full-size child for `slot` on first use and returns the same one afterwards.
// Children made earlier are drawn below later ones, which is what puts the banners underneath.
Object& HouseAdScreen::layer(Ref<Object>& slot, const char* name) {
    if (!slot)
        slot = Ref<Object>(widget(world_, root(), name, kFill));
    return *slot;
}

// Expects an Image on `picture` already. Colour and sprite are reset first, so a missing or
// unreadable picture leaves a plain tile and the ad is still shown.
void HouseAdScreen::setPicture(Object& picture, const Promotion& promotion) {
    auto* img = picture.getComponent<Image>();
    img->color = promotion.color;
    img->sprite = {};
    SceneManager* scenes = SceneManager::of(world_);
    if (promotion.picture.empty() || !scenes)
        return;  // a plain tile in the promotion's colour
    std::string error;
    const Texture* texture = scenes->assets().load<Texture>(promotion.picture, error);
    if (!texture) {
        log::error("house ads: the picture of \"" + promotion.name + "\": " + error);
        return;
    }
    img->sprite = AssetRef<Texture>(texture);
}

// Replaces the card on screen, if there is one, without calling that card's onClose. The callbacks
// are moved out of `show` as the widgets are built, while the promotion, badge and times stay
// readable until the end.
void HouseAdScreen::present(FullScreenShow show) {
    dismissFullScreen();
    Object& screen = widget(world_, root(), w::kFullScreen, kFill);
    fullScreen_ = Ref<Object>(screen);
    image(screen, kShade);  // catches every press meant for the game beneath
    text(world_, screen, "Badge", {{0, 1}, {0, 1}, {600, 60}, {30, -24}, {0, 1}}, show.badge, 28,
         kBadgeColor, TextAnchor::MiddleLeft);

    const Promotion& promotion = show.promotion;
    Object& card = widget(world_, screen, w::kCard, {{0.5f, 0.5f}, {0.5f, 0.5f}, {760, 470}});
    image(card, kCardColor);
    // The whole card is the click target; its texts and picture let the pointer through.
    pressable(card, std::move(show.onClick));
    Object& picture =
        widget(world_, card, "Picture", {{0.5f, 1}, {0.5f, 1}, {240, 240}, {0, -36}, {0.5f, 1}});
    image(picture, promotion.color, false);
    setPicture(picture, promotion);
    text(world_, card, "Name", {{0, 0}, {1, 0}, {-40, 70}, {0, 110}, {0.5f, 0}}, promotion.name, 46,
         kInk);
    text(world_, card, "Line", {{0, 0}, {1, 0}, {-40, 50}, {0, 50}, {0.5f, 0}}, promotion.line, 30,
         kButtonColor);

    auto& countdown = screen.addComponent<HouseAdCountdown>();
    // The close button covers 24 to 184 units from the right edge (its offset plus its width of
    // 160). Starting at 190, the countdown stays beside it.
    countdown.label = Ref<Text>(text(world_, screen, w::kCountdown,
                                     {{1, 1}, {1, 1}, {300, 60}, {-190, -24}, {1, 1}}, "", 28,
                                     kLight, TextAnchor::MiddleRight));
    // 82 tall: a thumb's width (44 px and up) on a phone held sideways; clear of the countdown.
    Object& close =
        labelledButton(world_, screen, w::kClose, {{1, 1}, {1, 1}, {160, 82}, {-24, -24}, {1, 1}},
                       "CLOSE", kButtonColor, std::move(show.onClose));
    // Once it may be closed, the phone's back button (Escape) closes it too, as it does an ad of
    // the real SDK; before that, the shade over the game keeps the key from the game's buttons.
    close.addComponent<BackKeyButton>();
    close.setActive(false);
    countdown.closeButton = Ref<Object>(close);
    countdown.startedAt = world_.time().realTime;
    countdown.closeAfter = show.closeAfter;
    countdown.rewardAfter = show.rewardAfter;
    countdown.onReward = std::move(show.onReward);
    // Run once at once, so the label is filled in and a card with a closeAfter of 0 gets its close
    // button without waiting for the next update.
    countdown.update();
}

// Switched off before it is destroyed, so the card is out of sight and takes no more presses
// whenever the destruction takes effect. Does nothing when no card is up.
void HouseAdScreen::dismissFullScreen() {
    if (fullScreen_) {
        fullScreen_->setActive(false);
        world_.destroy(*fullScreen_);
    }
    fullScreen_ = {};
}

// Finds the entry of `view` or adds an empty one. The reference points into bannerWidgets_, so it
// must not be kept across another call, which may erase entries or move them.
HouseAdScreen::BannerWidget& HouseAdScreen::bannerWidgetFor(
    const std::shared_ptr<HouseBannerView>& view) {
    for (BannerWidget& b : bannerWidgets_)
        if (b.view.lock() == view)
            return b;
    // Views that have gone make room first, so the list stays as short as the live views.
    bannerWidgets_.erase(std::remove_if(bannerWidgets_.begin(), bannerWidgets_.end(),
                                        [](const BannerWidget& b) { return b.view.expired(); }),
                         bannerWidgets_.end());
    bannerWidgets_.push_back({view, {}, {}, {}});
    return bannerWidgets_.back();
}

// Brings the strip in line with the view's current state. It can be called after any change and as
// often as needed: it builds the strip on the first call, then updates the texts and visibility,
// and removes it once the view is destroyed.
void HouseAdScreen::refreshBanner(const std::shared_ptr<HouseBannerView>& view) {
    const HouseBannerView::Look look = view->look();
    BannerWidget& b = bannerWidgetFor(view);
    if (look.destroyed) {
        if (b.object)
            world_.destroy(*b.object);
        b.object = {};
        // An emptied weak pointer counts as expired, so the entry is dropped when the next banner
        // is added.
        b.view.reset();
        return;
    }
    if (!b.object) {
        // Called for its effect: building the canvas also creates banners_, which the next line
        // dereferences.
        root();
        Object& strip = widget(world_, *banners_, w::kBanner, bannerPlace(look));
        image(strip, kBannerColor);
        // Weak, because the strip must not keep its view alive; a strong reference here would stop
        // the view from ever expiring in bannerWidgets_.
        std::weak_ptr<HouseBannerView> weak = view;
        pressable(strip, [this, weak] {
            if (auto v = weak.lock())
                service_.clickBanner(v);
        });
        text(world_, strip, "Badge", {{0, 1}, {0, 1}, {60, 30}, {10, -4}, {0, 1}}, "AD", 20,
             kBadgeColor, TextAnchor::MiddleLeft);
        // A strip reads as one line; a rectangle has room for the name over the line.
        const bool asStrip = look.size.height < 120;
        // Heights below 120 count as a strip: a 320 × 50 banner gets one line across the middle, a
        // 300 × 250 rectangle the name in its upper 45% and the line below.
        b.name = Ref<Text>(text(world_, strip, "Name",
                                asStrip ? Place{{0, 0}, {1, 1}, {-120, 0}, {0, 0}}
                                        : Place{{0, 0.55f}, {1, 1}, {-30, -30}, {0, -10}},
                                "", asStrip ? 22 : 30, kLight));
        b.line = Ref<Text>(
            text(world_, strip, "Line", {{0, 0}, {1, 0.55f}, {-30, -20}}, "", 22, kBadgeColor));
        if (asStrip)
            b.line->object().setActive(false);
        b.object = Ref<Object>(strip);
        // A strip across the whole width takes that edge from the game's canvases; a smaller
        // banner sits in a corner the game keeps its own layout around.
        if (look.size.width == AdSize::kFullWidth && look.position == AdPosition::Top)
            world_.ui().addEdgeCover(strip, ScreenEdge::Top);
        else if (look.size.width == AdSize::kFullWidth && look.position == AdPosition::Bottom)
            world_.ui().addEdgeCover(strip, ScreenEdge::Bottom);
    }
    // The layout is not stored; it is read back from the line's own active flag, which was
    // switched off for a strip. activeSelf ignores the parents, so hiding the whole banner does
    // not change the answer.
    const bool oneLine = b.line && !b.line->object().activeSelf();
    const Promotion& p = look.promotion;
    const std::string name = oneLine && !p.line.empty() ? p.name + " - " + p.line : p.name;
    // Compared first, so a refresh that changes only the visibility leaves the texts alone.
    if (b.name && b.name->text != name)
        b.name->setText(name);
    if (b.line && !oneLine && b.line->text != p.line)
        b.line->setText(p.line);
    // A banner is built before its ad has loaded and stays hidden here until the view reports
    // itself visible.
    b.object->setActive(look.visible);
}

// Shows the form with its two answers as the only controls, so it stays up until one is pressed.
// Both callbacks hold `form`, which keeps it alive while its widgets exist. The service takes the
// form down through dismissConsent() once it has the answer.
void HouseAdScreen::presentConsent(const std::shared_ptr<HouseConsentForm>& form) {
    dismissConsent();
    Object& screen = widget(world_, root(), w::kConsent, kFill);
    consent_ = Ref<Object>(screen);
    image(screen, kShade);
    Object& panel = widget(world_, screen, "Panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {820, 480}});
    image(panel, kCardColor);
    text(world_, panel, "Title", {{0, 1}, {1, 1}, {-60, 70}, {0, -30}, {0.5f, 1}}, "YOUR PRIVACY",
         44, kInk);
    text(world_, panel, "Body", {{0, 0.35f}, {1, 0.8f}, {-80, 0}},
         "FARM LIFE SHOWS ADS FOR ITS OWN TRACTORS, FARMERS AND LEVELS. MAY WE USE WHAT YOU "
         "PLAY TO CHOOSE THEM? YOU CAN PLAY EITHER WAY.",
         28, kInk);
    // Two buttons 300 wide, centred 170 to either side of the middle, leave a gap of 40 between
    // them.
    labelledButton(world_, panel, w::kAccept,
                   {{0.5f, 0}, {0.5f, 0}, {300, 80}, {-170, 40}, {0.5f, 0}}, "ACCEPT", kButtonColor,
                   [this, form] { service_.answerConsent(form, true); });
    labelledButton(world_, panel, w::kDecline,
                   {{0.5f, 0}, {0.5f, 0}, {300, 80}, {170, 40}, {0.5f, 0}}, "DECLINE",
                   kDeclineColor, [this, form] { service_.answerConsent(form, false); });
}

// Same order as dismissFullScreen(): out of sight first, then destroyed, then forgotten, so a
// second call does nothing.
void HouseAdScreen::dismissConsent() {
    if (consent_) {
        consent_->setActive(false);
        world_.destroy(*consent_);
    }
    consent_ = {};
}

}  // namespace engine::ads
