/*
 * Turns a C++ field type into a ValueType: a kind tag plus plain function pointers that read and
 * write a field of that type through a void pointer. valueTypeOf<T>() keeps one description per
 * type, and makeValueType<T>() fills it by testing T against the supported types at compile time.
 * Lists point to the description of their element, so nested types form a chain. Code holding only
 * a field's address picks its route by kind, then calls the pointers that kind fills in; the rest
 * stay null.
 */
#pragma once
#include <cstddef>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/content/action_list.hpp"
#include "platform/content/asset.hpp"
#include "platform/content/authored.hpp"
#include "platform/content/template_ref.hpp"
#include "platform/math.hpp"
#include "platform/ref.hpp"

namespace engine {

class Asset;
class Component;
class Object;

// What a field of a registered type holds, as far as the loader, the copier and the docs care.
enum class ValueKind {
    Bool,
    Int,
    Float,
    Double,
    String,
    Vec2,
    Vec3,
    Quat,  // authored as Euler angles in degrees
    Color,
    Enum,
    Record,
    List,
    ObjectRef,
    ComponentRef,
    AssetRef,
    TemplateRef,
    ActionList,
};

// A type-erased description of one C++ field type, built at compile time by valueTypeOf<T>().
// The registry looks up `target` (enum, record, component or asset type) once every type has
// registered.
struct ValueType {
    // Decides which of the members below may be used; check it before calling through a pointer.
    ValueKind kind;
    const std::type_info* target = nullptr;
    // Null for other kinds. A std::vector<std::vector<int>> gives List, whose element is List,
    // whose element is Int.
    const ValueType* element = nullptr;  // lists

    // These three work on the whole vector. The index given to at is not checked, and the address
    // it returns lies in the vector's storage, so a resize that reallocates leaves it dangling.
    std::size_t (*size)(const void* list) = nullptr;
    void (*resize)(void* list, std::size_t count) = nullptr;
    void* (*at)(void* list, std::size_t index) = nullptr;

    // The number is cast straight to the enum without checking that it names an enumerator, so the
    // caller must have looked it up first.
    void (*setEnum)(void* value, long long number) = nullptr;
    long long (*getEnum)(const void* value) = nullptr;

    // Object, component and template references.
    Handle (*getHandle)(const void* ref) = nullptr;
    // Filled in for object and component references only; it stays null for TemplateRef, which
    // does set the other two.
    const char* (*getLabel)(const void* ref) = nullptr;
    void (*setTarget)(void* ref, Entity* target, const char* label) = nullptr;

