#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/content/action_list.hpp"
#include "platform/content/value_type.hpp"

namespace engine {

class Asset;
class Component;
struct TypeInfo;

enum class TypeKind { Object, Component, Record, Enum, Asset };

// One authored field: its name in the scene files, its type and where it lives in an instance
// (the instance pointer is the registered type's own `T*`).
struct FieldInfo {
    std::string name;
    const ValueType* type = nullptr;
    std::function<void*(void*)> address;
    // What a value read into the field must satisfy: given the field's address, an empty text
    // when the value is fine, else what is wrong with it. None: every value of the type will do.
    std::function<std::string(const void*)> check;
};

// The kinds of argument a bindable operation may take.
enum class ArgKind { None, Bool, Int, Float, String, ObjectRef, ComponentRef, Enum, Asset };

// A bindable operation: `Type.Name(argument)` in scene content.
struct Operation {
    std::string name;
    ArgKind arg = ArgKind::None;
    const std::type_info* argTarget = nullptr;  // the component or enum type of the argument
    OperationFn fn = nullptr;
};

// Reads an asset file; throws std::exception with a readable message when it cannot.
using AssetLoader = std::function<std::unique_ptr<Asset>(const std::filesystem::path& file)>;

// Everything the engine knows about one registered type.
struct TypeInfo {
    std::string name;
    TypeKind kind = TypeKind::Record;
    std::type_index cppType = typeid(void);
    std::vector<FieldInfo> fields;
    std::vector<Operation> operations;
    std::vector<std::pair<std::string, long long>> enumerators;

    // Components.
    std::unique_ptr<Component> (*create)() = nullptr;
    bool (*isInstance)(const Component& component) = nullptr;
    void* (*self)(Component& component) = nullptr;  // the component as its own T*, for fields

    // Records: a default-made instance, for the defaults in the docs.
    std::shared_ptr<void> (*makeRecord)() = nullptr;

    // Assets.
    bool (*isAsset)(const Asset& asset) = nullptr;
    std::vector<std::string> extensions;  // file endings this type loads, e.g. ".wav"
    AssetLoader loadAsset;
    // Asset types without a loader are read from a JSON file of their fields.
    std::unique_ptr<Asset> (*createAsset)() = nullptr;
    void* (*assetSelf)(Asset& asset) = nullptr;

    // A registered base type whose fields and operations this one shares.
    const std::type_info* base = nullptr;
    void* (*toBase)(void* self) = nullptr;

    const FieldInfo* findField(std::string_view fieldName) const;
    const Operation* findOperation(std::string_view operationName) const;
    const std::pair<std::string, long long>* findEnumerator(std::string_view enumName) const;
    const std::pair<std::string, long long>* findEnumerator(long long value) const;
};

}  // namespace engine
