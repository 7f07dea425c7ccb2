/*
 * Runs trigger overlap detection as one pass per fixed step. Colliders live in numbered slots; a
 * step moves the bodies and the solid world, brings the slots' world shapes up to date, collects
 * the overlapping slot pairs in sorted order and merges them with the previous step's pairs into
 * events. Hooks run last and may add or remove colliders, so events carry slots and handles rather
 * than pointers and are looked up again before each side is told. New colliders and changed bodies
 * raise stale flags, and the rebuilding waits for the next step.
 */
#include "platform/physics/physics.hpp"

#include <algorithm>
#include <cstring>
#include <exception>

#include "platform/authoring_error.hpp"
#include "platform/object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/pose.hpp"
#include "platform/physics/rigidbody.hpp"

namespace engine {
namespace {

// Marks a collider that holds no slot. add and remove both test for it, so repeating either call
// does nothing.
constexpr std::uint32_t kNoSlot = UINT32_MAX;

// The numbers follow EventKind's order: Exit 0, Enter 1, Stay 2. That enum is private to Physics,
// so the kind travels through these free functions as an int.
const char* hookName(int kind) {
    switch (kind) {
        case 0:
            return "onTriggerExit";
        case 1:
            return "onTriggerEnter";
        default:
            return "onTriggerStay";
    }
}

// Every active and enabled component of `self`'s object hears the event about `other`.
void notify(Collider& self, Collider& other, int kind) {
    Object& o = self.object();
    const auto& components = o.components();
    // An index stays usable if a hook makes the list grow, where an iterator could dangle; the
    // size is read again each round.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        if (!c.isActiveAndEnabled())
            continue;
        // Caught per component, so one hook's exception does not keep the remaining components
        // from hearing the event.
        try {
            if (kind == 0)
                c.onTriggerExit(other);
            else if (kind == 1)
                c.onTriggerEnter(other);
            else
                c.onTriggerStay(other);
        } catch (const std::exception& error) {
            logAbandoned(o.name() + "." + hookName(kind), error);
        }
    }
}

}  // namespace

void Physics::add(Collider& collider) {
    if (collider.slot_.index != kNoSlot)
        return;
    std::uint32_t slot;
    // The slot freed last is reused first, and entries_ grows only when none is free. A collider
    // keeps its slot number until it is removed.
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(entries_.size());
        entries_.emplace_back();
    }
    Entry& entry = entries_[slot];
    entry.collider = &collider;
    entry.handle = collider.handle();
    entry.body = nullptr;
    // Makes the next refreshShapes work out body and shape, whatever the transforms say.
    entry.remembered = false;
    collider.slot_.index = slot;
    ++live_;
    listsStale_ = true;
}

void Physics::remove(Collider& collider) {
    const std::uint32_t slot = collider.slot_.index;
    if (slot == kNoSlot)
        return;
    // Drop the collider's pairs first, then tell the other sides: their hooks may change the
    // pairs again.
    std::vector<std::pair<std::uint32_t, Handle>> others;
    contacts_.erase(std::remove_if(contacts_.begin(), contacts_.end(),
                                   [&](const Contact& k) {
                                       if (k.a != slot && k.b != slot)
                                           return false;
                                       std::uint32_t other = k.a == slot ? k.b : k.a;
                                       // The handle is noted now, because the other slot may hold
                                       // a different collider by the time the hooks run. A pair
                                       // never announced is dropped without an exit.
                                       if (k.announced)
                                           others.emplace_back(other, entries_[other].handle);
                                       return true;
                                   }),
                    contacts_.end());
    if (entries_[slot].solid)
        solids_.removeStatic(slot);
    // The slot is cleared and released before any hook runs, so a hook may already add a collider,
    // even into this very slot.
    entries_[slot] = Entry{};
    freeSlots_.push_back(slot);
    collider.slot_.index = kNoSlot;
    --live_;
    listsStale_ = true;
    for (const auto& [other, handle] : others)
        if (Collider* stays = live(other, handle))
            notify(*stays, collider, static_cast<int>(EventKind::Exit));
}

