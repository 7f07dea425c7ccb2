#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A place in a content file: 1-based line and column (columns count characters, not bytes).
struct SourcePos {
    int line = 0;
    int column = 0;
};

struct JsonMember;

// A parsed JSON value that remembers where it was written, so that every later complaint about
// it can name the line and column.
struct JsonValue {
    enum class Type { Null, Bool, Integer, Number, String, Array, Object };

    Type type = Type::Null;
    SourcePos pos;
    bool boolean = false;
    long long integer = 0;
    double number = 0;
    std::string text;
    std::vector<JsonValue> items;     // arrays
    std::vector<JsonMember> members;  // objects, in file order

    bool isNull() const { return type == Type::Null; }
    bool isNumber() const { return type == Type::Integer || type == Type::Number; }
    double asNumber() const {
        return type == Type::Integer ? static_cast<double>(integer) : number;
    }
    bool isString() const { return type == Type::String; }
    bool isObject() const { return type == Type::Object; }
    bool isArray() const { return type == Type::Array; }
    const JsonMember* member(std::string_view key) const;
    const JsonValue* find(std::string_view key) const;
};

struct JsonMember {
    std::string key;
    SourcePos keyPos;
    JsonValue value;
};

// What a JSON value is, in words, for error messages ("a string", "an array").
const char* describeJsonType(const JsonValue& value);

struct JsonParseResult {
    JsonValue root;
    bool ok = false;
    SourcePos errorPos;
    std::string error;
};

// Objects and arrays inside each other deeper than this are a parse error, so no later reader
// walks the tree deeper than this either.
inline constexpr std::size_t kMaxJsonDepth = 128;

// Parses JSON with // and /* */ comments allowed. A repeated key in one object is a parse error.
JsonParseResult parseJson(std::string_view text);

}  // namespace engine
