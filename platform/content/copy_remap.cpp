/*
 * Makes references inside a copied object tree point at the copy instead of the original. The
 * first pass walks both trees side by side and maps each original handle to its counterpart; the
 * second goes through the registered fields of the copied components and replaces the handles
 * found in that map. The map must be complete before the second pass, because a component may
 * refer to an object that comes later in the tree.
 */
#include "platform/content/copy_remap.hpp"

#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "platform/component.hpp"
#include "platform/content/registry.hpp"
#include "platform/object.hpp"

namespace engine {
namespace {

// Packs index and generation into one number, so handles match only when both agree: index 2 with
// generation 5 gives 0x0000000200000005.
std::uint64_t key(Handle h) {
    return (static_cast<std::uint64_t>(h.index) << 32) | h.generation;
}

class Remapper {
public:
    // Pairs the two trees: copyTree copies children in order and components in order, leaving
    // out only components that cannot be copied.
    void pair(const Object& original, Object& copy) {
        map_.emplace(key(original.handle()), &copy);
        const auto& from = original.components();
        const auto& to = copy.components();
        std::size_t j = 0;
        for (std::size_t i = 0; i < from.size() && j < to.size(); ++i) {
            const Component& a = *from[i];
            const Component& b = *to[j];
            // This original component was left out of the copy, so only i advances. With types X,
            // Y, Z against X, Z, the Y is passed over and Z meets Z.
            if (typeid(a) != typeid(b))
                continue;
            {
                map_.emplace(key(from[i]->handle()), to[j].get());
                copies_.push_back(to[j].get());
                ++j;
            }
        }
        for (std::size_t c = 0; c < original.children().size() && c < copy.children().size(); ++c)
            pair(*original.children()[c], *copy.children()[c]);
    }

    void remapAll() {
        const Registry& registry = Registry::get();
        for (Component* c : copies_)
            if (const TypeInfo* type = registry.typeOf(*c))
                fields(*type, type->self(*c));
    }

private:
    // Null means that the handle points outside the copied subtree; callers then leave the
    // reference alone.
    Entity* mapped(Handle h) const {
        auto it = map_.find(key(h));
        return it == map_.end() ? nullptr : it->second;
    }

    void fields(const TypeInfo& type, void* self) {
        for (const FieldInfo& f : type.fields)
            value(*f.type, f.address(self));
    }

    // Calls itself for list elements and goes back through fields for records, so references
    // nested at any depth are reached.
    void value(const ValueType& type, void* address) {
        switch (type.kind) {
            case ValueKind::ObjectRef:
            case ValueKind::ComponentRef:
                // The label is read from the old reference and passed along with the new target.
                if (Entity* to = mapped(type.getHandle(address)))
                    type.setTarget(address, to, type.getLabel(address));
                break;
            case ValueKind::List:
                for (std::size_t i = 0, n = type.size(address); i < n; ++i)
                    value(*type.element, type.at(address, i));
                break;
            case ValueKind::Record:
                if (const TypeInfo* record = Registry::get().find(*type.target))
                    fields(*record, address);
                break;
            case ValueKind::ActionList:
                for (Action& action :
                     detail::ActionAccess::actions(*static_cast<ActionList*>(address))) {
                    // Target and argument are looked up separately, since one may point inside the
                    // subtree and the other outside it.
                    if (Entity* to = mapped(detail::ActionAccess::target(action)))
                        detail::ActionAccess::target(action) = to->handle();
                    Handle& argument = detail::ActionAccess::argument(action).reference;
                    if (Entity* to = mapped(argument))
                        argument = to->handle();
                }
                break;
            default:
                break;  // values, assets and templates are shared as they are
        }
    }

    std::unordered_map<std::uint64_t, Entity*> map_;
    std::vector<Component*> copies_;
};

}  // namespace

void remapCopiedReferences(const Object& original, Object& copy) {
    Remapper remapper;
    remapper.pair(original, copy);
    remapper.remapAll();
}

}  // namespace engine
