#pragma once
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"

// Keeps the screen from dimming and locking while the game runs (on the desktop: the screen
// saver stays off).
class NeverSleepInvoker : public engine::ComponentOf<NeverSleepInvoker> {
public:
    const char* typeName() const override { return "NeverSleepInvoker"; }
    void start() override;

    static void describe(engine::TypeBuilder<NeverSleepInvoker>& t);
};
