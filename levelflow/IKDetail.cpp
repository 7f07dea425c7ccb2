/*
 * Registers the fields of an IKDetail, so that the entries of IKHandler's IKHandles list can be
 * authored.
 */
#include "levelflow/IKDetail.hpp"

#include "platform/content/registry.hpp"

void IKDetail::describe(engine::TypeBuilder<IKDetail>& t) {
    t.field("Name", &IKDetail::Name);
    t.field("IKGoal", &IKDetail::IKGoal);
    t.field("IKActive", &IKDetail::IKActive);
    t.field("IKTransform", &IKDetail::IKTransform);
}

static const engine::Registration<IKDetail> registration("IKDetail");
