/*
 * Answers the game's ad and consent requests from the settings and the game's own promotions. A
 * request is queued on the service thread with a delay, and its result is worked out when
 * deliver() has moved the clock that far. Changes to the screen go the other way, through the
 * main-thread queue to HouseAdScreen, whose presses come back as calls on the service. One mutex
 * guards the clock, the consent state and the state of the ads, banners and forms. It is not
 * recursive, so callbacks are taken out under the lock and run or queued after it is released.
 */
#include "platform/ads/house_ad_service.hpp"

#include <algorithm>

#include "platform/ads/house_ad_screen.hpp"
#include "platform/main_thread_queue.hpp"
#include "platform/prefs.hpp"
#include "platform/world.hpp"

namespace engine::ads {
namespace {

// The error codes a mobile ad network uses for the same cases.
constexpr int kInternalError = 0;
constexpr int kInvalidRequest = 1;
constexpr int kNoFill = 3;
// Codes of a refused show. They are numbered apart from the load errors above, so 1 and 3 mean
// something else here.
constexpr int kAdReused = 1;
constexpr int kAdNotReady = 3;

// When the settings name no promotion, the service still has something of the game to show.
const Promotion kFallbackPromotion{
    "FARM LIFE", "THE NEXT LEVEL IS WAITING", "", {0.3f, 0.6f, 0.2f, 1}};

const char* formatWord(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::AppOpen:
            return "app open";
    }
    return "ad";
}

// Banners are 8% of the reference screen's height, from 50 to 90 units.
constexpr int kReferenceHeight = 720;
constexpr int kBannerShare = 8;

}  // namespace

// The screen gets a reference to a service still under construction; its constructor must only
// store it, as it does now.
HouseAdService::HouseAdService(World& world, HouseAdSettings settings, Delivery delivery)
    : world_(world),
      settings_(std::move(settings)),
      thread_(makeServiceThread(delivery)),
      screen_(std::make_unique<HouseAdScreen>(world, *this)) {}

// The game may have called shutdown() already, so everything in it has to bear a second run.
HouseAdService::~HouseAdService() {
    shutdown();
}

void HouseAdService::shutdown() {
    // Set before the thread is stopped, so a handler still running meanwhile cannot queue more
    // work through later() or onMainThread().
    stopped_ = true;
    thread_->stop();
}

// Queues `work` for the service thread, `delay` seconds after the last delivered time: with the
// clock at 10 and a delay of 0.5 it is due at 10.5. A delay of 0 still goes through the queue,
// which keeps answers out of the call that caused them. It takes the mutex through now(), so
// calling it with the mutex held would deadlock.
void HouseAdService::later(double delay, std::function<void()> work) {
    if (stopped_)
        return;
    thread_->post(now() + delay, std::move(work));
}

// For work that touches widgets. Dropped once the service has been stopped.
void HouseAdService::onMainThread(std::function<void()> work) {
    if (!stopped_)
        world_.mainThread().post(std::move(work));
}

double HouseAdService::now() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return now_;
}

void HouseAdService::deliver(double now) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // The clock does not go back, even if an earlier time is passed in, so due times stay in
        // order.
        now_ = std::max(now_, now);
    }
    // Outside the lock: the work delivered here takes the same mutex, and waiting for it with the
    // mutex held would not end.
    thread_->deliverUntil(now);
}

// Initialisation and configuration.

void HouseAdService::initialize(std::function<void(const InitializationStatus&)> onComplete) {
    later(settings_.initializeSeconds, [onComplete = std::move(onComplete)] {
        if (onComplete)
            onComplete(InitializationStatus{});
    });
}

void HouseAdService::setRequestConfiguration(const RequestConfiguration& configuration) {
    const std::lock_guard<std::mutex> lock(mutex_);
    configuration_ = configuration;
}

RequestConfiguration HouseAdService::requestConfiguration() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return configuration_;
}

// Consent.

void HouseAdService::requestConsentInfoUpdate(
    const ConsentRequestParameters& parameters,
    std::function<void(const std::optional<FormError>&)> onUpdated) {
    // Read the saved answer here, on the caller's thread: the store is the main thread's.
    const bool answered =
        Prefs::getInt(kConsentStatusKey, 0) == static_cast<int>(ConsentStatus::Obtained);
    // The debug geography overrides the setting: EEA requires consent, NotEEA does not, Disabled
    // leaves the setting as it is. An answer already saved outranks both.
    bool required = settings_.consentRequired;
    if (parameters.debug && parameters.debug->geography != DebugGeography::Disabled)
        required = parameters.debug->geography == DebugGeography::EEA;
    const ConsentStatus status = answered   ? ConsentStatus::Obtained
                                 : required ? ConsentStatus::Required
                                            : ConsentStatus::NotRequired;
    // The status is worked out now but published with the answer, so the getters keep their old
    // values until just before `onUpdated` runs.
    later(settings_.consentSeconds, [this, status, onUpdated = std::move(onUpdated)] {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            consentStatus_ = status;
            consentUpdated_ = true;
        }
        if (onUpdated)
            onUpdated(std::nullopt);
    });
}

