/*
 * Holds the game at its first screen until a consent flag is stored. StartUp lets
 * ShowUserConsentPanle either open the panel or go on at once; a fresh consent and a stored one
 * both lead to initializeAds and then LoadNextScene. Apart from that, StartUp sets canUseClick
 * after a delay, and onPointerClick ignores clicks until then.
 */
#include "menus/UserConsentManager.hpp"

#include "menus/AdsCall.hpp"
#include "platform/app/app.hpp"
#include "platform/content/registry.hpp"
#include "platform/prefs.hpp"
#include "platform/world.hpp"
#include "ui/RequireSceneManager.hpp"

namespace {

// Clicks on the text count only after this long, so the tap that started the game does not
// follow a link.
constexpr double kClickDelaySeconds = 1.5;
// The scene that follows the consent step.
constexpr int kNextBuildIndex = 1;

// Searching backwards from position 0 can match only at the very start, so an id with the prefix
// further in does not count.
bool isWebLink(const std::string& id) {
    // Case as written: "HTTPS://" is not taken for a web address.
    return id.rfind("http://", 0) == 0 || id.rfind("https://", 0) == 0;
}

}  // namespace

void UserConsentManager::awake() {
    _cameraToUse = _canvasToCheck->eventCamera();
}

engine::Routine UserConsentManager::StartUp() {
    ShowUserConsentPanle();
    co_await engine::WaitForSeconds{kClickDelaySeconds};
    canUseClick = true;
}

void UserConsentManager::ShowUserConsentPanle() {
    // A missing entry reads as 0 and so counts as not yet agreed; ConsentYes stores 1.
    if (engine::Prefs::getInt(consentPref, 0) == 0) {
        consentPanel->setActive(true);
        return;
    }
    initializeAds();
    startRoutine(LoadNextScene());
}

void UserConsentManager::ConsentYes() {
    engine::Prefs::setInt(consentPref, 1);
    initializeAds();
    startRoutine(LoadNextScene());
}

void UserConsentManager::ConsentNo() {
    // Nothing is stored on a refusal, so the next start asks again.
    world().app().quit();
}

void UserConsentManager::initializeAds() {
    callAds("ad initialisation", [](AdmobManager& ads) { ads.InitializeAdmob(); });
}

engine::Routine UserConsentManager::LoadNextScene() {
    consentPanel->setActive(false);
    loadingPanel->setActive(true);
    // The load begins only after this wait, so the loading panel stays up for at least loadTime
    // seconds.
    co_await engine::WaitForSeconds{loadTime};
    requireSceneManager(world()).loadSceneAsync(kNextBuildIndex);
}

void UserConsentManager::onPointerClick(const engine::PointerEvent& e) {
    if (!canUseClick)
        return;
    const int index = _linkTextBox->linkAt(e.position, _cameraToUse);
    // A negative index means no link was hit, and must be turned away before the cast to an
    // unsigned index.
    if (index < 0)
        return;
    const engine::TextLink& link = _linkTextBox->links()[static_cast<std::size_t>(index)];
    // The id decides the route, but subscribers get the visible text; with no subscribers the
    // click does nothing.
    if (isWebLink(link.id))
        world().app().openUrl(link.id);
    else if (ClickedOnLink.hasSubscribers())
        ClickedOnLink.raise(link.text);
}

void UserConsentManager::OpenPrivacyPolicy() {
    world().app().openUrl(privacyPolicyLink);
}

void UserConsentManager::describe(engine::TypeBuilder<UserConsentManager>& t) {
    t.field("consentPanel", &UserConsentManager::consentPanel);
    t.field("loadingPanel", &UserConsentManager::loadingPanel);
    t.field("loadTime", &UserConsentManager::loadTime);
    t.field("consentPref", &UserConsentManager::consentPref);
    t.field("_linkTextBox", &UserConsentManager::_linkTextBox);
    t.field("_canvasToCheck", &UserConsentManager::_canvasToCheck);
    t.field("privacyPolicyLink", &UserConsentManager::privacyPolicyLink);
    t.op<&UserConsentManager::ConsentYes>("ConsentYes");
    t.op<&UserConsentManager::ConsentNo>("ConsentNo");
    t.op<&UserConsentManager::OpenPrivacyPolicy>("OpenPrivacyPolicy");
}

static const engine::Registration<UserConsentManager> registration("UserConsentManager");
