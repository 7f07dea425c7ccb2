#pragma once
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/component.hpp"
#include "platform/content/type_info.hpp"
#include "platform/object.hpp"

namespace engine {

namespace detail {

template <class F>
struct MemberFn;
template <class R, class C, class... A>
struct MemberFn<R (C::*)(A...)> {
    using Class = C;
    using Args = std::tuple<A...>;
};
template <class R, class C, class... A>
struct MemberFn<R (C::*)(A...) const> : MemberFn<R (C::*)(A...)> {};
template <class R, class C, class... A>
struct MemberFn<R (C::*)(A...) noexcept> : MemberFn<R (C::*)(A...)> {};
template <class R, class C, class... A>
struct MemberFn<R (C::*)(A...) const noexcept> : MemberFn<R (C::*)(A...)> {};

// The argument's object or component, or an AuthoringError naming the content's reference.
Entity& requireTarget(const ActionArgument& argument);
[[noreturn]] void throwWrongTarget(const ActionArgument& argument);

// How an authored argument reaches a parameter of type P.
template <class P, class = void>
struct Argument {
    static_assert(kAlwaysFalse<P>,
                  "a bindable operation takes no argument or one of: bool, int, float, "
                  "std::string (or const std::string&), a registered enum, Object& / Object* / "
                  "Ref<Object>, SomeComponent& / SomeComponent* / Ref<SomeComponent>");
};

template <class P>
using Bare = std::remove_cv_t<std::remove_reference_t<P>>;

template <class P>
struct Argument<P, std::enable_if_t<std::is_same_v<Bare<P>, bool>>> {
    static constexpr ArgKind kind = ArgKind::Bool;
    using Target = void;
    static bool get(const ActionArgument& a) { return a.boolean; }
};
template <class P>
struct Argument<P, std::enable_if_t<std::is_same_v<Bare<P>, int>>> {
    static constexpr ArgKind kind = ArgKind::Int;
    using Target = void;
    static int get(const ActionArgument& a) { return a.integer; }
};
template <class P>
struct Argument<P, std::enable_if_t<std::is_same_v<Bare<P>, float>>> {
    static constexpr ArgKind kind = ArgKind::Float;
    using Target = void;
    static float get(const ActionArgument& a) { return a.real; }
};
template <class P>
struct Argument<P, std::enable_if_t<std::is_same_v<Bare<P>, std::string>>> {
    static constexpr ArgKind kind = ArgKind::String;
    using Target = void;
    static const std::string& get(const ActionArgument& a) { return a.text; }
};
template <class P>
struct Argument<P, std::enable_if_t<std::is_enum_v<Bare<P>>>> {
    static constexpr ArgKind kind = ArgKind::Enum;
    using Target = Bare<P>;
    static Target get(const ActionArgument& a) { return static_cast<Target>(a.integer); }
};

// AssetRef<U> (by value or const&): an asset named by its path under content/.
template <class P>
struct Argument<P, std::enable_if_t<IsAssetRef<Bare<P>>::value>> {
    using Target = typename IsAssetRef<Bare<P>>::Target;
    static constexpr ArgKind kind = ArgKind::Asset;
    static AssetRef<Target> get(const ActionArgument& a) {
        return AssetRef<Target>(static_cast<const Target*>(a.asset), a.label);
    }
};

template <class U>
constexpr ArgKind referenceKind() {
    static_assert(std::is_base_of_v<Entity, U>,
                  "a reference argument must be an Object or a Component type");
    return std::is_same_v<U, Object> ? ArgKind::ObjectRef : ArgKind::ComponentRef;
}

// U& : the target must exist when the action runs.
template <class P>
struct Argument<
    P, std::enable_if_t<std::is_lvalue_reference_v<P> && std::is_base_of_v<Entity, Bare<P>>>> {
    using Target = Bare<P>;
    static constexpr ArgKind kind = referenceKind<Target>();
    static Target& get(const ActionArgument& a) {
        auto* typed = dynamic_cast<Target*>(&requireTarget(a));
        if (!typed)
            throwWrongTarget(a);
        return *typed;
    }
};
// U* : null when missing.
template <class P>
struct Argument<
    P, std::enable_if_t<std::is_pointer_v<P> &&
                        std::is_base_of_v<Entity, std::remove_cv_t<std::remove_pointer_t<P>>>>> {
    using Target = std::remove_cv_t<std::remove_pointer_t<P>>;
    static constexpr ArgKind kind = referenceKind<Target>();
    static Target* get(const ActionArgument& a) {
        return dynamic_cast<Target*>(Entity::resolve(a.reference));
    }
};
// Ref<U> : checked on use, with the content's label.
template <class P>
struct Argument<P, std::enable_if_t<IsRef<Bare<P>>::value>> {
    using Target = typename IsRef<Bare<P>>::Target;
    static constexpr ArgKind kind = referenceKind<Target>();
    static Ref<Target> get(const ActionArgument& a) {
        Ref<Target> ref(dynamic_cast<Target*>(Entity::resolve(a.reference)));
        ref.setLabel(a.label);
        return ref;
    }
};

template <class T, auto Member>
void callOperation(Entity& target, const ActionArgument& argument) {
    using Args = typename MemberFn<decltype(Member)>::Args;
    T& self = static_cast<T&>(target);
    if constexpr (std::tuple_size_v<Args> == 0) {
        (void)argument;
        (self.*Member)();
    } else {
        using P = std::tuple_element_t<0, Args>;
        (self.*Member)(Argument<P>::get(argument));
    }
}

void addRegistrar(const char* name, const std::type_info& type,
                  std::function<void(TypeInfo&)> fill);

}  // namespace detail

// Declares one registered type: its fields, its bindable operations, its enumerators or its
// asset loader. Handed to the type's `describe` function; see registry.hpp.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // An authored field. Its kind comes from the member's C++ type; a field the content leaves
    // out keeps the member's initialiser.
    template <class M, class C>
    TypeBuilder& field(const char* name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "field(): the member must belong to this type");
        static_assert(!std::is_enum_v<T>, "enums have enumerators, not fields");
        if constexpr (detail::IsAuthored<M>::value) {
            using Inner = typename detail::IsAuthored<M>::Inner;
            info_.fields.push_back({name, &valueTypeOf<Inner>(),
                                    [member](void* self) -> void* {
                                        return &detail::AuthoredAccess::value(
                                            static_cast<T*>(self)->*member);
                                    },
                                    nullptr});
        } else {
            info_.fields.push_back(
                {name, &valueTypeOf<M>(),
                 [member](void* self) -> void* { return &(static_cast<T*>(self)->*member); },
                 nullptr});
        }
        return *this;
    }

    // What the field declared last must hold once read: `problem(value)` gives an empty text
    // when the value is fine, else what is wrong with it (reported as a content error at the
    // value's place).
    template <class M>
    TypeBuilder& check(std::string (*problem)(const M&)) {
        if (info_.fields.empty() || info_.fields.back().type != &valueTypeOf<M>())
            throw std::logic_error(info_.name + ": check() must follow the field it checks");
        info_.fields.back().check = [problem](const void* value) {
            return problem(*static_cast<const M*>(value));
        };
        return *this;
    }

    // A bindable operation: `t.op<&T::StartGame>("StartGame")`. Zero or one argument; its kind
    // comes from the member function's signature.
    template <auto Member>
    TypeBuilder& op(const char* name) {
        using Traits = detail::MemberFn<decltype(Member)>;
        static_assert(std::is_base_of_v<Component, T>, "only components have bindable operations");
        static_assert(std::is_base_of_v<typename Traits::Class, T>,
                      "op<&X::F>(): F must be a member function of this type or its base");
        using Args = typename Traits::Args;
        static_assert(std::tuple_size_v<Args> <= 1,
                      "a bindable operation takes zero or one argument");
        Operation operation{name, ArgKind::None, nullptr, &detail::callOperation<T, Member>};
        if constexpr (std::tuple_size_v<Args> == 1) {
            using Arg = detail::Argument<std::tuple_element_t<0, Args>>;
            operation.arg = Arg::kind;
            if constexpr (!std::is_void_v<typename Arg::Target>)
                operation.argTarget = &typeid(typename Arg::Target);
        }
        info_.operations.push_back(std::move(operation));
        return *this;
    }

    // Shares the fields and operations of a registered base type.
    template <class B>
    TypeBuilder& base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>,
                      "base<B>(): B must be a base");
        info_.base = &typeid(B);
        info_.toBase = [](void* self) -> void* { return static_cast<B*>(static_cast<T*>(self)); };
        return *this;
    }

    // Enumerators by name: t.values({{"PlowField", LevelType::PlowField}, ...}).
    TypeBuilder& values(std::initializer_list<std::pair<const char*, T>> enumerators) {
        static_assert(std::is_enum_v<T>, "values() is for enums");
        for (auto& [name, value] : enumerators)
            info_.enumerators.emplace_back(name, static_cast<long long>(value));
        return *this;
    }

    // Asset types: the file endings they load and the loader, which returns the asset or throws
    // a std::exception whose message says what is wrong with the file.
    template <class Loader>
    TypeBuilder& loader(std::initializer_list<const char*> extensions, Loader load) {
        static_assert(std::is_base_of_v<Asset, T>, "loader() is for asset types");
        for (const char* e : extensions)
            info_.extensions.emplace_back(e);
        info_.loadAsset = [load](const std::filesystem::path& file) -> std::unique_ptr<Asset> {
            return load(file);
        };
        return *this;
    }

