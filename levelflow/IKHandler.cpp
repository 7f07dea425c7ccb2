/*
 * Feeds limb goals and a look-at target to the animator during its IK callback. onAnimatorIK
 * writes the weights and marker pose of each IKHandles entry, then the look-at if LookIK is set.
 * setGoalMarker and setActive only edit entries, so their changes reach the character at the next
 * callback.
 */
#include "levelflow/IKHandler.hpp"

#include <string>

#include "platform/authoring_error.hpp"
#include "platform/content/registry.hpp"

void IKHandler::start() {
    animator = object().getComponent<engine::Animator>();
}

void IKHandler::onAnimatorIK(engine::Animator& character) {
    for (std::size_t i = 0; i < IKHandles.size(); ++i) {
        const IKDetail& entry = IKHandles[i];
        engine::Object* marker = entry.IKTransform.get();
        // A marker is required even for an entry that is not active, and a missing one also skips
        // the look-at below.
        if (!marker)
            throw engine::AuthoringError("IKHandler.IKHandles[" + std::to_string(i) + "] (" +
                                         entry.Name +
                                         ") has no IKTransform; the entries after it get no goals");
        // The weight alone decides whether a limb is pinned; the marker's pose is passed on in
        // both cases.
        const float weight = entry.IKActive ? 1.0f : 0.0f;
        character.setIKPositionWeight(entry.IKGoal, weight);
        character.setIKRotationWeight(entry.IKGoal, weight);
        character.setIKPosition(entry.IKGoal, marker->transform().position());
        character.setIKRotation(entry.IKGoal, marker->transform().rotation());
    }
    if (!LookIK)
        return;
    engine::Object* target = LookPOS.get();
    if (!target)
        throw engine::AuthoringError("IKHandler: LookIK is set without a LookPOS");
    character.setLookAtWeight(1.0f);
    character.setLookAtPosition(target->transform().position());
}

// Only the first entry with this goal gets the new marker; if none has it, nothing changes.
void IKHandler::setGoalMarker(engine::AvatarIKGoal goal, engine::Object& marker) {
    for (IKDetail& entry : IKHandles)
        if (entry.IKGoal == goal) {
            entry.IKTransform = marker;
            return;
        }
}

void IKHandler::setActive(int index, bool active) {
    // With 4 entries, indices 0 to 3 are accepted; -1 and 4 are reported.
    if (index < 0 || static_cast<std::size_t>(index) >= IKHandles.size())
        engine::throwIndexOutOfRange("IKHandler.IKHandles", index, IKHandles.size());
    IKHandles[static_cast<std::size_t>(index)].IKActive = active;
}

void IKHandler::describe(engine::TypeBuilder<IKHandler>& t) {
    t.field("LookIK", &IKHandler::LookIK);
    t.field("LookPOS", &IKHandler::LookPOS);
    t.field("IKHandles", &IKHandler::IKHandles);
    t.op<&IKHandler::ToggleLookIK>("ToggleLookIK");
    t.op<&IKHandler::SetLeftHandIK>("SetLeftHandIK");
    t.op<&IKHandler::SetRightHandIK>("SetRightHandIK");
    t.op<&IKHandler::SetLeftFootIK>("SetLeftFootIK");
    t.op<&IKHandler::SetRightFootIK>("SetRightFootIK");
    t.op<&IKHandler::TurnOnIK>("TurnOnIK");
    t.op<&IKHandler::TurnOffIK>("TurnOffIK");
}

static const engine::Registration<IKHandler> registration("IKHandler");
