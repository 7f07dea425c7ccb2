/*
 * Collects type registrations and turns them into one checked table. addRegistrar() only queues a
 * name, a C++ type and a fill function; the first call of Registry::get() runs the constructor,
 * which fills the entries, merges base types into derived ones, checks the result and sorts it.
 * That order matters, because the checks have to see inherited fields and operations too. A
 * mistake ends the program, so later lookups work on a complete table, and the pointers they
 * return last as long as the registry.
 */
#include "platform/content/registry.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace engine {
namespace detail {
namespace {

// Keeps plain pointers: the type_info lives as long as the program, but the name must be kept
// alive by whoever registers it until the registry copies it.
struct Registrar {
    const char* name;
    const std::type_info* type;
    std::function<void(TypeInfo&)> fill;
};

// A local static is built on first use, so registrations that run during static initialization
// find the list ready whatever order the source files start in.
std::vector<Registrar>& registrars() {
    static std::vector<Registrar> list;
    return list;
}

}  // namespace

// Nothing is checked or filled here. A registrar added after the registry has been built is not
// picked up, since the constructor reads the list once.
void addRegistrar(const char* name, const std::type_info& type,
                  std::function<void(TypeInfo&)> fill) {
    registrars().push_back({name, &type, std::move(fill)});
}

}  // namespace detail

namespace {

[[noreturn]] void registrationMistake(const std::string& message) {
    std::fprintf(stderr, "type registry: %s\n", message.c_str());
    std::abort();
}

// The cast is unchecked, so the caller must pass an Object; the operation is listed only on the
// pseudo type for objects.
void setActive(Entity& target, const ActionArgument& argument) {
    static_cast<Object&>(target).setActive(argument.boolean);
}

void setEnabled(Entity& target, const ActionArgument& argument) {
    static_cast<Component&>(target).setEnabled(argument.boolean);
}

}  // namespace

const Registry& Registry::get() {
    static const Registry registry;
    return registry;
}

Registry::Registry() {
    // The three built-in entries come first because add() compares new names with theirs. They
    // stay out of types_, and so out of sorted_ and the name lists.
    object_.name = "Object";
    object_.kind = TypeKind::Object;
    object_.operations.push_back({"SetActive", ArgKind::Bool, nullptr, &setActive});
    componentBuiltins_.name = "Component";
    componentBuiltins_.kind = TypeKind::Component;
    componentBuiltins_.cppType = typeid(Component);
    componentBuiltins_.operations.push_back({"SetEnabled", ArgKind::Bool, nullptr, &setEnabled});
    anyAsset_.name = "Asset";
    anyAsset_.kind = TypeKind::Asset;
    anyAsset_.cppType = typeid(Asset);

    for (const auto& r : detail::registrars())
        add(r.name, *r.type, r.fill);
    resolveBases();
    check();
    for (auto& t : types_)
        sorted_.push_back(t.get());
    std::sort(sorted_.begin(), sorted_.end(),
              [](const TypeInfo* a, const TypeInfo* b) { return a->name < b->name; });
}

void Registry::add(std::string name, const std::type_info& type,
                   const std::function<void(TypeInfo&)>& fill) {
    if (name == object_.name || name == componentBuiltins_.name || name == anyAsset_.name ||
        byName_.count(name))
        registrationMistake("two registrations use the name \"" + name +
                            "\": give each type its own name");
    if (byType_.count(type))
        registrationMistake("type \"" + name + "\" is registered twice (as \"" +
                            byType_.at(type)->name + "\" too): keep one Registration per type");
    auto info = std::make_unique<TypeInfo>();
    info->name = std::move(name);
    info->cppType = type;
    fill(*info);
    // The keys are views of info->name, so they are taken from the heap copy, which stays put when
    // types_ grows, and after fill() has run. Changing the name later would break the lookup.
    byName_.emplace(info->name, info.get());
    byType_.emplace(type, info.get());
    types_.push_back(std::move(info));
}

// Puts a base's fields and operations in front of the type's own: base {a, b} and type {c} give
// {a, b, c}. The base is resolved first, so one step brings in the whole chain above it, and
// `done` keeps a type from being merged twice when several others derive from it.
void Registry::resolveBases() {
    std::set<const TypeInfo*> done;
    auto resolve = [&](auto& self, TypeInfo& type, int depth) -> void {
        if (!type.base || done.count(&type))
            return;
        // A type enters `done` only once its base is finished, which never happens in a cycle; the
        // depth limit is what ends the recursion.
        if (depth > 32)
            registrationMistake("the bases of \"" + type.name + "\" form a cycle");
        auto found = byType_.find(*type.base);
        if (found == byType_.end())
            registrationMistake("\"" + type.name +
                                "\" names an unregistered base type: register it");
        // The map hands out const pointers, but the entry itself was made non-const in add(), so
        // writing to it is allowed.
        auto& base = const_cast<TypeInfo&>(*found->second);
        self(self, base, depth + 1);
        std::vector<FieldInfo> fields;
        for (const FieldInfo& f : base.fields) {
            // The base's accessor expects a pointer to the base, so the derived pointer goes
            // through toBase first. Both functions are captured by value, since the loop variables
            // are gone by the time the field is accessed.
            auto toBase = type.toBase;
            auto baseAddress = f.address;
            fields.push_back({f.name, f.type,
                              [toBase, baseAddress](void* p) { return baseAddress(toBase(p)); },
                              f.check});
        }
        fields.insert(fields.end(), type.fields.begin(), type.fields.end());
        type.fields = std::move(fields);
        std::vector<Operation> ops = base.operations;
        ops.insert(ops.end(), type.operations.begin(), type.operations.end());
        type.operations = std::move(ops);
        done.insert(&type);
    };
    for (auto& t : types_)
        resolve(resolve, *t, 0);
}

