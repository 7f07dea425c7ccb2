#pragma once
#include <string>

#include "platform/app/event.hpp"
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/object.hpp"
#include "platform/ref.hpp"
#include "platform/routine.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/pointer.hpp"
#include "platform/ui/rich_text.hpp"

namespace engine {
class Camera;
}

// The first-run consent screen. On the very first start it shows the consent panel and waits;
// once the player has agreed, later starts go straight on. Agreeing starts the ads and moves on
// to the next scene behind the loading panel; declining quits. Clicks on the consent text's
// links reach it as the widget's pointer handler: web links open in the browser, other links
// are told to ClickedOnLink.
class UserConsentManager : public engine::ComponentOf<UserConsentManager>,
                           public engine::PointerHandler {
public:
    const char* typeName() const override { return "UserConsentManager"; }
    void awake() override;
    void start() override { startRoutine(StartUp()); }
    void onPointerClick(const engine::PointerEvent& e) override;

    engine::Ref<engine::Object> consentPanel;
    engine::Ref<engine::Object> loadingPanel;
    float loadTime = 0;
    std::string consentPref = "UC_YES";
    engine::Ref<engine::RichText> _linkTextBox;
    engine::Ref<engine::Canvas> _canvasToCheck;
    // The privacy policy, a document on a file-sharing service.
    std::string privacyPolicyLink = "https://drive.google.com/file/d/greenacre-farm-privacy/view";

    // The visible text of a clicked link that is not a web link.
    static inline engine::Event<const std::string&> ClickedOnLink;

    void ConsentYes();
    void ConsentNo();
    void OpenPrivacyPolicy();

    static void describe(engine::TypeBuilder<UserConsentManager>& t);

private:
    friend struct UserConsentManagerAccess;  // tests read whether clicks count yet

    engine::Routine StartUp();
    void ShowUserConsentPanle();
    engine::Routine LoadNextScene();
    void initializeAds();

    engine::Camera* _cameraToUse = nullptr;
    bool canUseClick = false;
};
