/*
 * Extracts the play order from a scene's JSON file. readLevelOrder finds the file through the
 * build list, reads and parses it, searches the object tree for the LevelHandler component, and
 * turns each index in its LevelOrder into the Name of that record in Levels. A step that fails
 * logs one error and returns an empty list, while a single bad index costs only its own name. The
 * search also builds the JSON path of what it found, so a later error can point to the place.
 */
#include "menus/GameplayLevelOrder.hpp"

#include <fstream>
#include <iterator>

#include "platform/content/content_error.hpp"
#include "platform/content/json_document.hpp"
#include "platform/log.hpp"
#include "platform/scenes/scene_manager.hpp"

namespace {

// Scene files are a few hundred kilobytes at most; anything far larger is not
// one.
constexpr long long kMaxSceneFileBytes = 16 << 20;

void report(const std::string& file, engine::SourcePos pos, const std::string& path,
            const std::string& message) {
    engine::log::error(engine::ContentError{file, pos, path, message}.format());
}

// The first component of type "LevelHandler" among the objects, depth first,
// and its path.
const engine::JsonValue* findLevelHandler(const engine::JsonValue& objects, const std::string& at,
                                          std::string& path, int depth) {
    // The top-level list has depth 0, so lists down to depth 64 are searched and the recursion
    // stays bounded on deeply nested input.
    if (!objects.isArray() || depth > 64)
        return nullptr;
    for (std::size_t i = 0; i < objects.items.size(); ++i) {
        const engine::JsonValue& object = objects.items[i];
        const std::string here = at + "[" + std::to_string(i) + "]";
        if (const engine::JsonValue* components = object.find("components");
            components && components->isArray())
            for (std::size_t c = 0; c < components->items.size(); ++c) {
                const engine::JsonValue* type = components->items[c].find("type");
                if (type && type->isString() && type->text == "LevelHandler") {
                    // Written only on a match, for example
                    // "$.objects[2].children[0].components[1]".
                    path = here + ".components[" + std::to_string(c) + "]";
                    return &components->items[c];
                }
            }
        // An object's own components come first, then its children, then its next sibling, so the
        // first match in that order wins.
        if (const engine::JsonValue* children = object.find("children"))
            if (const auto* found =
                    findLevelHandler(*children, here + ".children", path, depth + 1))
                return found;
    }
    return nullptr;
}

}  // namespace

std::vector<std::string> readLevelOrder(const engine::SceneManager& scenes,
                                        const std::string& sceneName) {
    const engine::BuildList& list = scenes.buildList();
    const engine::BuildList::Entry* entry = list.at(list.indexOf(sceneName));
    if (!entry) {
        engine::log::error("level order: no scene \"" + sceneName + "\" in the build list (" +
                           list.names() + ")");
        return {};
    }
    const std::string& file = entry->file;
    std::ifstream in(scenes.contentDir() / file, std::ios::binary);
    std::string text;
    if (in) {
        // The size is taken by seeking to the end, so an oversized file is turned down before its
        // contents are read. The limit, 16 << 20, is 16777216 bytes, and a file of exactly that
        // size still passes.
        in.seekg(0, std::ios::end);
        const auto size = static_cast<long long>(in.tellg());
        if (size > kMaxSceneFileBytes) {
            report(file, {}, "$", "too large to be a scene file");
            return {};
        }
        in.seekg(0);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Catches a file that did not open. An empty file leaves the stream good and goes on to the
    // parser, which then decides.
    if (!in && text.empty()) {
        report(file, {}, "$", "cannot be read");
        return {};
    }
    const engine::JsonParseResult parsed = engine::parseJson(text);
    if (!parsed.ok) {
        report(file, parsed.errorPos, "$", parsed.error);
        return {};
    }
    std::string path;
    const engine::JsonValue* objects = parsed.root.find("objects");
    const engine::JsonValue* handler =
        objects ? findLevelHandler(*objects, "$.objects", path, 0) : nullptr;
    if (!handler) {
        report(file, {}, "$.objects", "no LevelHandler, so there is no level order to show");
        return {};
    }
    const engine::JsonValue* order = handler->find("LevelOrder");
    if (!order || !order->isArray()) {
        report(file, handler->pos, path + ".LevelOrder", "expected a list of level indexes");
        return {};
    }
    const engine::JsonValue* levels = handler->find("Levels");
    std::vector<std::string> names;
    for (std::size_t p = 0; p < order->items.size(); ++p) {
        const engine::JsonValue& index = order->items[p];
        std::string name;
        // Entries are indexes into Levels: the order [2, 0] over records A, B, C gives C, A. A
        // value that is not an integer, is out of range, or points to a record without a text Name
        // leaves the name empty.
        if (index.type == engine::JsonValue::Type::Integer && levels && levels->isArray() &&
            index.integer >= 0 && static_cast<std::size_t>(index.integer) < levels->items.size())
            if (const engine::JsonValue* n =
                    levels->items[static_cast<std::size_t>(index.integer)].find("Name");
                n && n->isString())
                name = n->text;
        // Added even when empty, so element p still belongs to position p and the length equals
        // that of the order.
        names.push_back(std::move(name));
    }
    return names;
}
