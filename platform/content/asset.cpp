/*
 * Raises the authoring error for an empty AssetRef, with its label if it has one.
 */
#include "platform/content/asset.hpp"

namespace engine {

void throwMissingAsset(const char* label) {
    throw AuthoringError(std::string("missing asset") + (label ? std::string(": ") + label : ""));
}

}  // namespace engine