// True after the first update has answered, whatever the status; a caller that wants to ask only
// when needed checks consentStatus() as well.
bool HouseAdService::isConsentFormAvailable() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return consentUpdated_;
}

ConsentStatus HouseAdService::consentStatus() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return consentStatus_;
}

void HouseAdService::loadConsentForm(FormAnswer onLoaded) {
    later(settings_.consentSeconds, [this, onLoaded = std::move(onLoaded)] {
        if (!onLoaded)
            return;
        // The setting lets the game's failure path be tried; otherwise each load makes a new form,
        // good for one showing.
        if (settings_.consentFormFails)
            onLoaded(nullptr, FormError{kInternalError, "The consent form could not be loaded."});
        else
            onLoaded(std::make_shared<HouseConsentForm>(*this), std::nullopt);
    });
}

void HouseConsentForm::show(std::function<void(const std::optional<FormError>&)> onDismissed) {
    service_.showConsentForm(shared_from_this(), std::move(onDismissed));
}

// Checks and claims the form in one locked step, so two calls at the same time cannot both put one
// up. A refusal is reported through `onDismissed` as well, later and on the service thread.
void HouseAdService::showConsentForm(
    const std::shared_ptr<HouseConsentForm>& form,
    std::function<void(const std::optional<FormError>&)> onDismissed) {
    std::optional<FormError> refused;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (form->shown_)
            refused = FormError{kAdReused, "This consent form has already been shown."};
        else if (formShowing_)
            refused = FormError{kAdReused, "Another consent form is already showing."};
        else {
            form->shown_ = true;
            // Moved only when the form is accepted, so the refusal below still has the callback to
            // answer with.
            form->onDismissed_ = std::move(onDismissed);
            formShowing_ = form;
        }
    }
    if (refused) {
        later(0, [refused, onDismissed = std::move(onDismissed)] {
            if (onDismissed)
                onDismissed(refused);
        });
        return;
    }
    onMainThread([this, form] { screen_->presentConsent(form); });
}

// Runs on the main thread, from a press on the form, so it may write the saved values directly.
void HouseAdService::answerConsent(const std::shared_ptr<HouseConsentForm>& form, bool accepted) {
    std::function<void(const std::optional<FormError>&)> onDismissed;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (formShowing_ != form)
            return;  // a second press on a form that is going
        // Releasing the claim under the lock makes the first press the one that counts, and lets
        // another form be shown.
        formShowing_.reset();
        consentStatus_ = ConsentStatus::Obtained;
        onDismissed = std::move(form->onDismissed_);
    }
    // Declining is an answer too: the status is saved as obtained either way, so later updates do
    // not ask for consent again. The choice itself is kept apart, 1 for accepted and 2 for
    // declined.
    Prefs::setInt(kConsentStatusKey, static_cast<int>(ConsentStatus::Obtained));
    Prefs::setInt(kConsentChoiceKey, accepted ? 1 : 2);
    screen_->dismissConsent();
    later(0, [onDismissed = std::move(onDismissed)] {
        if (onDismissed)
            onDismissed(std::nullopt);
    });
}

// Loads.

double HouseAdService::loadDelay() const {
    return settings_.mode == HouseAdMode::Slow ? settings_.slowLoadSeconds : settings_.loadSeconds;
}

// Nothing means the load succeeds. The order matters: an empty id fails first, and a configured
// error text comes before NoFill, so it applies in whatever mode is set.
std::optional<AdError> HouseAdService::loadOutcome(const std::string& adUnitId) const {
    if (adUnitId.empty())
        return AdError{kInvalidRequest, "Invalid request: the ad unit id is empty."};
    if (!settings_.loadError.empty())
        return AdError{kInternalError, settings_.loadError};
    if (settings_.mode == HouseAdMode::NoFill)
        return AdError{kNoFill, "No fill."};
    return std::nullopt;
}