void Physics::addBody(Rigidbody& body) {
    bodies_.add(body, body.slot_);
    // Any collider's nearest body may have changed, so the next step renews both the lookup index
    // and every entry.
    bodyIndexStale_ = shapesStale_ = true;
}

void Physics::removeBody(Rigidbody& body) {
    bodies_.remove(body.slot_);
    bodyIndexStale_ = shapesStale_ = true;
}

// Resolves a noted slot to its collider only while the same one sits there: if slot 3 was freed
// and now holds another handle, the result is null.
Collider* Physics::live(std::uint32_t slot, Handle handle) const {
    if (slot >= entries_.size())
        return nullptr;
    const Entry& entry = entries_[slot];
    return entry.collider && entry.handle == handle ? entry.collider : nullptr;
}

// The order matters. Shapes are read after both kinds of motion, and the body index must be
// current before refreshShapes asks bodyOf. Hooks come last, when contacts_ is already the new
// list, so a remove() made by a hook edits the list that counts.
void Physics::step() {
    moveBodies();
    if (bodyIndexStale_)
        refreshBodyIndex();
    solids_.step(static_cast<float>(time_.fixedDeltaTime));
    refreshShapes();
    findContacts();
    diffContacts();
    deliverEvents();
}

void Physics::moveBodies() {
    const auto dt = static_cast<float>(time_.fixedDeltaTime);
    bodies_.forEach([dt](Rigidbody& body) {
        // A resting body's transform is not written at all, so the bitwise comparison in unchanged
        // can still pass for its colliders.
        if (body.isKinematic || body.velocity == Vec3::zero())
            return;
        Transform& t = body.object().transform();
        t.setPosition(t.position() + body.velocity * dt);
    });
}

void Physics::refreshBodyIndex() {
    bodyIndex_.clear();
    bodies_.forEach([this](Rigidbody& body) { bodyIndex_.emplace_back(&body.object(), &body); });
    // Sorted by address only so that bodyOf can search by halves; the order has no other meaning.
    std::sort(bodyIndex_.begin(), bodyIndex_.end(),
              [](const auto& x, const auto& y) { return x.first < y.first; });
    bodyIndexStale_ = false;
}

Rigidbody* Physics::bodyOf(const Object& object) const {
    if (bodyIndex_.empty())
        return nullptr;
    // Starts at the object itself and climbs, so the nearest body wins: a part with its own body
    // under a vehicle with one belongs to its own.
    for (const Object* o = &object; o; o = o->parent()) {
        auto it = std::lower_bound(
            bodyIndex_.begin(), bodyIndex_.end(), o,
            [](const auto& entry, const Object* key) { return entry.first < key; });
        if (it != bodyIndex_.end() && it->first == o)
            return it->second;
    }
    return nullptr;
}

Physics::Local Physics::localOf(const Object& node) {
    const Transform& t = node.transform();
    return {t.localPosition(), t.localRotation(), t.localScale()};
}

