#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/content/asset.hpp"
#include "platform/content/content_error.hpp"
#include "platform/content/type_info.hpp"

namespace engine {

// The table of loaded assets, by name: the asset's path under the content folder, with forward
// slashes ("audio/click.wav"). Each is loaded once, by the loader its type registered, and lives
// as long as the table.
//
// An asset type registers like any other type, with a loader:
//
//   static const engine::Registration<AudioClip> registration("AudioClip", [](auto& t) {
//       t.loader({".wav", ".ogg"}, [](const std::filesystem::path& file) {
//           return AudioClip::read(file);  // std::unique_ptr<AudioClip>; throws on a bad file
//       });
//   });
//
// and components declare `engine::AssetRef<AudioClip> ButtonClick;` fields. An asset type that
// registers fields and no loader (a material, an animation controller) is read from a JSON file
// of those fields, like a record in a scene file; it may name other assets but no scene objects.
class Assets {
public:
    explicit Assets(std::filesystem::path root) : root_(std::move(root)) {}
    Assets(const Assets&) = delete;
    Assets& operator=(const Assets&) = delete;

    const std::filesystem::path& root() const { return root_; }

    // The asset `name` as `type`, loaded on first use; null, with `error` saying why, when the
    // name is malformed, the file is missing or unreadable, or the asset is of another type.
    // The errors inside a JSON asset file go to `fileErrors` when given.
    const Asset* load(const TypeInfo& type, const std::string& name, std::string& error,
                      std::vector<ContentError>* fileErrors = nullptr);
    template <class T>
    const T* load(const std::string& name, std::string& error);

    // Puts an asset in the table under `name` (made in code, or by tests).
    const Asset& add(const std::string& name, std::unique_ptr<Asset> asset);
    const Asset* find(const std::string& name) const;
    std::size_t size() const { return assets_.size(); }

private:
    const TypeInfo* loaderFor(const TypeInfo& type, const std::string& name) const;
    std::unique_ptr<Asset> readJsonAsset(const TypeInfo& type, const std::string& name,
                                         std::string& error, std::vector<ContentError>* fileErrors);

    std::filesystem::path root_;
    std::unordered_map<std::string, std::unique_ptr<Asset>> assets_;
};

}  // namespace engine

#include "platform/content/registry.hpp"

namespace engine {
template <class T>
const T* Assets::load(const std::string& name, std::string& error) {
    const TypeInfo* type = Registry::get().of<T>();
    if (!type) {
        error = "the asset type is not registered";
        return nullptr;
    }
    return static_cast<const T*>(load(*type, name, error));
}
}  // namespace engine