// Takes turns through the promotions, shared by banners and full-screen ads: with three of them
// the loads get 0, 1, 2, 0 and so on. It takes the mutex, so callers must not hold it.
Promotion HouseAdService::nextPromotion() {
    const std::lock_guard<std::mutex> lock(mutex_);
    const std::uint32_t n = served_++;
    if (settings_.promotions.empty())
        return kFallbackPromotion;
    return settings_.promotions[n % settings_.promotions.size()];
}

void HouseAdService::load(AdFormat format, const std::string& adUnitId, const AdRequest&,
                          LoadAnswer onLoaded) {
    // The id is copied because the work runs after the caller's string may have gone.
    later(loadDelay(), [this, format, adUnitId, onLoaded = std::move(onLoaded)] {
        if (!onLoaded)
            return;
        if (std::optional<AdError> error = loadOutcome(adUnitId)) {
            onLoaded(nullptr, error);
            return;
        }
        // Reached only by a load that succeeds, so failures do not use up a turn.
        Promotion promotion = nextPromotion();
        std::string response = std::string("house ") + formatWord(format) + " ad for " + adUnitId +
                               ", promoting " + promotion.name;
        // Must be owned by a shared pointer: show() hands the service a shared_from_this().
        onLoaded(std::make_shared<HouseFullScreenAd>(*this, format, std::move(promotion),
                                                     std::move(response)),
                 std::nullopt);
    });
}

// Full-screen ads.

HouseFullScreenAd::HouseFullScreenAd(HouseAdService& service, AdFormat format, Promotion promotion,
                                     std::string response)
    : service_(service),
      format_(format),
      promotion_(std::move(promotion)),
      response_(std::move(response)) {}

// Speaks for this ad alone. show() can still be refused because another ad is on screen or the
// mode is Fail.
bool HouseFullScreenAd::canShow() const {
    const std::lock_guard<std::mutex> lock(service_.mutex_);
    return state_ == State::Ready;
}

std::optional<ResponseInfo> HouseFullScreenAd::responseInfo() const {
    return ResponseInfo{response_};
}

void HouseFullScreenAd::setEvents(FullScreenEvents events) {
    const std::lock_guard<std::mutex> lock(service_.mutex_);
    // Handlers set after destroy() are dropped, which keeps the ad silent.
    if (state_ != State::Destroyed)
        events_ = std::move(events);
}

void HouseFullScreenAd::show(std::function<void(const Reward&)> onReward) {
    service_.showFullScreen(shared_from_this(), std::move(onReward));
}

void HouseFullScreenAd::destroy() {
    // An ad destroyed while on screen stays there until the player closes it, silently.
    const std::lock_guard<std::mutex> lock(service_.mutex_);
    // The service's showing_ is left alone, so no other ad can open until the player closes this
    // one. closeFullScreen() then finds the state is not Showing and reports no closing.
    state_ = State::Destroyed;
    events_ = {};
    onReward_ = nullptr;
}

// Calls one handler of events_, chosen by member pointer, as in
// emit(&FullScreenEvents::failedToOpen, error). Whether the ad is destroyed is checked when the
// event is delivered, so events queued before destroy() are dropped too.
template <class Member, class... Args>
void HouseFullScreenAd::emit(Member member, Args&&... args) {
    // The expression is an lvalue, so decltype gives a reference; decay turns it into a plain type
    // and the handler is copied, out of reach of a setEvents() or destroy() meanwhile.
    std::decay_t<decltype(events_.*member)> handler;
    {
        const std::lock_guard<std::mutex> lock(service_.mutex_);
        if (state_ == State::Destroyed)
            return;
        handler = events_.*member;
    }
    // Without the lock: the handler may call back into the ad or the service.
    if (handler)
        handler(std::forward<Args>(args)...);
}

// Decides and claims under one lock. An ad refused because another is showing or because of the
// Fail mode stays Ready and can be tried again. Showing a destroyed ad is refused as well, but
// silently, since emit() drops its events.
void HouseAdService::showFullScreen(const std::shared_ptr<HouseFullScreenAd>& ad,
                                    std::function<void(const Reward&)> onReward) {
    std::optional<AdError> refused;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (ad->state_ != HouseFullScreenAd::State::Ready)
            refused = AdError{kAdReused, "The ad has already been shown."};
        else if (showing_)
            refused = AdError{kAdNotReady, "Another full-screen ad is already showing."};
        else if (settings_.mode == HouseAdMode::Fail)
            refused =
                AdError{kInternalError, "The house ad could not open its full-screen content."};
        if (!refused) {
            ad->state_ = HouseFullScreenAd::State::Showing;
            ad->onReward_ = std::move(onReward);
            // Holds the one full-screen place until closeFullScreen() releases it.
            showing_ = ad;
        }
    }
    if (refused) {
        later(0, [ad, error = *refused] { ad->emit(&FullScreenEvents::failedToOpen, error); });
        return;
    }
    onMainThread([this, ad] { present(ad); });
    // The card and these events travel through different queues, so a handler must not count on
    // the card being up already. Each emit checks the ad again: if the `opened` handler destroys
    // it, the two events after it are not sent.
    later(0, [ad] {
        ad->emit(&FullScreenEvents::opened);
        ad->emit(&FullScreenEvents::impression);
        // House ads earn nothing; the network still says what each one was worth.
        ad->emit(&FullScreenEvents::paid, AdValue{0, "USD"});
    });
}

