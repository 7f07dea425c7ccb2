#pragma once
#include <string>

#include "platform/authoring_error.hpp"

namespace engine {

// Something loaded from a file under content/ and shared by every scene that names it: an audio
// clip, a texture, a mesh, a material. Concrete asset types derive from this and register with
// the registry (see registry.hpp) with a loader.
class Asset {
public:
    Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;
    virtual ~Asset() = default;

    // The asset's path under content/, as the scene files spell it.
    const std::string& name() const { return name_; }

private:
    friend class Assets;
    std::string name_;
};

[[noreturn]] void throwMissingAsset(const char* label);

// An authored reference to an asset of type T. Assets outlive the scenes that name them, so the
// reference never dangles; an empty one raises the usual authoring error when used.
template <class T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(const T* asset, const char* label = nullptr)
        : asset_(asset), label_(label) {}  // NOLINT

    const T* get() const { return asset_; }
    explicit operator bool() const { return asset_ != nullptr; }
    const T& operator*() const { return checked(); }
    const T* operator->() const { return &checked(); }
    const char* label() const { return label_; }

private:
    const T& checked() const {
        if (!asset_)
            throwMissingAsset(label_);
        return *asset_;
    }
    const T* asset_ = nullptr;
    const char* label_ = nullptr;
};

}  // namespace engine
