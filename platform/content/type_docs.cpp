/*
 * Builds the Markdown reference by walking the registry's types once per section, keeping those of
 * the section's kind, and appending to one string stream. For components and records it makes a
 * default instance and reads each field through the field's address function, so the Default
 * column shows what the constructors really set. Types are put into words from their ValueType,
 * arguments from the Operation. Within a section the entries keep the order in which the registry
 * returns its types.
 */
#include "platform/content/type_docs.hpp"

#include <cstdio>
#include <sstream>

#include "platform/content/registry.hpp"

namespace engine {
namespace {

// Gives "?" when the type carries no target or the target is not registered, so a gap in the
// registrations shows in the docs instead of stopping them.
std::string targetName(const ValueType& type) {
    const TypeInfo* t = type.target ? Registry::get().find(*type.target) : nullptr;
    return t ? t->name : "?";
}

// Lists recurse into their element type, so a list of lists of ints reads "list of list of int". A
// kind without a case here comes out as "?".
std::string typeWords(const ValueType& type) {
    switch (type.kind) {
        case ValueKind::Bool:
            return "bool";
        case ValueKind::Int:
            return "int";
        case ValueKind::Float:
            return "float";
        case ValueKind::Double:
            return "double";
        case ValueKind::String:
            return "string";
        case ValueKind::Vec2:
            return "vector [x, y]";
        case ValueKind::Vec3:
            return "vector [x, y, z]";
        case ValueKind::Quat:
            return "rotation [x, y, z] degrees";
        case ValueKind::Color:
            return "colour";
        case ValueKind::Enum:
        case ValueKind::Record:
            return targetName(type);
        case ValueKind::List:
            return "list of " + typeWords(*type.element);
        case ValueKind::ObjectRef:
            return "object \"@path\"";
        case ValueKind::ComponentRef:
            return targetName(type) + " \"@path:Type\"";
        case ValueKind::AssetRef:
            return targetName(type) + " asset";
        case ValueKind::TemplateRef:
            return "template {\"template\": name}";
        case ValueKind::ActionList:
            return "action list";
    }
    return "?";
}

// %g keeps six significant digits and drops trailing zeros: a float 0.1 widened to double still
// prints "0.1", while 1234567 prints "1.23457e+06". The longest results are well under the 32
// bytes.
std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string defaultWords(const ValueType& type, const void* value) {
    switch (type.kind) {
        case ValueKind::Bool:
            return *static_cast<const bool*>(value) ? "true" : "false";
        case ValueKind::Int:
            return std::to_string(*static_cast<const int*>(value));
        case ValueKind::Float:
            return number(*static_cast<const float*>(value));
        case ValueKind::Double:
            return number(*static_cast<const double*>(value));
        case ValueKind::String:
            return "\"" + *static_cast<const std::string*>(value) + "\"";
        case ValueKind::Vec2: {
            auto v = *static_cast<const Vec2*>(value);
            return std::string("[") + number(v.x) + ", " + number(v.y) + "]";
        }
        case ValueKind::Vec3: {
            auto v = *static_cast<const Vec3*>(value);
            return std::string("[") + number(v.x) + ", " + number(v.y) + ", " + number(v.z) + "]";
        }
        // Shown as Euler angles, the form in which rotations are authored, and not as the stored
        // quaternion.
        case ValueKind::Quat: {
            auto v = static_cast<const Quat*>(value)->eulerAngles();
            return std::string("[") + number(v.x) + ", " + number(v.y) + ", " + number(v.z) + "]";
        }
        case ValueKind::Color: {
            auto c = *static_cast<const Color*>(value);
            return std::string("[") + number(c.r) + ", " + number(c.g) + ", " + number(c.b) + ", " +
                   number(c.a) + "]";
        }
        // A value that matches no enumerator is printed as its plain number.
        case ValueKind::Enum: {
            const TypeInfo* t = Registry::get().find(*type.target);
            const auto* e = t ? t->findEnumerator(type.getEnum(value)) : nullptr;
            return e ? e->first : std::to_string(type.getEnum(value));
        }
        // Gives the length and not the contents: three default entries print as "(3 entries)".
        case ValueKind::List:
            return type.size(value) == 0
                       ? "[]"
                       : std::string("(") + std::to_string(type.size(value)) + " entries)";
        case ValueKind::ActionList:
            return "[]";
        // Left blank because a record type's own fields and defaults have their table in the
        // Records section.
        case ValueKind::Record:
            return "";
        // References, assets and templates land here and are described without looking at the
        // value.
        default:
            return "empty";
    }
}

std::string argumentWords(const Operation& op) {
    // The lookup runs only for the argument kinds that name a type, since the others have no use
    // for argTarget.
    auto target = [&] {
        const TypeInfo* t = op.argTarget ? Registry::get().find(*op.argTarget) : nullptr;
        return t ? t->name : std::string("?");
    };
    switch (op.arg) {
        case ArgKind::None:
            return "";
        case ArgKind::Bool:
            return "bool";
        case ArgKind::Int:
            return "int";
        case ArgKind::Float:
            return "float";
        case ArgKind::String:
            return "string";
        case ArgKind::ObjectRef:
            return "object";
        case ArgKind::ComponentRef:
            return target();
        case ArgKind::Enum:
        case ArgKind::Asset:
            return target();
    }
    return "?";
}

// instance must be the registered type's own T*, because the field addresses are computed from it.
// With null the table is still written, with empty default cells.
void fieldTable(std::ostringstream& out, const TypeInfo& type, void* instance) {
    if (type.fields.empty())
        return;
    out << "| Field | Type | Default |\n|---|---|---|\n";
    for (const FieldInfo& f : type.fields)
        out << "| `" << f.name << "` | " << typeWords(*f.type) << " | "
            << (instance ? defaultWords(*f.type, f.address(instance)) : "") << " |\n";
    out << "\n";
}

void operations(std::ostringstream& out, const TypeInfo& type) {
    out << "Operations:";
    for (const Operation& op : type.operations)
        out << " `" << op.name << "(" << argumentWords(op) << ")`";
    // SetEnabled is added by hand for components, as it is not taken from the type's own operation
    // list.
    if (type.kind == TypeKind::Component)
        out << " `SetEnabled(bool)`";
    out << "\n\n";
}

}  // namespace

std::string describeRegisteredTypes(const Registry& registry) {
    std::ostringstream out;
    out << "# Content types\n\n"
           "Generated by `farm docs --out docs/content-types.md` from the type registry; do not "
           "edit "
           "by hand. The file format is described in content-format.md.\n\n"
           "## Scene objects\n\n";
    // The object type has no heading of its own in the loops below, so its operations are written
    // here.
    operations(out, registry.objectType());
    out << "## Components\n\n";
    for (const TypeInfo* t : registry.types())
        if (t->kind == TypeKind::Component) {
            out << "### " << t->name << "\n\n";
            // Must outlive the fieldTable call, which reads the defaults straight out of this
            // instance.
            std::unique_ptr<Component> instance = t->create();
            // self turns the Component reference into the concrete T*. The two addresses can
            // differ under multiple inheritance, so passing the Component pointer itself could
            // make the fields read the wrong memory.
            fieldTable(out, *t, t->self(*instance));
            operations(out, *t);
        }
    out << "## Records\n\n";
    for (const TypeInfo* t : registry.types())
        if (t->kind == TypeKind::Record) {
            out << "### " << t->name << "\n\n";
            std::shared_ptr<void> instance = t->makeRecord();
            fieldTable(out, *t, instance.get());
        }
    out << "## Enums\n\n";
    for (const TypeInfo* t : registry.types())
        if (t->kind == TypeKind::Enum) {
            out << "- **" << t->name << "**:";
            for (const auto& [name, value] : t->enumerators)
                out << " `" << name << "` (" << value << ")";
            out << "\n";
        }
    out << "\n## Assets\n\n";
    for (const TypeInfo* t : registry.types())
        if (t->kind == TypeKind::Asset) {
            out << "- **" << t->name << "**: files ending in";
            for (const std::string& e : t->extensions)
                out << " `" << e << "`";
            out << "\n";
        }
    return out.str();
}

}  // namespace engine
