/*
 * Turns parsed JSON into C++ values in place, guided by the registered type descriptions.
 * readFields matches members to fields and hands each to read, which picks a reader by kind;
 * records and lists lead back into these two, so nesting follows the JSON. Problems go to the
 * shared diagnostics with the current path, and reading carries on, so one pass can report many of
 * them. Some callers therefore detect failure by comparing error counts before and after a call.
 * References need a scope and asset names an asset store, and without them such values are
 * reported as errors.
 */
#include "platform/content/value_reader.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/content/assets.hpp"
#include "platform/content/label_pool.hpp"
#include "platform/content/reference_path.hpp"
#include "platform/content/registry.hpp"

namespace engine {
namespace {

std::vector<std::string> fieldNames(const TypeInfo& type) {
    std::vector<std::string> names;
    for (const FieldInfo& f : type.fields)
        names.push_back(f.name);
    return names;
}

// Used for the suggestions in error messages. SetEnabled is added because it is not among a
// component type's listed operations, though authors may call it.
std::vector<std::string> operationNames(const TypeInfo& type) {
    std::vector<std::string> names;
    for (const Operation& op : type.operations)
        names.push_back(op.name);
    if (type.kind == TypeKind::Component)
        names.push_back("SetEnabled");
    return names;
}

std::vector<std::string> enumeratorNames(const TypeInfo& type) {
    std::vector<std::string> names;
    for (const auto& e : type.enumerators)
        names.push_back(e.first);
    return names;
}

// Components whose type is not registered are left out, and two components of one type give the
// name twice.
std::vector<std::string> componentNames(const Object& object) {
    std::vector<std::string> names;
    for (const auto& c : object.components())
        if (const TypeInfo* t = Registry::get().typeOf(*c))
            names.push_back(t->name);
    return names;
}

// An empty list becomes "none", so the message in resolve reads "(it has: none)".
std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names)
        out += (out.empty() ? "" : ", ") + n;
    return out.empty() ? "none" : out;
}

