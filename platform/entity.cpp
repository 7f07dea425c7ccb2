/*
 * Hands out handles backed by one shared table of reusable slots. Constructing an entity takes a
 * slot, retiring it frees the slot under a new generation, and resolve returns the pointer only
 * while both generations match.
 */
#include "platform/entity.hpp"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Entity* entity = nullptr;
    std::uint32_t generation = 1;
};

// Main thread only, like every other part of the engine.
struct SlotTable {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeList;

    Handle acquire(Entity* entity) {
        std::uint32_t index;
        if (!freeList.empty()) {
            index = freeList.back();
            freeList.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots.size());
            slots.emplace_back();
        }
        slots[index].entity = entity;
        return {index, slots[index].generation};
    }

    void release(Handle handle) {
        Slot& slot = slots[handle.index];
        // A stale handle must not free the slot again, or its index would be listed twice and
        // shared by two entities.
        if (slot.generation != handle.generation)
            return;
        slot.entity = nullptr;
        // Skip 0 so a wrapped generation can never look like the null handle.
        if (++slot.generation == 0)
            slot.generation = 1;
        freeList.push_back(handle.index);
    }
};

SlotTable& table() {
    static SlotTable instance;
    return instance;
}

}  // namespace

Entity::Entity() : handle_(table().acquire(this)) {}
Entity::Entity(const Entity&) : handle_(table().acquire(this)) {}
Entity::~Entity() {
    retire();
}

void Entity::retire() {
    // The handle is cleared below, so the destructor releases nothing after an earlier retire.
    if (handle_)
        table().release(handle_);
    handle_ = {};
}

Entity* Entity::resolve(Handle handle) {
    if (!handle)
        return nullptr;
    SlotTable& t = table();
    if (handle.index >= t.slots.size())
        return nullptr;
    const Slot& slot = t.slots[handle.index];
    // Once slot 5 goes from generation 1 to 2, handle {5, 1} gives null even while a new entity
    // holds {5, 2}.
    return slot.generation == handle.generation ? slot.entity : nullptr;
}

}  // namespace engine
