/*
 * Loads assets by name and keeps each one, so later requests for the name get the same object. A
 * request passes through the table of known assets, the check of the name, the choice of a loader
 * and the check of the file, and then either the type's own loader or the JSON reader builds the
 * asset. Failures come back as null with the reason in the error string, and add nothing to the
 * table, so the next request tries again.
 */
#include "platform/content/assets.hpp"

#include "platform/content/content_file.hpp"
#include "platform/content/registry.hpp"
#include "platform/content/value_reader.hpp"

namespace engine {
namespace {

bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() &&
           s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool isWellFormed(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos)
        return false;
    std::filesystem::path p(name);
    // Compared part by part, so "a..b.png" passes while "a/../b.png", which could climb out of the
    // content folder, does not.
    for (const auto& part : p)
        if (part == "..")
            return false;
    return true;
}

bool accepts(const TypeInfo& type, const Asset& asset) {
    // A type without an isAsset test takes every asset.
    return !type.isAsset || type.isAsset(asset);
}

}  // namespace

const TypeInfo* Assets::loaderFor(const TypeInfo& type, const std::string& name) const {
    auto handles = [&](const TypeInfo& t) {
        for (const std::string& e : t.extensions)
            if (endsWith(name, e))
                return true;
        return false;
    };
    // A type that can make its own assets is never swapped for another: it answers for itself or
    // not at all. One with only createAsset takes a name with any ending, since its files are read
    // as JSON.
    if (type.loadAsset || type.createAsset)
        return (!type.loadAsset || handles(type)) ? &type : nullptr;
    // A field of a base type (any Asset, any texture) takes whichever registered type loads this
    // kind of file.
    for (const TypeInfo* t : Registry::get().types())
        if (t->kind == TypeKind::Asset && t->loadAsset && handles(*t))
            return t;
    return nullptr;
}

const Asset* Assets::load(const TypeInfo& type, const std::string& name, std::string& error,
                          std::vector<ContentError>* fileErrors) {
    // Looked up before the name or file is checked, so a known asset needs no file. It must still
    // suit the type asked for, as the same name may be used by fields of different types.
    if (const Asset* known = find(name)) {
        if (accepts(type, *known))
            return known;
        error = "asset \"" + name + "\" is not a " + type.name;
        return nullptr;
    }
    if (!isWellFormed(name)) {
        error = "asset name \"" + name +
                "\" must be a relative path under the content folder, with forward slashes";
        return nullptr;
    }
    const TypeInfo* loader = loaderFor(type, name);
    if (!loader) {
        std::string endings;
        for (const std::string& e : type.extensions)
            endings += (endings.empty() ? "" : ", ") + e;
        error = "no asset type loads \"" + name + "\" as a " + type.name +
                (endings.empty() ? "" : " (" + type.name + " files end in " + endings + ")");
        return nullptr;
    }
    std::filesystem::path file = root_ / name;
    if (std::string problem = contentFileProblem(file); !problem.empty()) {
        error = "asset file " + excerpt(name) + " " + problem + " under " + root_.string();
        return nullptr;
    }
    std::unique_ptr<Asset> asset;
    // loaderFor returns a type without loadAsset only if it has createAsset, which readJsonAsset
    // calls unconditionally.
    if (!loader->loadAsset) {
        asset = readJsonAsset(*loader, name, error, fileErrors);
        if (!asset)
            return nullptr;
    } else {
        try {
            asset = loader->loadAsset(file);
        } catch (const std::exception& e) {
            error = "cannot load asset \"" + name + "\": " + e.what();
            return nullptr;
        }
    }
    // Catches a loader that returned null, and one found by its file ending whose asset is not of
    // the type the field wants.
    if (!asset || !accepts(type, *asset)) {
        error = "asset \"" + name + "\" did not load as a " + type.name;
        return nullptr;
    }
    return &add(name, std::move(asset));
}

std::unique_ptr<Asset> Assets::readJsonAsset(const TypeInfo& type, const std::string& name,
                                             std::string& error,
                                             std::vector<ContentError>* fileErrors) {
    Diagnostics diagnostics(name);
    JsonPath path;
    std::string text, problem;
    const bool read = readContentFile(root_ / name, text, problem);
    // An unreadable file is parsed as empty text; the chain below tests the read first, so the
    // read problem is reported and not the parse error.
    JsonParseResult parsed = parseJson(read ? text : std::string());
    std::unique_ptr<Asset> asset = type.createAsset();
    if (!read)
        diagnostics.error({1, 1}, path, "cannot read the file: it " + problem);
    else if (!parsed.ok)
        diagnostics.error(parsed.errorPos, path, parsed.error);
    else if (!parsed.root.isObject())
        diagnostics.error(parsed.root.pos, path,
                          "a " + type.name + " file is an object of its fields {...}");
    else
        ValueReader(diagnostics, path, this, nullptr)
            .readFields(type, type.assetSelf(*asset), parsed.root, nullptr);
    // One error of any kind discards the whole asset, even if other fields were read.
    if (diagnostics.empty())
        return asset;
    std::size_t count = diagnostics.errors().size();
    // With a list to fill, the caller gets every error and a summary; without one, only the first
    // error fits in the string.
    if (fileErrors) {
        error = "asset \"" + name + "\" has " + std::to_string(count) +
                (count == 1 ? " error" : " errors") + ", listed under its own name";
        for (ContentError& e : diagnostics.takeErrors())
            fileErrors->push_back(std::move(e));
    } else {
        error = "asset \"" + name +
                "\" has errors, the first: " + diagnostics.errors().front().format();
    }
    return nullptr;
}

// Stamps the name on the asset before storing it. An asset already held under that name is
// replaced.
const Asset& Assets::add(const std::string& name, std::unique_ptr<Asset> asset) {
    asset->name_ = name;
    auto& slot = assets_[name];
    slot = std::move(asset);
    return *slot;
}

const Asset* Assets::find(const std::string& name) const {
    auto it = assets_.find(name);
    return it == assets_.end() ? nullptr : it->second.get();
}

}  // namespace engine