// The value 0 to 15, or -1 for a character that is no hex digit, which the caller must test before
// combining digits.
int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Writes out only when the whole text is valid, so a failed parse leaves the colour as it was.
bool parseHexColor(const std::string& text, Color& out) {
    // The exact lengths matter to the loop below: with 7 or 9 characters each step has a full pair
    // of digits, and c stays below 4.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        return false;
    // Starting from ones makes "#rrggbb" opaque. For "#ff8000" the pairs give 255, 128 and 0, so
    // the channels become 1, about 0.502 and 0, and alpha keeps its 1.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        int hi = hexDigit(text[i]);
        int lo = hexDigit(text[i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

// The words include the article so they fit the sentence in readArgument: an Int operation yields
// "takes a whole-number argument".
const char* argumentWords(ArgKind kind) {
    switch (kind) {
        case ArgKind::None:
            return "no";
        case ArgKind::Bool:
            return "a true/false";
        case ArgKind::Int:
            return "a whole-number";
        case ArgKind::Float:
            return "a number";
        case ArgKind::String:
            return "a string";
        case ArgKind::ObjectRef:
            return "an object-reference";
        case ArgKind::ComponentRef:
            return "a component-reference";
        case ArgKind::Enum:
            return "an enum-name";
        case ArgKind::Asset:
            return "an asset-name";
    }
    return "an";
}

std::string positionText(SourcePos pos) {
    return std::to_string(pos.line) + ":" + std::to_string(pos.column);
}

}  // namespace

// For values of the wrong JSON type: names what was wanted and what was found. Values of the right
// type but with bad content are reported through error directly.
void ValueReader::expected(const JsonValue& at, const char* what) {
    error(at, std::string("expected ") + what + ", found " + describeJsonType(at));
}

// Builds text such as "Door.target (left empty) at farm.json:12:5" and interns it, so what is
// stored beside a value is a plain pointer that can tell where in the content the value came from.
const char* ValueReader::label(const JsonValue& json, const std::string& what) const {
    return internLabel(what + " at " + diagnostics_.file() + ":" + positionText(json.pos));
}

// json must already be known to be an object, as readRecord checks. Fields the JSON does not
// mention are not touched and keep the value they had. holder is passed down unchanged until
// resolve uses it to look up paths, and reserved keys are skipped because the caller deals with
// them.
void ValueReader::readFields(const TypeInfo& type, void* self, const JsonValue& json,
                             Object* holder, std::initializer_list<std::string_view> reserved) {
    for (const JsonMember& m : json.members) {
        if (std::find(reserved.begin(), reserved.end(), m.key) != reserved.end())
            continue;
        PathStep step(path_, m.key);
        const FieldInfo* field = type.findField(m.key);
        if (!field) {
            // Reported at the key's position and not the value's, since the key is what is wrong.
            diagnostics_.error(m.keyPos, path_,
                               "no field \"" + m.key + "\" on " + type.name + "; " +
                                   allowedNames(m.key, fieldNames(type)));
            continue;
        }
        // field_ names the field being read, for the labels of empty references. A nested record
        // overwrites it with its own field names, so the outer name is kept here and put back
        // after the read; otherwise later elements of a list of records would start with a stale
        // name.
        std::string outer = std::exchange(field_, type.name + "." + m.key);
        void* address = field->address(self);
        const std::size_t errors = diagnostics_.errors().size();
        read(*field->type, address, m.value, holder);
        // The check runs only if reading added no error. After a failed read the address may still
        // hold the old value, and judging that would add a misleading second message.
        if (field->check && diagnostics_.errors().size() == errors)
            if (std::string wrong = field->check(address); !wrong.empty())
                error(m.value, std::move(wrong));
        field_ = std::move(outer);
    }
}

// address must point at the C++ type that belongs to type.kind, as the casts are unchecked. A
// scalar that fails to read leaves its destination unchanged, whereas lists and records may be
// filled in part.
void ValueReader::read(const ValueType& type, void* address, const JsonValue& json,
                       Object* holder) {
    switch (type.kind) {
        case ValueKind::Bool:
            if (json.type == JsonValue::Type::Bool)
                *static_cast<bool*>(address) = json.boolean;
            else
                expected(json, "true or false");
            break;
        case ValueKind::Int:
            // The range is tested before narrowing. 3000000000 is a whole number but above
            // INT_MAX, so it gets the out-of-range message below and not "expected a whole
            // number".
            if (json.type == JsonValue::Type::Integer && json.integer >= INT_MIN &&
                json.integer <= INT_MAX)
                *static_cast<int*>(address) = static_cast<int>(json.integer);
            else if (json.type == JsonValue::Type::Integer)
                error(json, "the whole number " + std::to_string(json.integer) +
                                " is out of range for a 32-bit int");
            else
                expected(json, "a whole number");
            break;
        case ValueKind::Float: {
            // Read through a double because readNumber writes one; the float is assigned only on
            // success.
            double value = 0;
            if (readNumber(json, value))
                *static_cast<float*>(address) = static_cast<float>(value);
            break;
        }
        case ValueKind::Double:
            readNumber(json, *static_cast<double*>(address));
            break;
        case ValueKind::String:
            if (json.isString())
                *static_cast<std::string*>(address) = json.text;
            else
                expected(json, "a string");
            break;
        case ValueKind::Vec2: {
            float v[2];
            if (readFloats(json, v, 2, "[x, y]"))
                *static_cast<Vec2*>(address) = {v[0], v[1]};
            break;
        }
        case ValueKind::Vec3: {
            float v[3];
            if (readFloats(json, v, 3, "[x, y, z]"))
                *static_cast<Vec3*>(address) = {v[0], v[1], v[2]};
            break;
        }
        case ValueKind::Quat: {
            float v[3];
            if (readFloats(json, v, 3, "Euler angles in degrees [x, y, z]"))
                *static_cast<Quat*>(address) = Quat::euler({v[0], v[1], v[2]});
            break;
        }
        case ValueKind::Color:
            readColor(json, *static_cast<Color*>(address));
            break;
        case ValueKind::Enum:
            readEnum(type, address, json);
            break;
        case ValueKind::Record:
            readRecord(type, address, json, holder);
            break;
        case ValueKind::List:
            readList(type, address, json, holder);
            break;
        case ValueKind::ObjectRef:
        case ValueKind::ComponentRef:
            readReference(type, address, json, holder);
            break;
        case ValueKind::AssetRef:
            readAsset(type, address, json);
            break;
        case ValueKind::TemplateRef:
            readTemplate(type, address, json);
            break;
        case ValueKind::ActionList:
            readActions(*static_cast<ActionList*>(address), json, holder);
            break;
    }
}

bool ValueReader::readNumber(const JsonValue& json, double& out) {
    if (!json.isNumber()) {
        expected(json, "a number");
        return false;
    }
    out = json.asNumber();
    return true;
}

// All entries are checked before the first is written, so out is either filled completely or left
// alone. A two-entry array for a Vec3 gives "expected 3 numbers [x, y, z]".
bool ValueReader::readFloats(const JsonValue& json, float* out, std::size_t count,
                             const char* example) {
    if (!json.isArray() || json.items.size() != count ||
        !std::all_of(json.items.begin(), json.items.end(),
                     [](const JsonValue& v) { return v.isNumber(); })) {
        error(json, std::string("expected ") + std::to_string(count) + " numbers " + example);
        return false;
    }
    for (std::size_t i = 0; i < count; ++i)
        out[i] = static_cast<float>(json.items[i].asNumber());
    return true;
}

// Accepts hex text or an array of three or four numbers. A string that is not valid hex falls
// through the array test to the common error at the end.
void ValueReader::readColor(const JsonValue& json, Color& out) {
    if (json.isString() && parseHexColor(json.text, out))
        return;
    if (json.isArray() && (json.items.size() == 3 || json.items.size() == 4) &&
        std::all_of(json.items.begin(), json.items.end(),
                    [](const JsonValue& v) { return v.isNumber(); })) {
        // With three numbers the fourth channel stays 1, so [1, 0, 0] is opaque red.
        float c[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < json.items.size(); ++i)
            c[i] = static_cast<float>(json.items[i].asNumber());
        out = {c[0], c[1], c[2], c[3]};
        return;
    }
    error(json,
          "expected a colour: [r, g, b], [r, g, b, a] (0 to 1) or \"#rrggbb\" / \"#rrggbbaa\"");
}

// Success is told through ok and not the result, because the 0 returned on failure can also be the
// value of a real enumerator.
long long ValueReader::enumValue(const TypeInfo& type, const JsonValue& json, bool& ok) {
    ok = false;
    if (!json.isString()) {
        error(json,
              "expected the name of a " + type.name + " value, found " + describeJsonType(json));
        return 0;
    }
    const auto* e = type.findEnumerator(json.text);
    if (!e) {
        error(json, "unknown " + type.name + " \"" + json.text + "\"; " +
                        allowedNames(json.text, enumeratorNames(type)));
        return 0;
    }
    ok = true;
    return e->second;
}

// The enum type must be registered, as the lookup result is used directly. setEnum does the
// writing because the enum's C++ type is not known here.
void ValueReader::readEnum(const ValueType& type, void* address, const JsonValue& json) {
    const TypeInfo* info = Registry::get().find(*type.target);
    bool ok = false;
    long long value = enumValue(*info, json, ok);
    if (ok)
        type.setEnum(address, value);
}

void ValueReader::readList(const ValueType& type, void* address, const JsonValue& json,
                           Object* holder) {
    if (!json.isArray()) {
        expected(json, "a list [ ... ]");
        return;
    }
    // Resized once before any element address is taken, since resizing while reading could move
    // the elements. An element that fails to read still holds its slot, so list positions match
    // those in the file.
    type.resize(address, json.items.size());
    for (std::size_t i = 0; i < json.items.size(); ++i) {
        PathStep step(path_, i);
        read(*type.element, type.at(address, i), json.items[i], holder);
    }
}

// Reads into the existing record, so members left out of the JSON keep the defaults already there.
void ValueReader::readRecord(const ValueType& type, void* address, const JsonValue& json,
                             Object* holder) {
    const TypeInfo* info = Registry::get().find(*type.target);
    if (!json.isObject()) {
        error(json,
              "expected a " + info->name + " record { ... }, found " + describeJsonType(json));
        return;
    }
    readFields(*info, address, json, holder);
}

// Finds the object or component a reference names, or reports one error and returns null. Checks
// run from the text outwards: syntax, object or component form, component type, scope, path, and
// last the component on the object. Mistakes in the text are thus reported even where no scene is
// available. The result points into the scene and is not owned by the caller.
Entity* ValueReader::resolve(const JsonValue& json, Object* holder, bool wantComponent,
                             const TypeInfo* componentType) {
    const char* example = wantComponent ? "\"@Farm/Tractor:Vehicle\"" : "\"@Farm/Tractor\"";
    ReferenceText ref;
    if (!json.isString() || !splitReference(json.text, ref)) {
        error(json, std::string("expected a reference starting with '@', like ") + example +
                        ", found " +
                        (json.isString() ? "\"" + json.text + "\"" : describeJsonType(json)));
        return nullptr;
    }
    if (wantComponent && ref.type.empty()) {
        error(json, "\"" + json.text +
                        "\" names an object; a component reference adds its type, like " + example);
        return nullptr;
    }
    if (!wantComponent && !ref.type.empty()) {
        error(json,
              "\"" + json.text + "\" names a component; this wants an object, like " + example);
        return nullptr;
    }
    // authoredType is the type written after the colon, while componentType is what the field or
    // argument requires. They may differ, and both are tested against the component found.
    const TypeInfo* authoredType = nullptr;
    if (wantComponent) {
        authoredType = Registry::get().find(ref.type);
        if (!authoredType || authoredType->kind != TypeKind::Component) {
            error(json, "unknown component type \"" + std::string(ref.type) + "\" in \"" +
                            json.text + "\"; " +
                            allowedNames(ref.type, Registry::get().names(TypeKind::Component)));
            return nullptr;
        }
    }
    // Without a scope there are no scene roots to search.
    if (!scope_) {
        error(json, "an asset file cannot name scene objects");
        return nullptr;
    }
    std::string why;
    Object* object = findByPath(ref.path, scope_->roots(), holder, why);
    if (!object) {
        error(json, "\"" + json.text + "\" does not resolve: " + why);
        return nullptr;
    }
    if (!wantComponent)
        return object;
    for (const auto& c : object->components())
        if (authoredType->isInstance(*c)) {
            // Action targets pass a null componentType, as a component of any registered type may
            // be called on.
            if (componentType && componentType->isInstance && !componentType->isInstance(*c)) {
                error(json, "\"" + json.text + "\" is a " + authoredType->name + ", not a " +
                                componentType->name + " as this needs");
                return nullptr;
            }
            return c.get();
        }
    error(json, std::string("\"") + pathOf(*object) + "\" has no " + authoredType->name +
                    " component (it has: " + joined(componentNames(*object)) + ")");
    return nullptr;
}

// An empty reference is a valid value: it stores null together with a label naming the field. A
// reference that does not resolve stores nothing, so the previous target stays.
void ValueReader::readReference(const ValueType& type, void* address, const JsonValue& json,
                                Object* holder) {
    if (isEmptyReference(json)) {
        type.setTarget(address, nullptr, label(json, field_ + " (left empty)"));
        return;
    }
    bool wantComponent = type.kind == ValueKind::ComponentRef;
    const TypeInfo* target = wantComponent ? Registry::get().find(*type.target) : nullptr;
    if (Entity* entity = resolve(json, holder, wantComponent, target))
        type.setTarget(address, entity, label(json, "\"" + json.text + "\""));
}

void ValueReader::readAsset(const ValueType& type, void* address, const JsonValue& json) {
    if (isEmptyReference(json)) {
        type.setAsset(address, nullptr, label(json, field_ + " (left empty)"));
        return;
    }
    if (const Asset* asset = loadAsset(*Registry::get().find(*type.target), json))
        type.setAsset(address, asset, label(json, "asset \"" + json.text + "\""));
}

// Returns null after reporting. When the store cannot load the asset, the first error stands where
// the asset is named, and the errors found inside the asset's own file follow it, so the author
// sees both ends.
const Asset* ValueReader::loadAsset(const TypeInfo& info, const JsonValue& json) {
    if (!json.isString()) {
        expected(json, "an asset name, like \"audio/click.wav\"");
        return nullptr;
    }
    if (!assets_) {
        error(json, "assets cannot be named here");
        return nullptr;
    }
    std::string why;
    std::vector<ContentError> fileErrors;
    const Asset* asset = assets_->load(info, json.text, why, &fileErrors);
    if (!asset) {
        error(json, why);
        for (ContentError& e : fileErrors)
            diagnostics_.add(std::move(e));
    }
    return asset;
}

// Leaves out.asset null in two cases, an empty argument and a failed load. Only the failed load
// adds an error, which is how readArgument tells them apart.
void ValueReader::readAssetArgument(const std::type_info& assetType, const std::string& opName,
                                    const JsonValue& json, ActionArgument& out) {
    if (isEmptyReference(json)) {
        out.label = label(json, opName + " argument (left empty)");
        return;
    }
    out.asset = loadAsset(*Registry::get().find(assetType), json);
    if (out.asset)
        out.label = label(json, "asset \"" + json.text + "\"");
}

void ValueReader::readTemplate(const ValueType& type, void* address, const JsonValue& json) {
    if (json.isNull()) {
        type.setTarget(address, nullptr, label(json, field_ + " (left empty)"));
        return;
    }
    // Exactly one member is required, so a stray key beside "template" is rejected instead of
    // being ignored.
    const JsonValue* name =
        json.isObject() && json.members.size() == 1 ? json.find("template") : nullptr;
    if (!name || !name->isString()) {
        error(json, "expected a template reference {\"template\": \"Name\"} or null");
        return;
    }
    std::string why;
    // Entered before the lookup so that an error about the name carries the path of the "template"
    // member.
    PathStep step(path_, "template");
    // Without a scope why stays empty, and the message below falls back to saying that templates
    // cannot be named here.
    Object* prototype = scope_ ? scope_->templatePrototype(name->text, why) : nullptr;
    if (!prototype) {
        error(*name, why.empty() ? "templates cannot be named here" : why);
        return;
    }
    // The field is pointed at the template's prototype itself; nothing is instantiated here.
    type.setTarget(address, prototype, label(*name, "template \"" + name->text + "\""));
}

void ValueReader::readActions(ActionList& list, const JsonValue& json, Object* holder) {
    if (!json.isArray()) {
        expected(json, "a list of actions [ {\"target\": ..., \"call\": ...}, ... ]");
        return;
    }
    auto& actions = detail::ActionAccess::actions(list);
    // The JSON list replaces the earlier actions and does not add to them. This comes after the
    // array check, so a value of the wrong type leaves the list as it was.
    actions.clear();
    for (std::size_t i = 0; i < json.items.size(); ++i) {
        // The path uses the index in the JSON. Actions that fail are dropped, so positions in the
        // resulting list can be lower than those in the messages.
        PathStep step(path_, i);
        Action action;
        if (readAction(json.items[i], holder, action))
            actions.push_back(std::move(action));
    }
}

// Keeps going after a mistake where it can, to report problems with the target, the call and the
// argument together. out is assigned only when all parts are good.
bool ValueReader::readAction(const JsonValue& json, Object* holder, Action& out) {
    if (!json.isObject()) {
        expected(json, "an action {\"target\": \"@Path\", \"call\": \"SetActive\", \"arg\": true}");
        return false;
    }
    // An unknown key makes the action fail in the end, but the remaining parts are still checked
    // first.
    bool ok = true;
    for (const JsonMember& m : json.members)
        if (m.key != "target" && m.key != "call" && m.key != "arg") {
            PathStep step(path_, m.key);
            diagnostics_.error(
                m.keyPos, path_,
                "unknown key \"" + m.key + "\" in an action; allowed: target, call, arg");
            ok = false;
        }
    const JsonValue* target = json.find("target");
    const JsonValue* call = json.find("call");
    if (!target || !call) {
        // With both missing, the message names "target".
        error(json, std::string("an action needs a \"") + (target ? "call" : "target") + "\"");
        return false;
    }

    // Type and entity are found separately. If "@Farm/Gat:Door" has a misspelt path but Door is a
    // known component, entity is null while type is set, so the operation name and argument can
    // still be checked.
    Entity* entity = nullptr;
    const TypeInfo* type = nullptr;
    {
        PathStep step(path_, "target");
        ReferenceText ref;
        bool isReference = target->isString() && splitReference(target->text, ref);
        if (isReference && ref.type.empty()) {
            type = &Registry::get().objectType();
            entity = resolve(*target, holder, false, nullptr);
        } else if (isReference) {
            type = Registry::get().find(ref.type);
            entity = resolve(*target, holder, true, nullptr);
            // A registered name that is no component, such as an enum, has already been reported
            // by resolve. Clearing type prevents a second message about its operations.
            if (type && type->kind != TypeKind::Component)
                type = nullptr;
        } else {
            error(
                *target,
                "an action's target is a reference like \"@Farm/Gate\" (an object) or "
                "\"@Canvas/Play:UIButton\" (a component), found " +
                    (target->isString() ? "\"" + target->text + "\"" : describeJsonType(*target)));
        }
    }

    const Operation* op = nullptr;
    if (type) {
        PathStep step(path_, "call");
        if (!call->isString())
            expected(*call, "the name of an operation");
        else if (!(op = Registry::get().findOperation(*type, call->text)))
            error(*call, "no operation \"" + call->text + "\" on " + type->name + "; " +
                             allowedNames(call->text, operationNames(*type)));
    }
    // Without an operation the expected argument kind is unknown, so "arg" cannot be checked.
    if (!op)
        return false;

    std::string name = target->text + "." + call->text;
    ActionArgument argument;
    // readArgument comes first in the condition because || stops at the first true operand: its
    // errors must be reported even if the target was not found.
    if (!readArgument(*op, name, json.find("arg"), json, holder, argument) || !entity || !ok)
        return false;
    // The action keeps the entity's handle and not the pointer resolve returned.
    out = Action(entity->handle(), op->fn, std::move(argument), label(json, name));
    return true;
}

// json is the "arg" member, or null when the action has none, and action is the whole object, used
// as the error position in that case. Returns false if anything was reported.
bool ValueReader::readArgument(const Operation& op, const std::string& opName,
                               const JsonValue* json, const JsonValue& action, Object* holder,
                               ActionArgument& out) {
    if (op.arg == ArgKind::None) {
        if (json) {
            PathStep step(path_, "arg");
            error(*json, opName + " takes no argument");
            return false;
        }
        return true;
    }
    if (!json) {
        error(action, opName + " takes " + argumentWords(op.arg) + " argument: add \"arg\"");
        return false;
    }
    PathStep step(path_, "arg");
    // The readers below mostly return nothing, so success is measured by whether the error count
    // grew.
    std::size_t before = diagnostics_.errors().size();
    switch (op.arg) {
        case ArgKind::None:
            break;
        case ArgKind::Bool:
            // Plain values go through the same reader as fields, so an argument obeys the same
            // rules and gives the same messages, such as the 32-bit range for ints.
            read(valueTypeOf<bool>(), &out.boolean, *json, holder);
            break;
        case ArgKind::Int:
            read(valueTypeOf<int>(), &out.integer, *json, holder);
            break;
        case ArgKind::Float:
            read(valueTypeOf<float>(), &out.real, *json, holder);
            break;
        case ArgKind::String:
            read(valueTypeOf<std::string>(), &out.text, *json, holder);
            break;
        case ArgKind::Enum: {
            bool ok = false;
            // Enum values travel in the integer slot. ok can be ignored here, as a failure has
            // added an error and the count at the end catches it.
            out.integer =
                static_cast<int>(enumValue(*Registry::get().find(*op.argTarget), *json, ok));
            break;
        }
        case ArgKind::Asset:
            readAssetArgument(*op.argTarget, opName, *json, out);
            break;
        case ArgKind::ObjectRef:
        case ArgKind::ComponentRef: {
            // An empty reference counts as a given argument: the reference keeps its default, and
            // the label records that it was left empty.
            if (isEmptyReference(*json)) {
                out.label = label(*json, opName + " argument (left empty)");
                break;
            }
            bool component = op.arg == ArgKind::ComponentRef;
            const TypeInfo* wanted = component ? Registry::get().find(*op.argTarget) : nullptr;
            if (Entity* e = resolve(*json, holder, component, wanted)) {
                out.reference = e->handle();
                out.label = label(*json, "\"" + json->text + "\"");
            }
            break;
        }
    }
    return diagnostics_.errors().size() == before;
}

}  // namespace engine
