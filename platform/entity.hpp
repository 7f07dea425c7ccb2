#pragma once
#include <cstdint>

namespace engine {

// Index plus generation: a handle to something that may have been destroyed. Generation 0 is
// the null handle, so a default-constructed handle never resolves.
struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
    friend bool operator==(Handle, Handle) = default;
};

// Anything a Ref can point at: scene objects and components. The entity owns a slot in one
// process-wide table; retiring the entity bumps the slot's generation, so every handle to it
// reads as missing from then on, whoever holds it.
class Entity {
public:
    Entity();
    Entity(const Entity&);  // a copy is a new entity with a handle of its own
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    Handle handle() const { return handle_; }
    static Entity* resolve(Handle handle);

protected:
    // Makes every handle to this entity read as missing, before the object itself goes away.
    void retire();

private:
    Handle handle_;
};

}  // namespace engine
