/*
 * Keeps shape bounds as leaves of a Bullet tree, each carrying its id, which build refills from
 * scratch and query gathers through a collector.
 */
#include "platform/physics/static_tree.hpp"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <cstddef>

namespace engine {
namespace {

btDbvtVolume volumeOf(const Aabb& box) {
    return btDbvtVolume::FromMM(btVector3(box.min.x, box.min.y, box.min.z),
                                btVector3(box.max.x, box.max.y, box.max.z));
}

struct Collector : btDbvt::ICollide {
    std::vector<std::uint32_t>* out = nullptr;
    void Process(const btDbvtNode* leaf) override {
        out->push_back(static_cast<std::uint32_t>(leaf->dataAsInt));
    }
};

}  // namespace

struct StaticTree::Tree {
    btDbvt tree;
    // Kept between queries so its memory is reused. Being changed by a const query, it rules out
    // two queries at once on one tree.
    mutable btNodeStack stack;
};

StaticTree::StaticTree() : tree_(std::make_unique<Tree>()) {}
StaticTree::~StaticTree() = default;

void StaticTree::build(const std::vector<Aabb>& bounds, const std::vector<std::uint32_t>& ids) {
    tree_->tree.clear();
    // An entry without a partner in the other list is left out.
    for (std::size_t i = 0; i < bounds.size() && i < ids.size(); ++i) {
        btDbvtNode* leaf = tree_->tree.insert(volumeOf(bounds[i]), nullptr);
        // Ids above INT_MAX survive the trip through int, as Process casts them back.
        leaf->dataAsInt = static_cast<int>(ids[i]);
    }
    // Built once per change and queried every step: worth balancing from the top down.
    tree_->tree.optimizeTopDown();
}

void StaticTree::query(const Aabb& box, std::vector<std::uint32_t>& out) const {
    out.clear();
    Collector collect;
    collect.out = &out;
    tree_->tree.collideTVNoStackAlloc(tree_->tree.m_root, volumeOf(box), tree_->stack, collect);
}

}  // namespace engine