namespace {
template <class T>
bool sameBits(const T& a, const T& b) {
    // Plain floats without padding: equal bits, equal values (and an unchanged NaN stays put).
    static_assert(sizeof(T) % sizeof(float) == 0);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

bool Physics::unchanged(const Entry& entry) const {
    if (!entry.remembered)
        return false;
    const Collider& c = *entry.collider;
    const Vec3 extent = c.extent();
    if (!sameBits(entry.center, c.center) || !sameBits(entry.extent, extent))
        return false;
    const Object* o = &c.object();
    // Node pointers are compared as well as values, so a changed parent is noticed even when the
    // new one has the same local pose.
    for (std::size_t i = 0; i < entry.depth; ++i, o = o->parent()) {
        const Link& link = entry.chain[i];
        if (o != link.node)
            return false;
        const Local now = localOf(*o);
        if (!sameBits(now, link.local))
            return false;
    }
    return o == nullptr;  // the chain has not grown a parent
}

// Fills the entry from the live transforms, along with the inputs that unchanged compares next
// time. Four levels fit: an object with three ancestors ends with node null and is remembered,
// while one with four ancestors stops at the limit and is not.
void Physics::recompute(Entry& entry) {
    const Object& o = entry.collider->object();
    entry.body = bodyOf(o);
    entry.shape = entry.collider->shapeAt(worldPose(o));
    entry.center = entry.collider->center;
    entry.extent = entry.collider->extent();
    entry.depth = 0;
    const Object* node = &o;
    for (; node && entry.depth < kRememberedDepth; node = node->parent())
        entry.chain[entry.depth++] = {node, localOf(*node)};
    // A deeper chain is computed afresh every step.
    entry.remembered = node == nullptr;
}

// Splits the occupied slots by whether they have a body, in ascending order. The tree is built
// from statics_, so it goes stale with it.
void Physics::rebuildLists() {
    statics_.clear();
    movers_.clear();
    for (std::uint32_t slot = 0; slot < entries_.size(); ++slot)
        if (entries_[slot].collider)
            (entries_[slot].body ? movers_ : statics_).push_back(slot);
    listsStale_ = false;
    treeStale_ = true;
}

void Physics::placeSolid(std::uint32_t slot) {
    Entry& entry = entries_[slot];
    // Removal is asked for only if the entry stood in the solid world before, which the solid flag
    // records.
    const bool solid = !entry.body && !entry.collider->isTrigger;
    if (solid)
        solids_.placeStatic(slot, entry.shape);
    else if (entry.solid)
        solids_.removeStatic(slot);
    entry.solid = solid;
}

void Physics::refreshShapes() {
    // Patches and zones rarely move: a shape whose transform chain and collider read as they
    // did is left as it was, and the tree of statics is rebuilt only when one of them changed.
    const bool all = shapesStale_;
    shapesStale_ = false;
    for (Entry& entry : entries_) {
        if (!entry.collider || (!all && unchanged(entry)))
            continue;
        // The old body and bounds are kept from before recompute overwrites them; comparing them
        // afterwards decides whether the lists or the tree went stale.
        const bool wasMover = entry.body != nullptr;
        const Aabb before = entry.shape.bounds;
        recompute(entry);
        placeSolid(static_cast<std::uint32_t>(&entry - entries_.data()));
        const bool isMover = entry.body != nullptr;
        if (wasMover != isMover)
            listsStale_ = true;  // reparented onto or off a body, or a body came or went
        // The tree is built from bounds and slots alone, so a static whose shape changes within
        // equal bounds leaves it valid.
        if (!isMover && (wasMover || before != entry.shape.bounds))
            treeStale_ = true;
    }
    if (listsStale_)
        rebuildLists();
    if (treeStale_) {
        staticBounds_.clear();
        // Filled side by side with statics_: staticBounds_[n] belongs to the slot in statics_[n].
        for (std::uint32_t slot : statics_)
            staticBounds_.push_back(entries_[slot].shape.bounds);
        tree_.build(staticBounds_, statics_);
        treeStale_ = false;
    }
}

void Physics::consider(std::uint32_t a, std::uint32_t b) {
    const Entry& x = entries_[a];
    const Entry& y = entries_[b];
    if (!x.collider->isTrigger && !y.collider->isTrigger)
        return;
    if (x.body && x.body == y.body)
        return;
    if (!overlaps(x.shape, y.shape))
        return;
    // Stored lower slot first, so 7 against 2 and 2 against 7 give the same key in diffContacts
    // and findContact.
    found_.push_back({std::min(a, b), std::max(a, b)});
}

void Physics::findContacts() {
    found_.clear();
    // Two statics are never compared, and each mover meets only the movers after it, so no two
    // movers are tested twice.
    for (std::size_t i = 0; i < movers_.size(); ++i) {
        const std::uint32_t mover = movers_[i];
        tree_.query(entries_[mover].shape.bounds, candidates_);
        for (std::uint32_t other : candidates_)
            consider(mover, other);
        // Movers against movers: there are few of them.
        for (std::size_t k = i + 1; k < movers_.size(); ++k)
            consider(mover, movers_[k]);
    }
    // The merge in diffContacts and the binary searches over the pairs rely on this order.
    std::sort(found_.begin(), found_.end());
}

// Walks both sorted lists together: a pair only in the old one exits, only in the new one enters,
// in both stays. With announced old pairs (1,2) (3,4) and found (1,2) (2,5), the events are Stay
// (1,2), Enter (2,5), Exit (3,4).
void Physics::diffContacts() {
    events_.clear();
    auto event = [this](EventKind kind, const Contact& k) {
        events_.push_back({kind, k.a, k.b, entries_[k.a].handle, entries_[k.b].handle});
    };
    std::size_t i = 0, j = 0;
    while (i < contacts_.size() || j < found_.size()) {
        if (j == found_.size() || (i < contacts_.size() && contacts_[i] < found_[j])) {
            if (contacts_[i].announced)
                events_.push_back({EventKind::Exit, contacts_[i].a, contacts_[i].b,
                                   entries_[contacts_[i].a].handle,
                                   entries_[contacts_[i].b].handle});
            ++i;
        } else if (i == contacts_.size() || found_[j] < contacts_[i]) {
            event(EventKind::Enter, found_[j]);
            ++j;
        } else {
            // The flag carries over to the new list. A pair that still overlaps but whose enter
            // was never delivered gets an Enter again instead of a Stay.
            found_[j].announced = contacts_[i].announced;
            event(found_[j].announced ? EventKind::Stay : EventKind::Enter, found_[j]);
            ++i;
            ++j;
        }
    }
    // The new pairs become current before any hook runs, and the old buffer is kept for the next
    // step to fill.
    contacts_.swap(found_);
}

void Physics::deliverEvents() {
    for (EventKind kind : {EventKind::Exit, EventKind::Enter, EventKind::Stay})
        for (std::size_t i = 0; i < events_.size(); ++i)
            if (events_[i].kind == kind)
                deliver(events_[i]);
}

// Expects a < b, as the events carry them. Erasing in remove keeps the remaining pairs in order,
// so the search holds in the middle of delivery too.
Physics::Contact* Physics::findContact(std::uint32_t a, std::uint32_t b) {
    Contact key{a, b};
    auto it = std::lower_bound(contacts_.begin(), contacts_.end(), key);
    return it != contacts_.end() && it->a == a && it->b == b ? &*it : nullptr;
}

void Physics::deliver(const Event& event) {
    Collider* a = live(event.a, event.handleA);
    Collider* b = live(event.b, event.handleB);
    if (!a || !b)
        return;  // one side left during this pass; its leaving was told already
    if (event.kind == EventKind::Enter) {
        Contact* contact = findContact(event.a, event.b);
        if (!contact)
            return;
        // Set before the hooks run: if one of them removes a collider, remove() finds the pair
        // announced and tells the other side its exit.
        contact->announced = true;
    }
    const int kind = static_cast<int>(event.kind);
    notify(*a, *b, kind);
    // The first side's hooks may have switched either collider off.
    a = live(event.a, event.handleA);
    b = live(event.b, event.handleB);
    if (a && b)
        notify(*b, *a, kind);
}

bool Physics::touching(const Collider& a, const Collider& b) const {
    // The arguments may come in either order; a collider without a slot touches nothing.
    std::uint32_t x = a.slot_.index, y = b.slot_.index;
    if (x == kNoSlot || y == kNoSlot)
        return false;
    Contact key{std::min(x, y), std::max(x, y)};
    return std::binary_search(contacts_.begin(), contacts_.end(), key);
}

void Physics::staticSolids(std::vector<StaticSolid>& out) const {
    out.clear();
    // Asks the colliders themselves instead of using the cached body and shape, which are renewed
    // only during a step.
    for (const Entry& entry : entries_)
        if (entry.collider && !entry.collider->isTrigger && !entry.collider->attachedRigidbody())
            out.push_back({entry.collider, entry.collider->worldShape()});
}

}  // namespace engine