void HouseAdService::earnReward(const std::shared_ptr<HouseFullScreenAd>& ad) {
    std::function<void(const Reward&)> onReward;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (ad->state_ != HouseFullScreenAd::State::Showing || ad->rewarded_)
            return;
        // Marked under the lock, so one showing pays once. An ad no longer in the Showing state
        // earns nothing.
        ad->rewarded_ = true;
        onReward = ad->onReward_;
    }
    later(0, [this, ad, onReward = std::move(onReward),
              reward = Reward{settings_.rewardType, settings_.rewardAmount}] {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            // Only destroying the ad cancels a reward already earned; closing it before the answer
            // goes out does not.
            if (ad->state_ == HouseFullScreenAd::State::Destroyed)
                return;
        }
        if (onReward)
            onReward(reward);
    });
}

// Main thread. Translates the ad's format into the times and callbacks of the card. The callbacks
// hold `ad`, so it lives at least as long as its card, even when the game has let go of it.
void HouseAdService::present(const std::shared_ptr<HouseFullScreenAd>& ad) {
    FullScreenShow show;
    show.promotion = ad->promotion();
    show.onClose = [this, ad] { closeFullScreen(ad); };
    show.onClick = [this, ad] { clickFullScreen(ad); };
    switch (ad->format()) {
        case AdFormat::Interstitial:
            show.closeAfter = settings_.interstitialCloseAfter;
            break;
        case AdFormat::AppOpen:
            show.closeAfter = settings_.appOpenCloseAfter;
            break;
        case AdFormat::Rewarded:
            // The player may leave early, without the reward.
            show.badge = "AD - WATCH TO THE END FOR A REWARD";
            // The close button comes no later than the reward: with 5 seconds for an interstitial
            // and a watch time of 3, it appears after 3.
            show.closeAfter =
                std::min(settings_.interstitialCloseAfter, settings_.rewardedWatchSeconds);
            show.rewardAfter = settings_.rewardedWatchSeconds;
            show.onReward = [this, ad] { earnReward(ad); };
            break;
    }
    screen_->present(std::move(show));
}

// Only the step from Showing to Done reports a closing, so a repeated press reports nothing. The
// card is taken down either way, since a destroyed ad still has one.
void HouseAdService::closeFullScreen(const std::shared_ptr<HouseFullScreenAd>& ad) {
    bool closed = false;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        closed = ad->state_ == HouseFullScreenAd::State::Showing;
        if (closed)
            ad->state_ = HouseFullScreenAd::State::Done;
        // Compared first, so a late call for one ad cannot give up the place of another.
        if (showing_ == ad)
            showing_.reset();
    }
    screen_->dismissFullScreen();
    if (closed)
        later(0, [ad] { ad->emit(&FullScreenEvents::closed); });
}

// A click is only reported; the card stays up until it is closed.
void HouseAdService::clickFullScreen(const std::shared_ptr<HouseFullScreenAd>& ad) {
    later(0, [ad] { ad->emit(&FullScreenEvents::clicked); });
}

// Banners.

AdSize HouseAdService::landscapeAnchoredAdaptiveBannerSize(int width) const {
    // Integer arithmetic: 720 × 8 / 100 gives 57, inside the limits of 50 and 90. The width is
    // passed back as it came, so kFullWidth still reaches the layout code.
    const int height = std::clamp(kReferenceHeight * kBannerShare / 100, 50, 90);
    return {width, height};
}

std::shared_ptr<BannerView> HouseAdService::createBannerView(const std::string& adUnitId,
                                                             AdSize size, AdPosition position) {
    auto view = std::make_shared<HouseBannerView>(*this, adUnitId, size, position);
    // Has the strip built right away; it stays hidden until an ad has loaded.
    bannerChanged(view);
    return view;
}