    // The asset must really be of the type in target, because it is downcast without a runtime
    // check.
    void (*setAsset)(void* ref, const Asset* asset, const char* label) = nullptr;
};

// Declared ahead of its definition because makeValueType calls it for the elements of a list.
template <class T>
const ValueType& valueTypeOf();

namespace detail {

// Depends on T so that a static_assert using it fires only when its branch is instantiated, not
// whenever the header is parsed.
template <class T>
inline constexpr bool kAlwaysFalse = false;

// The traits below define their member type only in the matching specialization, so it can be
// named only inside the if constexpr branch that tested value.
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
    using Element = T;
};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

template <class T>
struct IsAssetRef : std::false_type {};
template <class T>
struct IsAssetRef<AssetRef<T>> : std::true_type {
    using Target = T;
};

// The dynamic_cast turns a target of another type into a null reference. The label is stored
// either way, so an unresolved reference still carries its text.
template <class Target>
void setRefTarget(void* ref, Entity* target, const char* label) {
    Target* typed = target ? dynamic_cast<Target*>(target) : nullptr;
    Ref<Target> value(typed);
    value.setLabel(label);
    *static_cast<Ref<Target>*>(ref) = value;
}

template <class T>
ValueType makeValueType() {
    // Types are matched exactly and in order. Strings, vectors and references are classes too, so
    // their branches must come before the record branch, which would otherwise take those that can
    // be default constructed and copied. An unsigned or a long matches nothing and ends at the
    // last assertion.
    if constexpr (std::is_same_v<T, bool>) {
        return {ValueKind::Bool};
    } else if constexpr (std::is_same_v<T, int>) {
        return {ValueKind::Int};
    } else if constexpr (std::is_same_v<T, float>) {
        return {ValueKind::Float};
    } else if constexpr (std::is_same_v<T, double>) {
        return {ValueKind::Double};
    } else if constexpr (std::is_same_v<T, std::string>) {
        return {ValueKind::String};
    } else if constexpr (std::is_same_v<T, Vec2>) {
        return {ValueKind::Vec2};
    } else if constexpr (std::is_same_v<T, Vec3>) {
        return {ValueKind::Vec3};
    } else if constexpr (std::is_same_v<T, Quat>) {
        return {ValueKind::Quat};
    } else if constexpr (std::is_same_v<T, Color>) {
        return {ValueKind::Color};
    } else if constexpr (std::is_enum_v<T>) {
        ValueType t{ValueKind::Enum, &typeid(T)};
        t.setEnum = [](void* v, long long n) { *static_cast<T*>(v) = static_cast<T>(n); };
        t.getEnum = [](const void* v) { return static_cast<long long>(*static_cast<const T*>(v)); };
        return t;
    } else if constexpr (IsVector<T>::value) {
        using E = typename IsVector<T>::Element;
        static_assert(!std::is_same_v<E, bool>,
                      "std::vector<bool> has no addressable elements: "
                      "use std::vector<char> or a list of records");
        ValueType t{ValueKind::List};
        // The element's description lives in a static of its own, so this pointer stays valid. A
        // record is described by its type_info alone, so a struct holding a vector of itself does
        // not recurse endlessly here.
        t.element = &valueTypeOf<E>();
        t.size = [](const void* l) { return static_cast<const T*>(l)->size(); };
        // Growing value-initializes the new elements; shrinking drops the tail and keeps the rest.
        t.resize = [](void* l, std::size_t n) { static_cast<T*>(l)->resize(n); };
        t.at = [](void* l, std::size_t i) -> void* { return &(*static_cast<T*>(l))[i]; };
        return t;
    } else if constexpr (IsRef<T>::value) {
        using Target = typename IsRef<T>::Target;
        // Only Ref<Object> itself counts as an object reference; a Ref to any other type is a
        // component reference, told apart by target.
        constexpr bool toObject = std::is_same_v<Target, Object>;
        ValueType t{toObject ? ValueKind::ObjectRef : ValueKind::ComponentRef, &typeid(Target)};
        t.getHandle = [](const void* r) { return static_cast<const T*>(r)->handle(); };
        t.getLabel = [](const void* r) { return static_cast<const T*>(r)->label(); };
        t.setTarget = &setRefTarget<Target>;
        return t;
    } else if constexpr (IsAssetRef<T>::value) {
        using Target = typename IsAssetRef<T>::Target;
        static_assert(std::is_base_of_v<Asset, Target>, "AssetRef<T> needs T derived from Asset");
        ValueType t{ValueKind::AssetRef, &typeid(Target)};
        t.setAsset = [](void* r, const Asset* a, const char* label) {
            *static_cast<T*>(r) = T(static_cast<const Target*>(a), label);
        };
        return t;
    } else if constexpr (std::is_same_v<T, TemplateRef>) {
        ValueType t{ValueKind::TemplateRef};
        // A TemplateRef wraps a Ref<Object> to the prototype, so the handle comes from that inner
        // reference.
        t.getHandle = [](const void* r) {
            return static_cast<const TemplateRef*>(r)->reference().handle();
        };
        t.setTarget = [](void* r, Entity* target, const char* label) {
            Ref<Object> prototype(target ? dynamic_cast<Object*>(target) : nullptr);
            prototype.setLabel(label);
            *static_cast<TemplateRef*>(r) = TemplateRef(prototype);
        };
        return t;
    } else if constexpr (std::is_same_v<T, ActionList>) {
        return {ValueKind::ActionList};
    } else if constexpr (IsAuthored<T>::value) {
        static_assert(kAlwaysFalse<T>, "Authored<T> wraps a whole field; do not nest it");
    } else if constexpr (std::is_class_v<T> && !std::is_base_of_v<Entity, T> &&
                         std::is_default_constructible_v<T> && std::is_copy_assignable_v<T>) {
        // A plain record; it must be registered too (checked when the registry is built).
        return {ValueKind::Record, &typeid(T)};
    } else {
        static_assert(kAlwaysFalse<T>,
                      "unsupported field type: use bool, int, float, double, std::string, Vec2, "
                      "Vec3, Quat, Color, a registered enum or record, std::vector of those, "
                      "Ref<Object>, Ref<SomeComponent>, AssetRef<SomeAsset>, TemplateRef or "
                      "ActionList (optionally wrapped whole in Authored<...>)");
    }
}

}  // namespace detail

template <class T>
const ValueType& valueTypeOf() {
    // Built on the first call and kept from then on; later calls return the same address.
    static const ValueType type = detail::makeValueType<T>();
    return type;
}

}  // namespace engine
