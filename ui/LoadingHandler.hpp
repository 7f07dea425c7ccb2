#pragma once
#include <string>

#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/object.hpp"
#include "platform/ref.hpp"
#include "platform/routine.hpp"
#include "platform/singleton.hpp"
#include "platform/ui/slider.hpp"

// The loading screen that covers a scene change. It lives across scene changes, so its panel
// stays up while the next scene loads; the receiving screen hides the panel at its start-up.
// Which load runs, and when, is up to the panel's content: ShowLoading only shows the panel and
// starts the bar's animation, which ends by calling LoadScene or LoadSceneAsync.
class LoadingHandler : public engine::ComponentOf<LoadingHandler>,
                       public engine::Singleton<LoadingHandler> {
public:
    const char* typeName() const override { return "LoadingHandler"; }
    void awake() override { registerInstance(*this); }
    void start() override;

    engine::Ref<engine::Object> LoadingScreen;
    engine::Ref<engine::Slider> Fill;  // its object carries the bar's animation

    // Stops the music, remembers the scene and shows the panel; loads nothing yet.
    void ShowLoading(const std::string& scene);
    // Shows the panel and loads the scene in the background, driving the bar itself.
    void ShowLoadingAsync(const std::string& scene);
    // Replaces the current scene with the remembered one at the end of this frame.
    void LoadScene();
    // Loads the remembered scene in the background; the panel and the music are left alone.
    void LoadSceneAsync();

    static void describe(engine::TypeBuilder<LoadingHandler>& t);

private:
    // The bar follows the load up to 90%; the new scene is let in one second after that, and
    // the bar reads full once it is in.
    engine::Routine LoadSceneAsyncRoutine();
    void setBarAnimation(bool enabled) const;

    std::string sceneToLoad = "MainMenu";
};