namespace {

const char* kindWord(TypeKind kind) {
    switch (kind) {
        case TypeKind::Object:
            return "object";
        case TypeKind::Component:
            return "component";
        case TypeKind::Record:
            return "record";
        case TypeKind::Enum:
            return "enum";
        case TypeKind::Asset:
            return "asset";
    }
    return "type";
}

}  // namespace

// `names` is shared by fields and operations and sees inherited ones too, so a type that
// redeclares a name of its base stops here. Lookups by name can then return the first match.
void Registry::check() const {
    auto requireTarget = [&](const std::type_info& target, TypeKind kind,
                             const std::string& where) {
        if (kind == TypeKind::Component && target == typeid(Component))
            return;
        if (kind == TypeKind::Asset && target == typeid(Asset))
            return;
        const TypeInfo* found = find(target);
        if (!found || found->kind != kind)
            registrationMistake(where + " uses an unregistered " + kindWord(kind) + " type (" +
                                target.name() + "): register it with engine::Registration");
    };
    auto checkValue = [&](auto& self, const ValueType& v, const std::string& where) -> void {
        switch (v.kind) {
            case ValueKind::Enum:
                requireTarget(*v.target, TypeKind::Enum, where);
                break;
            case ValueKind::Record:
                requireTarget(*v.target, TypeKind::Record, where);
                break;
            case ValueKind::ComponentRef:
                requireTarget(*v.target, TypeKind::Component, where);
                break;
            case ValueKind::AssetRef:
                requireTarget(*v.target, TypeKind::Asset, where);
                break;
            case ValueKind::List:
                // A list is checked by its element, so a list of lists of records still ends at
                // the record type.
                self(self, *v.element, where);
                break;
            default:
                break;
        }
    };
    for (auto& type : types_) {
        std::set<std::string> names;
        for (const FieldInfo& f : type->fields) {
            std::string where = "field " + type->name + "." + f.name;
            if (!names.insert(f.name).second)
                registrationMistake(where + " is declared twice");
            if (type->kind == TypeKind::Component && (f.name == "type" || f.name == "enabled"))
                registrationMistake(where +
                                    ": \"type\" and \"enabled\" are reserved in scene files");
            checkValue(checkValue, *f.type, where);
        }
        for (const Operation& op : type->operations) {
            std::string where = "operation " + type->name + "." + op.name;
            if (!names.insert(op.name).second)
                registrationMistake(where + " shares its name with another field or operation");
            if (op.arg == ArgKind::Enum)
                requireTarget(*op.argTarget, TypeKind::Enum, where);
            if (op.arg == ArgKind::ComponentRef)
                requireTarget(*op.argTarget, TypeKind::Component, where);
            if (op.arg == ArgKind::Asset)
                requireTarget(*op.argTarget, TypeKind::Asset, where);
        }
    }
}

const TypeInfo* Registry::find(std::string_view name) const {
    if (name == object_.name)
        return &object_;
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* Registry::find(const std::type_info& type) const {
    if (type == typeid(Component))
        return &componentBuiltins_;
    if (type == typeid(Asset))
        return &anyAsset_;
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

const TypeInfo* Registry::typeOf(const Component& component) const {
    if (const TypeInfo* exact = find(typeid(component)); exact && exact != &componentBuiltins_)
        return exact;
    for (const TypeInfo* t : sorted_)
        if (t->kind == TypeKind::Component && t->isInstance(component))
            return t;
    return nullptr;
}

// The type's own list already holds its bases' operations and is asked first, so an own SetEnabled
// would win over the built-in one.
const Operation* Registry::findOperation(const TypeInfo& type, std::string_view name) const {
    if (const Operation* own = type.findOperation(name))
        return own;
    if (type.kind == TypeKind::Component)
        return componentBuiltins_.findOperation(name);
    return nullptr;
}

std::vector<std::string> Registry::names(TypeKind kind) const {
    std::vector<std::string> out;
    for (const TypeInfo* t : sorted_)
        if (t->kind == kind)
            out.push_back(t->name);
    return out;
}

const FieldInfo* TypeInfo::findField(std::string_view fieldName) const {
    for (const FieldInfo& f : fields)
        if (f.name == fieldName)
            return &f;
    return nullptr;
}

const Operation* TypeInfo::findOperation(std::string_view operationName) const {
    for (const Operation& op : operations)
        if (op.name == operationName)
            return &op;
    return nullptr;
}

const std::pair<std::string, long long>* TypeInfo::findEnumerator(std::string_view enumName) const {
    for (const auto& e : enumerators)
        if (e.first == enumName)
            return &e;
    return nullptr;
}

// When two enumerators share a value, the one listed first gives the name.
const std::pair<std::string, long long>* TypeInfo::findEnumerator(long long value) const {
    for (const auto& e : enumerators)
        if (e.second == value)
            return &e;
    return nullptr;
}

}  // namespace engine
