#pragma once
#include "levelflow/TriggerHandler.hpp"

// The zone of a vehicle's field tool: a trigger zone that also hands every tagged collider
// that enters to the active batch set, once for each time its tag is listed.
class BatchTriggerHandler : public engine::ComponentOf<BatchTriggerHandler, TriggerHandler> {
public:
    const char* typeName() const override { return "BatchTriggerHandler"; }

    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::TypeBuilder<BatchTriggerHandler>& t);
};
