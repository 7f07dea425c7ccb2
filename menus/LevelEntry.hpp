#pragma once
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"

// The buttons of one level-selection entry: a press picks the entry's level
// position, a press on its lock plays that position after a rewarded ad.
class LevelEntry : public engine::ComponentOf<LevelEntry> {
public:
    const char* typeName() const override { return "LevelEntry"; }

    int Position = 0;

    void Click();
    void PlayUsingAd();

    static void describe(engine::TypeBuilder<LevelEntry>& t);
};
