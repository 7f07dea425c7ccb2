#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

// The live components of one kind that a service walks each frame (canvases, animators, audio
// sources), in the order they went live. Removing leaves a hole, so a walk in progress is never
// disturbed; holes are dropped before the next walk. Adding and removing cost O(1) and allocate
// only when the list grows past its largest size so far.
template <class T>
class LiveList {
public:
    // Kept by each item. A copied component is not in the list, so a copied slot is empty.
    class Slot {
    public:
        Slot() = default;
        Slot(const Slot&) {}
        Slot& operator=(const Slot&) { return *this; }
        bool inList() const { return index_ != kNone; }

    private:
        friend class LiveList;
        std::uint32_t index_ = kNone;
    };

    void add(T& item, Slot& slot) {
        if (slot.inList())
            return;
        slot.index_ = static_cast<std::uint32_t>(items_.size());
        items_.push_back({&item, &slot});
    }

    void remove(Slot& slot) {
        if (!slot.inList())
            return;
        items_[slot.index_] = {nullptr, nullptr};
        slot.index_ = kNone;
        ++holes_;
    }

    // Calls fn(T&) for every item live when the walk began and still live when its turn comes.
    template <class Fn>
    void forEach(Fn&& fn) {
        compact();
        const std::size_t count = items_.size();
        for (std::size_t i = 0; i < count; ++i)
            if (T* item = items_[i].first)
                fn(*item);
    }

    // Items in order, with holes as null; for read-only walks that must not compact.
    std::size_t capacitySpan() const { return items_.size(); }
    T* at(std::size_t index) const { return items_[index].first; }
    std::size_t size() const { return items_.size() - holes_; }

    void compact() {
        if (holes_ == 0)
            return;
        std::size_t kept = 0;
        for (auto& entry : items_) {
            if (!entry.first)
                continue;
            entry.second->index_ = static_cast<std::uint32_t>(kept);
            items_[kept++] = entry;
        }
        items_.resize(kept);
        holes_ = 0;
    }

private:
    static constexpr std::uint32_t kNone = UINT32_MAX;
    std::vector<std::pair<T*, Slot*>> items_;
    std::size_t holes_ = 0;
};

}  // namespace engine
