#pragma once
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/content/content_error.hpp"
#include "platform/content/json_document.hpp"
#include "platform/content/type_info.hpp"
#include "platform/content/value_reader.hpp"

namespace engine {

class Assets;
class Component;
class Object;
class Scene;
class World;

// Turns a parsed scene document into objects of a scene that is still being built (nothing
// wakes). Two stages: the objects with their components and hierarchy, then every field, so
// that a reference may name any object or component of the file wherever it was written.
class SceneBuilder final : public ReferenceScope {
public:
    SceneBuilder(World& world, Assets* assets, Diagnostics& diagnostics, const JsonValue& document);

    void buildObjects(Scene& scene);
    void readFields();
    // The side scene holding the prototypes of templates named by template fields, if any.
    Scene* templateScene() const { return templateScene_; }

    const std::vector<Object*>& roots() const override;
    Object* templatePrototype(std::string_view name, std::string& error) override;

private:
    struct Template {
        const JsonValue* body;
        JsonPath path;
    };
    struct Source {
        const JsonValue* entry;
        JsonPath path;
    };
    struct Planned {
        Component* component;
        const TypeInfo* type;
        std::vector<Source> sources;
    };
    using Keys = std::initializer_list<std::string_view>;

    void error(SourcePos pos, std::string message) {
        diagnostics_.error(pos, path_, std::move(message));
    }
    void readTemplates(const JsonValue& templates);
    void buildEntry(const JsonValue& entry, Scene& scene, Object* parent);
    Object* buildPlain(const JsonValue& entry, Scene& scene, Object* parent,
                       const std::string* defaultName);
    Object* expand(const std::string& templateName, const JsonValue& at, Scene& scene,
                   Object* parent);
    Object* buildInstance(const JsonValue& entry, Scene& scene, Object* parent);
    void buildGrid(const JsonValue& entry, Scene& scene, Object* parent);
    void applyBody(Object& object, const JsonValue& entry, Scene& scene, bool merge, Keys handled,
                   Keys allowed);
    void applyOverrides(Object& root, const JsonValue& overrides, Scene& scene);
    void applyTransform(Object& object, const JsonValue& transform);
    // With merge, an entry changes a component of its type that the object had before this
    // list (from its template, or the instance's own list before an override), each one once:
    // the n-th entry of a type changes the n-th such component, and one past them is a new
    // component, so a button that answers two keys can list two of a type. `changed` holds
    // what this list has changed so far.
    void planComponent(Object& object, const JsonValue& entry, bool merge, std::size_t earlier,
                       std::vector<std::size_t>& changed);
    bool readName(const JsonValue& json, std::string& out);

    World& world_;
    Diagnostics& diagnostics_;
    const JsonValue& document_;
    JsonPath path_;
    ValueReader reader_;
    Scene* scene_ = nullptr;
    Scene* templateScene_ = nullptr;
    std::unordered_map<std::string_view, Template> templates_;
    std::unordered_map<std::string, Object*> prototypes_;
    std::vector<std::string_view> expanding_;  // templates being expanded, to catch cycles
    std::size_t objectsMade_ = 0;
    int depth_ = 0;  // objects being built inside each other
    std::deque<Planned> planned_;
    std::unordered_map<Object*, std::vector<std::size_t>> plannedOf_;
};

}  // namespace engine
