#pragma once
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/content/json_document.hpp"

namespace engine {

// One problem of a content file: `file:line:column: json-path: message`.
struct ContentError {
    std::string file;
    SourcePos pos;
    std::string path;  // JSON path of the value, e.g. $.objects[2].components[0].Speed
    std::string message;

    std::string format() const;
};

// A JSON path being walked: pushed and popped around each step into the document, turned into
// text only when a problem is reported.
class JsonPath {
public:
    struct Step {
        std::string_view key;  // empty for an array index
        std::size_t index = 0;
    };

    void push(std::string_view key) { steps_.push_back({key, 0}); }
    void push(std::size_t index) { steps_.push_back({{}, index}); }
    void pop() { steps_.pop_back(); }
    std::string text() const;

private:
    std::vector<Step> steps_;
};

// Pushes one step for the lifetime of the scope.
class PathStep {
public:
    PathStep(JsonPath& path, std::string_view key) : path_(path) { path_.push(key); }
    PathStep(JsonPath& path, std::size_t index) : path_(path) { path_.push(index); }
    ~PathStep() { path_.pop(); }
    PathStep(const PathStep&) = delete;
    PathStep& operator=(const PathStep&) = delete;

private:
    JsonPath& path_;
};

// Collects the errors of one file. The same complaint at the same place is kept once, so a
// mistake inside a template is reported once however many copies the scene makes of it. Past
// kMaxErrors one line says that more were found.
class Diagnostics {
public:
    static constexpr std::size_t kMaxErrors = 100;

    explicit Diagnostics(std::string file) : file_(std::move(file)) {}

    void error(SourcePos pos, const JsonPath& path, std::string message);
    // An error of another file met on the way (an asset file the scene names).
    void add(ContentError error);
    const std::vector<ContentError>& errors() const { return errors_; }
    std::vector<ContentError> takeErrors() { return std::move(errors_); }
    bool empty() const { return errors_.empty(); }
    const std::string& file() const { return file_; }

private:
    bool full(SourcePos pos);

    std::string file_;
    std::vector<ContentError> errors_;
    std::set<std::tuple<int, int, std::string>> seen_;
};

// `text` in double quotes for an error line, cut to its first few dozen characters (and how
// long it really was) so that a line never carries a whole paragraph of the input.
std::string excerpt(std::string_view text);

// "allowed: A, B, C" for short lists; for long ones the few closest to `wrong`, and how many
// others there are.
std::string allowedNames(std::string_view wrong, const std::vector<std::string>& names);

}  // namespace engine
