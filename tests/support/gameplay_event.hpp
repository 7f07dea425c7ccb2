#pragma once
#include <utility>
#include <vector>

#include "levelflow/GameplayEvent.hpp"
#include "platform/content/action_list.hpp"

namespace testing_support {

// One timed step of an authored list: after `time` seconds, run `actions`.
inline GameplayEvent event(float time, std::vector<engine::Action> actions = {}) {
    GameplayEvent e;
    e.Time = time;
    e.DoWork = engine::ActionList(std::move(actions));
    return e;
}

}  // namespace testing_support
