#pragma once
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/ref.hpp"
#include "platform/routine.hpp"
#include "platform/ui/image.hpp"

// The splash: each time it is enabled it fills its bar over `loadngTime`, asks for the app-open
// ad, waits `appOpenTime` and loads the scene at build index `sceneIndex`.
class SplashHandler : public engine::ComponentOf<SplashHandler> {
public:
    const char* typeName() const override { return "SplashHandler"; }
    void onEnable() override;

    int sceneIndex = 0;
    float loadngTime = 0;
    float appOpenTime = 0.25f;
    engine::Ref<engine::Image> loadingBar;

    // Taken at the next enabling, when the waits are made.
    int SceneIndex() const { return sceneIndex; }
    void SceneIndex(int value) { sceneIndex = value; }
    float LoadTime() const { return loadngTime; }
    void LoadTime(float value) { loadngTime = value; }

    static void describe(engine::TypeBuilder<SplashHandler>& t);

private:
    engine::Routine Splash();

    engine::WaitForSeconds waitForSeconds{0};
    engine::WaitForSeconds waitForOpenAd{0};
};
