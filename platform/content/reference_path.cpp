/*
 * Turns written references into live objects and live objects back into paths. splitReference()
 * cuts the text into path and type, findByPath() walks the path one step at a time from the roots
 * or from the holder, and pathOf() climbs the other way. Failures come back as a null result with
 * the reason in `error`. objectNameProblem() refuses names the walk would misread, so the two have
 * to agree on which characters are special.
 */
#include "platform/content/reference_path.hpp"

#include "platform/object.hpp"

namespace engine {
namespace {

std::string childList(const std::vector<Object*>& objects) {
    if (objects.empty())
        return "there are none";
    // Ten objects give eight quoted names and "and 2 more", which keeps the error line readable in
    // a crowded scene.
    constexpr std::size_t kShown = 8;
    std::string out = "there are ";
    for (std::size_t i = 0; i < objects.size() && i < kShown; ++i)
        out += (i ? ", \"" : "\"") + objects[i]->name() + "\"";
    if (objects.size() > kShown)
        out += " and " + std::to_string(objects.size() - kShown) + " more";
    return out;
}

// Goes through the whole list even after a hit, because a second object of the same name makes the
// path ambiguous and must fail instead of picking the first.
Object* findNamed(const std::vector<Object*>& among, std::string_view name, std::string_view where,
                  std::string& error) {
    Object* found = nullptr;
    int count = 0;
    for (Object* o : among)
        if (o->name() == name) {
            found = found ? found : o;
            ++count;
        }
    if (count == 1)
        return found;
    if (count == 0)
        error = "no object \"" + std::string(name) + "\" " + std::string(where) + " (" +
                childList(among) + ")";
    else
        error = std::to_string(count) + " objects are named \"" + std::string(name) + "\" " +
                std::string(where) + ": a path must name one object, so rename all but one";
    return nullptr;
}

}  // namespace

bool splitReference(std::string_view text, ReferenceText& out) {
    if (text.empty() || text.front() != '@')
        return false;
    text.remove_prefix(1);
    // Cuts at the last colon: "Farm/Tractor:Vehicle" gives "Farm/Tractor" and "Vehicle". Both are
    // views into the caller's text and last only as long as it does.
    std::size_t colon = text.rfind(':');
    out.path = colon == std::string_view::npos ? text : text.substr(0, colon);
    out.type = colon == std::string_view::npos ? std::string_view{} : text.substr(colon + 1);
    return true;
}

Object* findByPath(std::string_view path, const std::vector<Object*>& roots, Object* holder,
                   std::string& error) {
    if (path.empty()) {
        error = "the path is empty";
        return nullptr;
    }
    // The slash is part of the test, so a name such as "..gate" is still looked up among the
    // roots.
    bool relative =
        path == "." || path == ".." || path.substr(0, 2) == "./" || path.substr(0, 3) == "../";
    Object* at = relative ? holder : nullptr;
    if (relative && !holder) {
        error = "a relative path needs an object to start from";
        return nullptr;
    }
    std::string walked;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (step.empty()) {
            error = "the path has an empty step (two slashes, or a slash at an end)";
            return nullptr;
        }
        // "./Arrow" leaves `at` on the holder; an empty `walked` shows that this is the first
        // step.
        if (step == ".") {
            if (!relative || !walked.empty()) {
                error = "\".\" may only start a path";
                return nullptr;
            }
        } else if (step == "..") {
            if (!at || !relative) {
                error = "\"..\" may only start a path";
                return nullptr;
            }
            if (!at->parent()) {
                error = "\"" + at->name() + "\" is a root object: \"..\" has nowhere to go";
                return nullptr;
            }
            at = at->parent();
        } else {
            std::string where = at ? "under \"" + pathOf(*at) + "\"" : "among the root objects";
            at = findNamed(at ? at->children() : roots, step, where, error);
            if (!at)
                return nullptr;
        }
        walked += std::string(step) + "/";
    }
    return at;
}

// The empty check comes before front(), which needs at least one character.
std::string objectNameProblem(std::string_view name) {
    if (name.empty())
        return "an object needs a name";
    if (name == "." || name == "..")
        return "\".\" and \"..\" are path steps, not object names";
    if (name.find('/') != std::string_view::npos || name.find(':') != std::string_view::npos)
        return "object names cannot contain '/' or ':' (they separate path steps and types)";
    if (name.front() == '@')
        return "object names cannot start with '@'";
    if (name.size() > kMaxObjectNameBytes)
        return "object names are at most " + std::to_string(kMaxObjectNameBytes) + " bytes long";
    return {};
}

std::string pathOf(const Object& object) {
    std::string path = object.name();
    // Climbs from the object to its root and puts each parent in front: "Tractor", then
    // "Farm/Tractor".
    for (const Object* p = object.parent(); p; p = p->parent())
        path = p->name() + "/" + path;
    return path;
}

}  // namespace engine
