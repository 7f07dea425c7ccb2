#pragma once
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/content/type_builder.hpp"
#include "platform/content/type_info.hpp"

namespace engine {

// The one table of authorable types: components with their fields and bindable operations,
// plain records, enums by name and asset types. The scene loader, the action binder, the
// copier's reference remapping and the docs generator all read it; nothing else lists types.
//
// Every component also has the built-in operation SetEnabled(bool), and every scene object the
// built-in operation SetActive(bool) (on the pseudo type "Object").
class Registry {
public:
    // Built on first use from every Registration; a registration mistake (a duplicate name, a
    // field of an unregistered record type) stops the program with a message naming the fix.
    static const Registry& get();

    const TypeInfo* find(std::string_view name) const;
    const TypeInfo* find(const std::type_info& type) const;
    template <class T>
    const TypeInfo* of() const {
        return find(typeid(T));
    }
    // The registered type of a live component: its exact type, or the nearest registered base.
    const TypeInfo* typeOf(const Component& component) const;

    const TypeInfo& objectType() const { return object_; }
    // An operation of `type`, its bases or the built-ins every component has.
    const Operation* findOperation(const TypeInfo& type, std::string_view name) const;
    // Every type, sorted by name (for the docs and for "allowed" lists in error messages).
    const std::vector<const TypeInfo*>& types() const { return sorted_; }
    std::vector<std::string> names(TypeKind kind) const;

    Registry();  // built by get(); public for tests of the builder only

private:
    void add(std::string name, const std::type_info& type,
             const std::function<void(TypeInfo&)>& fill);
    void resolveBases();
    void check() const;

    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string_view, const TypeInfo*> byName_;
    std::unordered_map<std::type_index, const TypeInfo*> byType_;
    std::vector<const TypeInfo*> sorted_;
    TypeInfo object_;
    TypeInfo componentBuiltins_;
    TypeInfo anyAsset_;
};

}  // namespace engine