private:
    TypeInfo& info_;
};

// Registers T under `name` from a static initializer, beside the class:
//
//   // in ui_button.cpp
//   void UIButton::describe(engine::TypeBuilder<UIButton>& t) {
//       t.field("OnClick", &UIButton::OnClick);
//       t.op<&UIButton::ClickBtn>("ClickBtn");
//   }
//   static const engine::Registration<UIButton> registration("UIButton");
//
// A type without a describe member (an enum, a record with public fields) passes a function:
//   static const engine::Registration<LevelType> levelType("LevelType", [](auto& t) {
//       t.values({{"PlowField", LevelType::PlowField}, ...});
//   });
// The table is built on first use, after every static initializer has run.
template <class T>
class Registration {
public:
    explicit Registration(const char* name)
        : Registration(name, [](TypeBuilder<T>& t) { T::describe(t); }) {}
    template <class Describe>
    Registration(const char* name, Describe describe) {
        detail::addRegistrar(name, typeid(T), [describe](TypeInfo& info) {
            fillKind(info);
            TypeBuilder<T> builder(info);
            describe(builder);
        });
    }

private:
    static void fillKind(TypeInfo& info) {
        if constexpr (std::is_enum_v<T>) {
            info.kind = TypeKind::Enum;
        } else if constexpr (std::is_base_of_v<Component, T>) {
            static_assert(std::is_default_constructible_v<T>,
                          "a registered component needs a default constructor to be authored");
            info.kind = TypeKind::Component;
            info.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
            info.isInstance = [](const Component& c) {
                return dynamic_cast<const T*>(&c) != nullptr;
            };
            info.self = [](Component& c) -> void* { return static_cast<T*>(&c); };
        } else if constexpr (std::is_base_of_v<Asset, T>) {
            info.kind = TypeKind::Asset;
            info.isAsset = [](const Asset& a) { return dynamic_cast<const T*>(&a) != nullptr; };
            info.assetSelf = [](Asset& a) -> void* { return static_cast<T*>(&a); };
            if constexpr (std::is_default_constructible_v<T>)
                info.createAsset = []() -> std::unique_ptr<Asset> { return std::make_unique<T>(); };
        } else {
            static_assert(std::is_default_constructible_v<T> && std::is_copy_assignable_v<T>,
                          "a registered record needs a default constructor and copy assignment");
            info.kind = TypeKind::Record;
            info.makeRecord = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
        }
    }
};

}  // namespace engine
