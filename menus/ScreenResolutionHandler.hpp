#pragma once
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"

// Wide screens scale the widgets by height, so nothing is pushed off the top and bottom.
class ScreenResolutionHandler : public engine::ComponentOf<ScreenResolutionHandler> {
public:
    const char* typeName() const override { return "ScreenResolutionHandler"; }
    void start() override { SetMultiResolutionScreens(); }

    // Wider than 2:1, every loaded canvas with a scaler matches the height; wider than 1.7:1,
    // it leans toward it (0.8); otherwise the scalers keep their authored match.
    void SetMultiResolutionScreens();

    static void describe(engine::TypeBuilder<ScreenResolutionHandler>& t);
};