// The view's state is read when the refresh runs, not here, so several quick changes end in the
// latest one. Holding `view` keeps it alive until then.
void HouseAdService::bannerChanged(const std::shared_ptr<HouseBannerView>& view) {
    onMainThread([this, view] { screen_->refreshBanner(view); });
}

// A load on a destroyed view ends without an event. A failed one leaves an earlier ad in place, as
// loaded_ and the promotion are not touched.
void HouseAdService::loadBanner(const std::shared_ptr<HouseBannerView>& view) {
    later(loadDelay(), [this, view] {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (view->destroyed_)
                return;
        }
        if (std::optional<AdError> error = loadOutcome(view->adUnitId_)) {
            view->emit(&BannerEvents::loadFailed, *error);
            return;
        }
        Promotion promotion = nextPromotion();
        {
            // Set together under the lock, so look() cannot pair the loaded flag with a promotion
            // not yet filled in. The response text uses the promotion's name and has to come
            // before the move.
            const std::lock_guard<std::mutex> lock(mutex_);
            view->loaded_ = true;
            view->response_ =
                "house banner ad for " + view->adUnitId_ + ", promoting " + promotion.name;
            view->promotion_ = std::move(promotion);
        }
        bannerChanged(view);
        view->emit(&BannerEvents::loaded);
        view->emit(&BannerEvents::impression);
        view->emit(&BannerEvents::paid, AdValue{0, "USD"});
    });
}

void HouseAdService::clickBanner(const std::shared_ptr<HouseBannerView>& view) {
    // A pressed banner opens its promotion over the game, to be closed at once.
    later(0, [view] {
        view->emit(&BannerEvents::clicked);
        view->emit(&BannerEvents::opened);
    });
    FullScreenShow show;
    // The promotion is copied at the press, so a reload of the banner does not change the opened
    // card. closeAfter keeps its default of 0, which brings the close button at once.
    show.promotion = view->look().promotion;
    show.onClose = [this, view] {
        screen_->dismissFullScreen();
        later(0, [view] { view->emit(&BannerEvents::closed); });
    };
    screen_->present(std::move(show));
}

HouseBannerView::HouseBannerView(HouseAdService& service, std::string adUnitId, AdSize size,
                                 AdPosition position)
    : service_(service), adUnitId_(std::move(adUnitId)), size_(size), position_(position) {}

void HouseBannerView::setEvents(BannerEvents events) {
    const std::lock_guard<std::mutex> lock(service_.mutex_);
    if (!destroyed_)
        events_ = std::move(events);
}

void HouseBannerView::load(const AdRequest&) {
    service_.loadBanner(shared_from_this());
}

// Before an ad has loaded this only records the wish; look() shows the banner once both conditions
// hold.
void HouseBannerView::show() {
    {
        const std::lock_guard<std::mutex> lock(service_.mutex_);
        if (destroyed_)
            return;
        hidden_ = false;
    }
    service_.bannerChanged(shared_from_this());
}

void HouseBannerView::hide() {
    {
        const std::lock_guard<std::mutex> lock(service_.mutex_);
        if (destroyed_)
            return;
        // Remembered across loads: an ad that arrives while the banner is hidden stays out of
        // sight until show().
        hidden_ = true;
    }
    service_.bannerChanged(shared_from_this());
}

void HouseBannerView::destroy() {
    {
        const std::lock_guard<std::mutex> lock(service_.mutex_);
        if (destroyed_)
            return;
        // Final: later show, hide and setEvents calls do nothing, and events still queued are
        // dropped. The refresh below removes the strip.
        destroyed_ = true;
        events_ = {};
    }
    service_.bannerChanged(shared_from_this());
}

std::optional<ResponseInfo> HouseBannerView::responseInfo() const {
    const std::lock_guard<std::mutex> lock(service_.mutex_);
    if (!loaded_)
        return std::nullopt;
    return ResponseInfo{response_};
}

// One copy taken under the lock, so the main thread can lay out the strip from values that belong
// together.
HouseBannerView::Look HouseBannerView::look() const {
    const std::lock_guard<std::mutex> lock(service_.mutex_);
    return {destroyed_, loaded_ && !hidden_ && !destroyed_, size_, position_, promotion_};
}

// Works like the full-screen ad's emit(): the handler is copied under the lock and called without
// it, so it may call back into the view.
template <class Member, class... Args>
void HouseBannerView::emit(Member member, Args&&... args) {
    std::decay_t<decltype(events_.*member)> handler;
    {
        const std::lock_guard<std::mutex> lock(service_.mutex_);
        if (destroyed_)
            return;
        handler = events_.*member;
    }
    if (handler)
        handler(std::forward<Args>(args)...);
}

}  // namespace engine::ads
