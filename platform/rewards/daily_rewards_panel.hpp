#pragma once
#include <vector>

#include "platform/component.hpp"
#include "platform/content/authored.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/object.hpp"
#include "platform/ref.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"

namespace engine {

// How one day of the week looks on the panel.
struct DailyRewardDayView {
    Ref<Text> amount;     // what the day pays
    Ref<Object> claimed;  // shown on the days already claimed in this cycle
    Ref<Object> today;    // shown on today's day, waiting or claimed

    static void describe(TypeBuilder<DailyRewardDayView>& t);
};

// The calendar's panel, on the calendar's object: the week with the claimed days, today's and
// the ones to come, and a claim button that works while today's reward waits. `canvas` is the
// root of what is shown; the panel redraws itself each time that becomes visible, and after a
// claim.
class DailyRewardsPanel final : public ComponentOf<DailyRewardsPanel> {
public:
    static void describe(TypeBuilder<DailyRewardsPanel>& t);
    const char* typeName() const override { return "DailyRewardsPanel"; }

    Ref<Object> canvas;
    Authored<std::vector<DailyRewardDayView>> days;  // entry i shows day i of the cycle
    Ref<Button> claimButton;

    void Refresh();
    void Close();

    void update() override;

private:
    bool shown_ = false;
};

}  // namespace engine
