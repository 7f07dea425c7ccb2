#pragma once
#include <string>
#include <vector>

#include "platform/content/action_list.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/object.hpp"
#include "platform/ref.hpp"

// One timed step of an authored list: after `Time` seconds, make some objects active, others
// inactive, then run the bound actions. Levels, tasks, zones and cut-scenes are lists of these.
struct GameplayEvent {
    std::string Name;  // for authors only
    float Time = 0;    // seconds of scaled game time since the previous event of the list acted
    std::vector<engine::Ref<engine::Object>> ObjectsToEnable;
    std::vector<engine::Ref<engine::Object>> ObjectsToDisable;
    engine::ActionList DoWork;

    // What the event does once its wait is over, all within one frame. A missing object raises
    // the authoring error that ends the playback; the rest of the event does not run.
    void Act() const;

    static void describe(engine::TypeBuilder<GameplayEvent>& t);
};

using GameplayEvents = std::vector<GameplayEvent>;
