/*
 * Builds a scene from its parsed JSON in two passes. buildObjects() creates the objects, expanding
 * templates, instances and grids as it goes, and attaches components while only noting in planned_
 * which JSON entries apply to them; readFields() then fills the components once those objects
 * exist. buildObjects() has to run first, since it sets scene_ and the template table. path_
 * follows the place being read so that errors can name it, and a template's body is read under the
 * path of its definition. After most errors building goes on, so one run can report several.
 */
#include "platform/content/scene_builder.hpp"

#include <algorithm>

#include "platform/component.hpp"
#include "platform/content/reference_path.hpp"
#include "platform/content/registry.hpp"
#include "platform/object.hpp"
#include "platform/scene.hpp"
#include "platform/world.hpp"

namespace engine {
namespace {

constexpr long long kMaxGridCopies = 10000;
// Bounds on what one scene file may make, however its templates and grids multiply: the shipped
// scenes hold a few thousand objects at most, nested a dozen deep.
constexpr std::size_t kMaxSceneObjects = 200000;
constexpr int kMaxObjectDepth = 64;

std::string keyList(std::initializer_list<std::string_view> a,
                    std::initializer_list<std::string_view> b) {
    std::string out;
    for (auto list : {a, b})
        for (std::string_view k : list)
            out += (out.empty() ? "" : ", ") + std::string(k);
    return out;
}

bool contains(std::initializer_list<std::string_view> keys, std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Searching resumes behind the inserted text, so a replacement that contains `what` is not
// replaced again and the loop ends.
std::string replaceAll(std::string text, std::string_view what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

}  // namespace

SceneBuilder::SceneBuilder(World& world, Assets* assets, Diagnostics& diagnostics,
                           const JsonValue& document)
    : world_(world),
      diagnostics_(diagnostics),
      document_(document),
      reader_(diagnostics, path_, assets, this) {}

const std::vector<Object*>& SceneBuilder::roots() const {
    return scene_->roots();
}

void SceneBuilder::buildObjects(Scene& scene) {
    scene_ = &scene;
    if (!document_.isObject()) {
        error(document_.pos,
              std::string(
                  "a scene file is an object {\"templates\": {...}, \"objects\": [...]}, found ") +
                  describeJsonType(document_));
        return;
    }
    for (const JsonMember& m : document_.members)
        if (m.key != "objects" && m.key != "templates") {
            PathStep step(path_, m.key);
            error(m.keyPos, "unknown key " + excerpt(m.key) +
                                " at the top of a scene file; allowed: templates, objects");
        }
    // Templates are read before objects wherever they stand in the file, because building an
    // object may need any of them.
    if (const JsonValue* templates = document_.find("templates")) {
        PathStep step(path_, "templates");
        readTemplates(*templates);
    }
    const JsonValue* objects = document_.find("objects");
    if (!objects)
        return;
    PathStep step(path_, "objects");
    if (!objects->isArray()) {
        error(objects->pos,
              std::string("expected a list of objects, found ") + describeJsonType(*objects));
        return;
    }
    for (std::size_t i = 0; i < objects->items.size(); ++i) {
        PathStep item(path_, i);
        buildEntry(objects->items[i], scene, nullptr);
    }
}

// Stores pointers to the JSON bodies and builds nothing yet, so a template may use one defined
// further down. The document has to stay alive and unchanged while the builder is in use.
void SceneBuilder::readTemplates(const JsonValue& templates) {
    if (!templates.isObject()) {
        error(templates.pos, std::string("expected templates by name {\"Name\": {...}}, found ") +
                                 describeJsonType(templates));
        return;
    }
    for (const JsonMember& m : templates.members) {
        PathStep step(path_, m.key);
        // A template's key must be a valid object name because it becomes the name of a copy whose
        // body gives none.
        if (std::string problem = objectNameProblem(m.key); !problem.empty())
            error(m.keyPos, "template " + excerpt(m.key) + ": " + problem);
        else if (!m.value.isObject())
            error(m.value.pos,
                  std::string("a template is an object {...}, found ") + describeJsonType(m.value));
        else
            templates_.emplace(m.key, Template{&m.value, path_});
    }
}

// An entry with both "grid" and "instance" goes to buildGrid(), which then reports "instance" as a
// stray key.
void SceneBuilder::buildEntry(const JsonValue& entry, Scene& scene, Object* parent) {
    if (!entry.isObject()) {
        error(entry.pos,
              std::string("expected an object {\"name\": ...}, found ") + describeJsonType(entry));
        return;
    }
    if (entry.find("grid"))
        buildGrid(entry, scene, parent);
    else if (entry.find("instance"))
        buildInstance(entry, scene, parent);
    else
        buildPlain(entry, scene, parent, nullptr);
}

bool SceneBuilder::readName(const JsonValue& json, std::string& out) {
    if (!json.isString()) {
        error(json.pos, std::string("expected a name, found ") + describeJsonType(json));
        return false;
    }
    if (std::string problem = objectNameProblem(json.text); !problem.empty()) {
        error(json.pos, excerpt(json.text) + ": " + problem);
        return false;
    }
    out = json.text;
    return true;
}

// Creates one object and everything below it. Null means a limit was hit; a missing or bad name is
// only reported and the object is still made, so mistakes further down show up in the same run.
Object* SceneBuilder::buildPlain(const JsonValue& entry, Scene& scene, Object* parent,
                                 const std::string* defaultName) {
    if (objectsMade_ >= kMaxSceneObjects) {
        // The counter goes one past the limit on the first refusal, from 200000 to 200001, so the
        // error is reported once and later refusals are silent.
        if (objectsMade_++ == kMaxSceneObjects)
            error(entry.pos, "the scene makes more than " + std::to_string(kMaxSceneObjects) +
                                 " objects; its grids and templates multiply too far");
        return nullptr;
    }
    // depth_ counts the objects now being built around this one, so 64 levels fit and the 65th is
    // refused.
    if (depth_ >= kMaxObjectDepth) {
        error(entry.pos, "objects nest more than " + std::to_string(kMaxObjectDepth) +
                             " deep here, counting the children templates bring");
        return nullptr;
    }
    ++objectsMade_;
    ++depth_;
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{depth_};
    std::string name = defaultName ? *defaultName : "?";
    if (const JsonValue* given = entry.find("name")) {
        PathStep step(path_, "name");
        readName(*given, name);
    } else if (!defaultName) {
        error(entry.pos, "an object needs a \"name\"");
    }
    Object& object = parent ? world_.createObject(name, *parent) : world_.createObject(name, scene);
    applyBody(object, entry, scene, false, {"name"}, {});
    return &object;
}

// Builds one copy of a template under `parent`. `at` is the JSON that asked for it and serves only
// for error positions.
Object* SceneBuilder::expand(const std::string& templateName, const JsonValue& at, Scene& scene,
                             Object* parent) {
    auto found = templates_.find(templateName);
    if (found == templates_.end()) {
        std::vector<std::string> names;
        for (auto& [n, t] : templates_)
            names.emplace_back(n);
        std::sort(names.begin(), names.end());
        error(at.pos, "unknown template " + excerpt(templateName) + "; " +
                          allowedNames(templateName, names));
        return nullptr;
    }
    // expanding_ holds the templates being built right now, outermost first. If A holds B and B
    // holds A, the second A is found here; two copies of A side by side are fine, as the name is
    // popped after each.
    if (std::find(expanding_.begin(), expanding_.end(), found->first) != expanding_.end()) {
        error(at.pos, "template " + excerpt(templateName) + " contains itself");
        return nullptr;
    }
    expanding_.push_back(found->first);
    // The body is read under the path where the template was defined, then the user's path comes
    // back. Returning between the two would leave path_ pointing into the template.
    JsonPath outer = std::exchange(path_, found->second.path);
    Object* object = buildPlain(*found->second.body, scene, parent, &templateName);
    path_ = std::move(outer);
    expanding_.pop_back();
    return object;
}

// Later steps win: the template body is built first, then the entry's name and own keys are laid
// over it, then the overrides. A bad new name leaves the one the template gave.
Object* SceneBuilder::buildInstance(const JsonValue& entry, Scene& scene, Object* parent) {
    const JsonValue& name = *entry.find("instance");
    Object* object = nullptr;
    {
        PathStep step(path_, "instance");
        if (!name.isString()) {
            error(name.pos,
                  std::string("expected a template name, found ") + describeJsonType(name));
            return nullptr;
        }
        object = expand(name.text, name, scene, parent);
    }
    if (!object)
        return nullptr;
    if (const JsonValue* rename = entry.find("name")) {
        PathStep step(path_, "name");
        std::string newName;
        if (readName(*rename, newName))
            object->setName(newName);
    }
    applyBody(*object, entry, scene, true, {"name", "instance", "overrides"}, {});
    if (const JsonValue* overrides = entry.find("overrides")) {
        PathStep step(path_, "overrides");
        applyOverrides(*object, *overrides, scene);
    }
    return object;
}

// Makes count[0] times count[1] copies of one template and applies the other object keys inside
// "grid" to each copy. A missing template name or a bad count stops before any copy is made, while
// a name pattern that is not a string or is too long falls back to the default.
void SceneBuilder::buildGrid(const JsonValue& entry, Scene& scene, Object* parent) {
    for (const JsonMember& m : entry.members)
        if (m.key != "grid") {
            PathStep step(path_, m.key);
            error(m.keyPos, "a grid entry holds only \"grid\": put \"" + m.key + "\" inside it");
        }
    PathStep step(path_, "grid");
    const JsonValue& grid = *entry.find("grid");
    if (!grid.isObject()) {
        error(grid.pos,
              "expected a grid {\"template\": ..., \"count\": [x, z], \"spacing\": [dx, dz]}");
        return;
    }
    const JsonValue* templateName = grid.find("template");
    const JsonValue* count = grid.find("count");
    if (!templateName || !templateName->isString()) {
        error(templateName ? templateName->pos : grid.pos,
              "a grid needs \"template\": the name of a template");
        return;
    }
    auto isCount = [](const JsonValue& v) {
        return v.type == JsonValue::Type::Integer && v.integer >= 0;
    };
    if (!count || !count->isArray() || count->items.size() != 2 ||
        !std::all_of(count->items.begin(), count->items.end(), isCount)) {
        PathStep countStep(path_, "count");
        error(count ? count->pos : grid.pos,
              "a grid needs \"count\": [copies along x, copies along z], whole numbers");
        return;
    }
    const long long nx = count->items[0].integer;
    const long long nz = count->items[1].integer;
    // Each side is checked before the product, which could otherwise overflow.
    if (nx > kMaxGridCopies || nz > kMaxGridCopies || nx * nz > kMaxGridCopies) {
        PathStep countStep(path_, "count");
        error(count->pos, "a grid of " + std::to_string(nx) + " by " + std::to_string(nz) +
                              " copies is more than the " + std::to_string(kMaxGridCopies) +
                              " allowed");
        return;
    }
    Vec2 spacing{1, 1};
    Vec3 origin{};
    std::string pattern = templateName->text + " {x},{z}";
    if (const JsonValue* s = grid.find("spacing")) {
        PathStep spacingStep(path_, "spacing");
        reader_.read(valueTypeOf<Vec2>(), &spacing, *s, nullptr);
    }
    if (const JsonValue* o = grid.find("origin")) {
        PathStep originStep(path_, "origin");
        reader_.read(valueTypeOf<Vec3>(), &origin, *o, nullptr);
    }
    if (const JsonValue* n = grid.find("name")) {
        PathStep nameStep(path_, "name");
        if (!n->isString())
            error(n->pos, "expected a name pattern like \"Patch {x}-{z}\" ({i} counts copies)");
        else if (n->text.size() > kMaxObjectNameBytes)
            error(n->pos, "object names are at most " + std::to_string(kMaxObjectNameBytes) +
                              " bytes long");
        else
            pattern = n->text;
    }
    Keys handled = {"template", "name", "count", "spacing", "origin", "overrides"};
    // Rows run along x: with 3 by 2 copies, x = 2 and z = 1 is copy 5, the last, and "Patch
    // {x}-{z}" names it "Patch 2-1".
    long long index = 0;
    for (long long z = 0; z < nz; ++z)
        for (long long x = 0; x < nx; ++x, ++index) {
            Object* copy;
            {
                PathStep templateStep(path_, "template");
                copy = expand(templateName->text, *templateName, scene, parent);
            }
            // The other copies would fail the same way, so stopping here reports the problem once.
            if (!copy)
                return;
            std::string name = replaceAll(
                replaceAll(replaceAll(pattern, "{x}", std::to_string(x)), "{z}", std::to_string(z)),
                "{i}", std::to_string(index));
            if (std::string problem = objectNameProblem(name); !problem.empty()) {
                PathStep nameStep(path_, "name");
                error(grid.find("name")->pos, "copy name " + excerpt(name) + ": " + problem);
            }
            copy->setName(name);
            // spacing.y is the step along z. With origin [10, 0, 0] and spacing [4, 5], the copy
            // at x = 2, z = 1 lands on (18, 0, 5). This replaces the template's position, and a
            // "position" in the grid's own "transform" replaces it in turn.
            copy->transform().setLocalPosition(origin + Vec3{spacing.x * static_cast<float>(x), 0,
                                                             spacing.y * static_cast<float>(z)});
            applyBody(*copy, grid, scene, true, handled, {});
            if (const JsonValue* overrides = grid.find("overrides")) {
                PathStep overridesStep(path_, "overrides");
                applyOverrides(*copy, *overrides, scene);
            }
        }
}

// Applies an object's keys in file order. `handled` names the keys the caller takes care of; with
// `merge` set, components may change those the object already has, while children are added to the
// ones it has.
void SceneBuilder::applyBody(Object& object, const JsonValue& entry, Scene& scene, bool merge,
                             Keys handled, Keys allowedExtra) {
    for (const JsonMember& m : entry.members) {
        if (contains(handled, m.key) || contains(allowedExtra, m.key))
            continue;
        PathStep step(path_, m.key);
        const JsonValue& v = m.value;
        if (m.key == "tag") {
            if (v.isString())
                object.setTag(v.text);
            else
                error(v.pos, std::string("expected a tag name, found ") + describeJsonType(v));
        } else if (m.key == "active") {
            if (v.type == JsonValue::Type::Bool)
                object.setActive(v.boolean);
            else
                error(v.pos, std::string("expected true or false, found ") + describeJsonType(v));
        } else if (m.key == "transform") {
            applyTransform(object, v);
        } else if (m.key == "components") {
            if (!v.isArray()) {
                error(v.pos,
                      std::string("expected a list of components [{\"type\": ...}], found ") +
                          describeJsonType(v));
                continue;
            }
            // Counted before the list is read, so an entry can merge only with components from
            // earlier bodies. If the template has two components of one type, a list of three such
            // entries changes the first, then the second, and adds a third; `changed` keeps the
            // second entry off the first component.
            const std::size_t earlier = plannedOf_[&object].size();
            std::vector<std::size_t> changed;
            for (std::size_t i = 0; i < v.items.size(); ++i) {
                PathStep item(path_, i);
                planComponent(object, v.items[i], merge, earlier, changed);
            }
        } else if (m.key == "children") {
            if (!v.isArray()) {
                error(v.pos,
                      std::string("expected a list of objects, found ") + describeJsonType(v));
                continue;
            }
            for (std::size_t i = 0; i < v.items.size(); ++i) {
                PathStep item(path_, i);
                buildEntry(v.items[i], scene, &object);
            }
        } else {
            error(m.keyPos,
                  "unknown key " + excerpt(m.key) + " in an object; allowed: " +
                      keyList(handled, {"tag", "active", "transform", "components", "children"}));
        }
    }
}

// Overrides run in file order, so a later one can change a child that an earlier one added, and
// wins where both set the same thing. No keys are passed as handled, so "name" is reported as
// unknown: an override cannot rename.
void SceneBuilder::applyOverrides(Object& root, const JsonValue& overrides, Scene& scene) {
    if (!overrides.isObject()) {
        error(overrides.pos, "expected overrides by path {\"Child/Grandchild\": {...}}");
        return;
    }
    for (const JsonMember& m : overrides.members) {
        PathStep step(path_, m.key);
        std::string why;
        // "Child/Grandchild" becomes "./Child/Grandchild", which starts at `root`; the list of
        // roots is empty because a relative path does not look there.
        Object* target = findByPath("./" + m.key, {}, &root, why);
        if (!target) {
            error(m.keyPos, "override \"" + m.key + "\" names nothing inside the template: " + why);
            continue;
        }
        if (!m.value.isObject()) {
            error(m.value.pos, std::string("expected an object {...} of changes, found ") +
                                   describeJsonType(m.value));
            continue;
        }
        applyBody(*target, m.value, scene, true, {}, {});
    }
}

void SceneBuilder::applyTransform(Object& object, const JsonValue& transform) {
    if (!transform.isObject()) {
        error(transform.pos,
              "expected a transform {\"position\": [x, y, z], \"rotation\": [x, y, z], \"scale\": "
              "[x, y, z]}");
        return;
    }
    Transform& t = object.transform();
    for (const JsonMember& m : transform.members) {
        PathStep step(path_, m.key);
        // The branches below load the current value before reading, so a read that leaves `v`
        // alone hands the old value back. Parts that are not named stay as they are, which lets an
        // instance move a copy and keep its scale.
        Vec3 v{};
        if (m.key == "position") {
            v = t.localPosition();
            reader_.read(valueTypeOf<Vec3>(), &v, m.value, nullptr);
            t.setLocalPosition(v);
        } else if (m.key == "rotation") {
            v = t.localEulerAngles();
            reader_.read(valueTypeOf<Vec3>(), &v, m.value, nullptr);
            t.setLocalEulerAngles(v);
        } else if (m.key == "scale") {
            if (m.value.isNumber()) {
                auto s = static_cast<float>(m.value.asNumber());
                t.setLocalScale({s, s, s});
                continue;
            }
            v = t.localScale();
            reader_.read(valueTypeOf<Vec3>(), &v, m.value, nullptr);
            t.setLocalScale(v);
        } else {
            error(m.keyPos, "unknown key \"" + m.key +
                                "\" in a transform; allowed: position, rotation, scale");
        }
    }
}

// Attaches a new component or, when merging, adds this entry as one more source for an existing
// one. The fields are left for readFields(). `earlier` and `changed` belong to the list being read
// and decide which components may still be merged with.
void SceneBuilder::planComponent(Object& object, const JsonValue& entry, bool merge,
                                 std::size_t earlier, std::vector<std::size_t>& changed) {
    if (!entry.isObject()) {
        error(entry.pos,
              std::string("expected a component {\"type\": \"Name\", ...fields}, found ") +
                  describeJsonType(entry));
        return;
    }
    const JsonValue* typeName = entry.find("type");
    if (!typeName || !typeName->isString()) {
        error(typeName ? typeName->pos : entry.pos,
              "a component needs \"type\": the name of a registered component type");
        return;
    }
    const Registry& registry = Registry::get();
    const TypeInfo* type = registry.find(typeName->text);
    if (!type || type->kind != TypeKind::Component) {
        PathStep step(path_, "type");
        error(typeName->pos, "unknown component type \"" + typeName->text + "\"; " +
                                 allowedNames(typeName->text, registry.names(TypeKind::Component)));
        return;
    }
    if (merge) {
        const std::vector<std::size_t>& had = plannedOf_[&object];
        // Only the same registered type matches, not a base or a derived one, and the oldest
        // component this list has not touched yet is taken.
        for (std::size_t k = 0; k < earlier && k < had.size(); ++k)
            if (const std::size_t index = had[k];
                planned_[index].type == type &&
                std::find(changed.begin(), changed.end(), index) == changed.end()) {
                planned_[index].sources.push_back({&entry, path_});
                changed.push_back(index);
                return;
            }
    }
    std::unique_ptr<Component> component = type->create();
    Component* raw = component.get();
    object.attach(std::move(component));
    // planned_.size() is the index the next line fills, so these two lines must stay in this
    // order.
    plannedOf_[&object].push_back(planned_.size());
    planned_.push_back({raw, type, {{&entry, path_}}});
}

// Needs buildObjects() to have run. The size is checked anew each round, so components planned
// during the loop are filled by it too.
void SceneBuilder::readFields() {
    // Indexes, not iterators: reading a template field may build its prototype, which plans more
    // components at the end.
    for (std::size_t i = 0; i < planned_.size(); ++i) {
        Planned& planned = planned_[i];
        void* self = planned.type->self(*planned.component);
        // Sources stand in the order they were planned, template body before instance before
        // overrides, so a later value replaces an earlier one: a speed of 5 from the template and
        // 8 from the instance ends as 8.
        for (const Source& source : planned.sources) {
            path_ = source.path;
            if (const JsonValue* enabled = source.entry->find("enabled")) {
                PathStep step(path_, "enabled");
                if (enabled->type == JsonValue::Type::Bool)
                    planned.component->setEnabled(enabled->boolean);
                else
                    error(enabled->pos, std::string("expected true or false, found ") +
                                            describeJsonType(*enabled));
            }
            // The two keys named here are not fields: planComponent() has used "type", and
            // "enabled" was read above.
            reader_.readFields(*planned.type, self, *source.entry, &planned.component->object(),
                               {"type", "enabled"});
        }
    }
}

// Builds a template once and hands out the same object on later calls. A failed build is stored as
// null as well, so its errors are not reported again; only an unknown name fills `why`.
Object* SceneBuilder::templatePrototype(std::string_view name, std::string& why) {
    std::string key(name);
    if (auto known = prototypes_.find(key); known != prototypes_.end())
        return known->second;
    if (!templates_.count(key)) {
        std::vector<std::string> names;
        for (auto& [n, t] : templates_)
            names.emplace_back(n);
        std::sort(names.begin(), names.end());
        why = "unknown template \"" + key + "\"; " + allowedNames(key, names);
        return nullptr;
    }
    // Prototypes get a scene of their own, made on first need, so they do not show up among the
    // roots of the scene being built.
    if (!templateScene_)
        templateScene_ = &world_.createScene(scene_->name() + " (templates)");
    JsonPath outer = path_;
    JsonValue at;
    // The prototype's objects count towards the scene's object limit, and its components are
    // planned at the end of planned_, where a running readFields() loop still reaches them.
    Object* prototype = expand(key, at, *templateScene_, nullptr);
    path_ = std::move(outer);
    prototypes_.emplace(key, prototype);
    return prototype;
}

}  // namespace engine
