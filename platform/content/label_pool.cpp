#include "platform/content/label_pool.hpp"

#include <unordered_set>

namespace engine {

const char* internLabel(const std::string& text) {
    // Node-based, so every string stays where it is; loading a scene again reuses its labels.
    static std::unordered_set<std::string> pool;
    return pool.insert(text).first->c_str();
}

}  // namespace engine
