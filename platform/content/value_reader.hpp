#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/content_error.hpp"
#include "platform/content/json_document.hpp"
#include "platform/content/type_info.hpp"

namespace engine {

class Assets;
class Object;
class Component;

// What a value needs from the scene it is read into: the root objects that absolute paths
// start from, and the prototypes of templates.
class ReferenceScope {
public:
    virtual ~ReferenceScope() = default;
    virtual const std::vector<Object*>& roots() const = 0;
    // The prototype of the template `name`, built on first use; null with `error` set.
    virtual Object* templatePrototype(std::string_view name, std::string& error) = 0;
};

// Reads authored values into the fields of registered types, checking each against its
// declared type and resolving references, assets and bindings as it goes. Every problem goes
// to the diagnostics; the field keeps its default and reading goes on.
class ValueReader {
public:
    ValueReader(Diagnostics& diagnostics, JsonPath& path, Assets* assets, ReferenceScope* scope)
        : diagnostics_(diagnostics), path_(path), assets_(assets), scope_(scope) {}

    // The members of `json` into the fields of `type` at `self`; keys in `reserved` belong to
    // the caller and are skipped.
    void readFields(const TypeInfo& type, void* self, const JsonValue& json, Object* holder,
                    std::initializer_list<std::string_view> reserved = {});
    void read(const ValueType& type, void* address, const JsonValue& json, Object* holder);

private:
    void error(const JsonValue& at, std::string message) {
        diagnostics_.error(at.pos, path_, std::move(message));
    }
    void expected(const JsonValue& at, const char* what);

    bool readNumber(const JsonValue& json, double& out);
    bool readFloats(const JsonValue& json, float* out, std::size_t count, const char* example);
    void readColor(const JsonValue& json, Color& out);
    void readEnum(const ValueType& type, void* address, const JsonValue& json);
    long long enumValue(const TypeInfo& type, const JsonValue& json, bool& ok);
    void readList(const ValueType& type, void* address, const JsonValue& json, Object* holder);
    void readRecord(const ValueType& type, void* address, const JsonValue& json, Object* holder);
    void readReference(const ValueType& type, void* address, const JsonValue& json, Object* holder);
    void readAsset(const ValueType& type, void* address, const JsonValue& json);
    const Asset* loadAsset(const TypeInfo& info, const JsonValue& json);
    void readAssetArgument(const std::type_info& assetType, const std::string& opName,
                           const JsonValue& json, ActionArgument& out);
    void readTemplate(const ValueType& type, void* address, const JsonValue& json);
    void readActions(ActionList& list, const JsonValue& json, Object* holder);
    bool readAction(const JsonValue& json, Object* holder, Action& out);
    bool readArgument(const Operation& op, const std::string& opName, const JsonValue* json,
                      const JsonValue& action, Object* holder, ActionArgument& out);

    // The object or component a reference names; null (with an error) when there is none.
    Entity* resolve(const JsonValue& json, Object* holder, bool wantComponent,
                    const TypeInfo* componentType);
    const char* label(const JsonValue& json, const std::string& what) const;
    bool isEmptyReference(const JsonValue& json) const {
        return json.isNull() || (json.isString() && json.text.empty());
    }

    Diagnostics& diagnostics_;
    JsonPath& path_;
    Assets* assets_;
    ReferenceScope* scope_;
    std::string field_;  // "Type.Field" being read, for labels of empty references
};

}  // namespace engine
