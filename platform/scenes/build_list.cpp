/*
 * Turns the JSON text of the build list into an ordered table of scene names and files, and
 * answers lookups by name or index. read() fetches the text and hands it to parse(), which goes on
 * past a bad entry so that one run reports the problems of the whole list. An entry's position
 * among the kept ones is its build index, which indexOf() gives and at() accepts.
 */
#include "platform/scenes/build_list.hpp"

#include <unordered_set>

#include "platform/content/content_file.hpp"
#include "platform/content/json_document.hpp"

namespace engine {

BuildList BuildList::read(const std::filesystem::path& contentDir,
                          std::vector<ContentError>& errors) {
    std::string text, problem;
    if (!readContentFile(contentDir / kFileName, text, problem)) {
        Diagnostics diagnostics((contentDir / kFileName).string());
        diagnostics.error({1, 1}, JsonPath{}, "cannot read the build list: it " + problem);
        // The caller's vector is replaced, not added to; parse() does the same.
        errors = diagnostics.takeErrors();
        return {};
    }
    return parse(text, contentDir, errors);
}

BuildList BuildList::parse(std::string_view text, const std::filesystem::path& contentDir,
                           std::vector<ContentError>& errors) {
    BuildList list;
    Diagnostics diagnostics((contentDir / kFileName).string());
    JsonPath path;
    JsonParseResult parsed = parseJson(text);
    const JsonValue* scenes =
        parsed.ok && parsed.root.isObject() ? parsed.root.find("scenes") : nullptr;
    if (!parsed.ok) {
        diagnostics.error(parsed.errorPos, path, parsed.error);
    } else if (!scenes || !scenes->isArray()) {
        diagnostics.error(parsed.root.pos, path,
                          "a build list is {\"scenes\": [{\"name\": ..., \"file\": ...}, ...]}");
    } else {
        PathStep step(path, "scenes");
        std::unordered_set<std::string_view> listed;
        for (std::size_t i = 0; i < scenes->items.size(); ++i) {
            PathStep item(path, i);
            const JsonValue& e = scenes->items[i];
            const JsonValue* name = e.isObject() ? e.find("name") : nullptr;
            const JsonValue* file = e.isObject() ? e.find("file") : nullptr;
            // The size check turns away extra keys. A value that is not an object leaves name
            // null, so the test ends before it reaches the members.
            if (!name || !name->isString() || !file || !file->isString() || e.members.size() != 2) {
                diagnostics.error(e.pos, path,
                                  "a scene entry is {\"name\": \"Scene\", \"file\": "
                                  "\"scenes/Scene.scene.json\"}");
                continue;
            }
            // The first entry of a name wins. Skipped entries take no index: for A, A, B the list
            // holds A at 0 and B at 1.
            if (!listed.insert(name->text).second) {
                diagnostics.error(name->pos, path,
                                  "the scene " + excerpt(name->text) + " is listed twice");
                continue;
            }
            if (std::string missing = contentFileProblem(contentDir / file->text); !missing.empty())
                diagnostics.error(file->pos, path,
                                  "the scene file " + excerpt(file->text) + " " + missing);
            // An entry whose file is missing is still kept, so the indices after it do not depend
            // on which files exist.
            list.scenes_.push_back({name->text, file->text});
        }
    }
    errors = diagnostics.takeErrors();
    return list;
}

int BuildList::indexOf(const std::string& name) const {
    for (std::size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].name == name)
            return static_cast<int>(i);
    // at() answers null for -1, so the result for an unknown name can be passed straight on.
    return -1;
}

const BuildList::Entry* BuildList::at(int buildIndex) const {
    if (buildIndex < 0 || static_cast<std::size_t>(buildIndex) >= scenes_.size())
        return nullptr;
    return &scenes_[static_cast<std::size_t>(buildIndex)];
}

std::string BuildList::names() const {
    std::string out;
    for (const Entry& e : scenes_)
        out += (out.empty() ? "" : ", ") + e.name;
    return out.empty() ? "none" : out;
}

}  // namespace engine
