/*
 * Parses JSON text into a tree of JsonValue nodes that know their line and column. The JSON
 * library reads through TrackingIterator, which feeds each consumed character to PositionTracker,
 * and sends its events to TreeBuilder, which asks the tracker where the token just read began.
 * Positions are right only because each event arrives before the lexer moves on to the next token.
 * The iterators and the builder share one tracker, which must outlive them; parseJson holds them
 * all as locals.
 */
#include "platform/content/json_document.hpp"

#include <iterator>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "platform/content/content_error.hpp"

namespace engine {

// A linear search. In a parsed tree the keys of an object are unique and other types have no
// members, so the first match is the only one and a non-object gives null.
const JsonMember* JsonValue::member(std::string_view key) const {
    for (const JsonMember& m : members)
        if (m.key == key)
            return &m;
    return nullptr;
}

// The result points into members, so it is valid only while this value lives and its member list
// is unchanged.
const JsonValue* JsonValue::find(std::string_view key) const {
    const JsonMember* m = member(key);
    return m ? &m->value : nullptr;
}

const char* describeJsonType(const JsonValue& value) {
    switch (value.type) {
        case JsonValue::Type::Null:
            return "null";
        case JsonValue::Type::Bool:
            return "a boolean";
        case JsonValue::Type::Integer:
            return "a whole number";
        case JsonValue::Type::Number:
            return "a number";
        case JsonValue::Type::String:
            return "a string";
        case JsonValue::Type::Array:
            return "an array";
        case JsonValue::Type::Object:
            return "an object";
    }
    return "a value";
}

namespace {

// Watches the characters the JSON lexer consumes and remembers where the latest token began.
// The lexer reads one character past a number before reporting it, so value starts and
// structural characters are kept apart.
class PositionTracker {
public:
    // The position is updated before step runs, so step sees the place of c itself. A newline
    // leaves the column at 0, and the next character makes it 1.
    void feed(char c) {
        auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            ++line_;
            column_ = 0;
        } else if ((byte & 0xC0) != 0x80) {  // UTF-8 continuation bytes share their column
            ++column_;
        }
        step(c);
    }

    // Right after a newline no character of the new line has been counted yet, so column 1 is
    // reported in place of 0.
    SourcePos current() const { return {line_, column_ == 0 ? 1 : column_}; }
    SourcePos valueStart() const { return valueStart_; }
    SourcePos structural() const { return structural_; }

private:
    // Strings and comments are followed just closely enough to tell what is inside them: a brace,
    // comma or quote there must not move the remembered positions.
    enum class State { Normal, String, Escape, Slash, LineComment, BlockComment, BlockStar };

    void step(char c) {
        switch (state_) {
            case State::Normal:
                normal(c);
                break;
            case State::String:
                if (c == '\\')
                    state_ = State::Escape;
                else if (c == '"')
                    state_ = State::Normal;
                break;
            case State::Escape:
                state_ = State::String;
                break;
            case State::Slash:
                if (c == '/')
                    state_ = State::LineComment;
                else if (c == '*')
                    state_ = State::BlockComment;
                else {
                    // The slash did not open a comment, so c is handled as a normal character and
                    // can still start a token.
                    state_ = State::Normal;
                    normal(c);
                }
                break;
            case State::LineComment:
                if (c == '\n')
                    state_ = State::Normal;
                break;
            case State::BlockComment:
                if (c == '*')
                    state_ = State::BlockStar;
                break;
            case State::BlockStar:
                // A further star keeps this state, so a comment that ends in two stars and a slash
                // is still closed.
                state_ = c == '/'   ? State::Normal
                         : c == '*' ? State::BlockStar
                                    : State::BlockComment;
                break;
        }
    }

    void normal(char c) {
        SourcePos here{line_, column_};
        switch (c) {
            case '"':
                valueStart_ = here;
                state_ = State::String;
                inBareToken_ = false;
                break;
            case '/':
                state_ = State::Slash;
                inBareToken_ = false;
                break;
            case ' ':
            case '\t':
            case '\r':
            case '\n':
                inBareToken_ = false;
                break;
            case '{':
            case '}':
            case '[':
            case ']':
            case ',':
            case ':':
                // In [12,5] the lexer has already consumed the comma when it reports 12. The comma
                // moves only structural_, to column 4, so valueStart_ still gives column 2 for the
                // number.
                structural_ = here;
                inBareToken_ = false;
                break;
            default:
                // Only the first character of a number or literal sets the start: for a true in
                // columns 5 to 8 it stays at 5.
                if (!inBareToken_)
                    valueStart_ = here;
                inBareToken_ = true;
        }
    }

    int line_ = 1;
    int column_ = 0;
    State state_ = State::Normal;
    bool inBareToken_ = false;
    SourcePos valueStart_{1, 1};
    SourcePos structural_{1, 1};
};

// The iterator the JSON lexer reads through; it reports each character it steps over.
class TrackingIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    TrackingIterator(const char* at, PositionTracker* tracker) : at_(at), tracker_(tracker) {}
    reference operator*() const { return *at_; }
    TrackingIterator& operator++() {
        // Fed on the step and not on the read, so looking at a character twice does not count it
        // twice.
        tracker_->feed(*at_);
        ++at_;
        return *this;
    }
    TrackingIterator operator++(int) {
        TrackingIterator before = *this;
        ++*this;
        return before;
    }
    // Position alone decides equality, which is how the lexer recognises the end of the text.
    friend bool operator==(const TrackingIterator& a, const TrackingIterator& b) {
        return a.at_ == b.at_;
    }

private:
    // Points into the text given to parseJson, which must stay alive during the parse.
    const char* at_;
    PositionTracker* tracker_;
};

// Builds the JsonValue tree from the parser's events.
class TreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit TreeBuilder(const PositionTracker& tracker) : tracker_(tracker) {}

    bool null() override { return emit(scalar(JsonValue::Type::Null)); }
    bool boolean(bool value) override {
        JsonValue v = scalar(JsonValue::Type::Bool);
        v.boolean = value;
        return emit(std::move(v));
    }
    // The library sends negative whole numbers here and the others to number_unsigned.
    bool number_integer(number_integer_t value) override {
        JsonValue v = scalar(JsonValue::Type::Integer);
        v.integer = value;
        return emit(std::move(v));
    }
    bool number_unsigned(number_unsigned_t value) override {
        JsonValue v = scalar(JsonValue::Type::Integer);
        // A value that does not fit long long is kept as a double, possibly rounded:
        // 9223372036854775807 stays an Integer, while 9223372036854775808 becomes a Number.
        if (value > static_cast<number_unsigned_t>(std::numeric_limits<long long>::max())) {
            v.type = JsonValue::Type::Number;
            v.number = static_cast<double>(value);
        } else {
            v.integer = static_cast<long long>(value);
        }
        return emit(std::move(v));
    }
    bool number_float(number_float_t value, const string_t&) override {
        JsonValue v = scalar(JsonValue::Type::Number);
        v.number = value;
        return emit(std::move(v));
    }
    bool string(string_t& value) override {
        JsonValue v = scalar(JsonValue::Type::String);
        // The library lets a handler move from the string it passes, which saves a copy.
        v.text = std::move(value);
        return emit(std::move(v));
    }
    // JSON text has no binary values; the library's interface requires the method.
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(JsonValue::Type::Object); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(JsonValue::Type::Array); }
    bool end_array() override { return close(); }
    bool key(string_t& name) override {
        // keys_ runs parallel to stack_, so this is the set of the innermost open object.
        // Returning false ends the parse, and parseJson then reports the reason stored here.
        if (!keys_[stack_.size() - 1].insert(name).second) {
            errorPos_ = tracker_.valueStart();
            error_ = "the key " + excerpt(name) + " appears twice in one object";
            return false;
        }
        // The member gets an empty value for now, which emit fills when the value's event arrives.
        // The name is moved only here, after the set has taken its copy.
        stack_.back().members.push_back({std::move(name), tracker_.valueStart(), {}});
        return true;
    }
    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& ex) override {
        // A reason that was already recorded is kept. Otherwise the position is that of the last
        // character consumed, where the lexer gave up.
        if (error_.empty()) {
            errorPos_ = tracker_.current();
            error_ = cleanMessage(ex.what());
        }
        return false;
    }

    JsonValue root;
    SourcePos errorPos_;
    std::string error_;

private:
    // Must be called during the token's own event, while valueStart is still its start; for a
    // string that is the opening quote.
    JsonValue scalar(JsonValue::Type type) const {
        JsonValue v;
        v.type = type;
        v.pos = tracker_.valueStart();
        return v;
    }
    bool open(JsonValue::Type type) {
        // With kMaxJsonDepth containers open, one more is refused. Nested values are destroyed
        // recursively, so the limit bounds stack use there too.
        if (stack_.size() >= kMaxJsonDepth) {
            errorPos_ = tracker_.structural();
            error_ = "objects and arrays nest more than ";
            error_ += std::to_string(kMaxJsonDepth);
            error_ += " deep here";
            return false;
        }
        JsonValue v;
        v.type = type;
        // The opening bracket is the last structural character fed, so this is its position.
        v.pos = tracker_.structural();
        stack_.push_back(std::move(v));
        // Only objects look keys up; the set of an array stays empty.
        if (keys_.size() < stack_.size())
            keys_.emplace_back();
        // Drops the keys of an earlier container at this depth. Without this, [{"id":1},{"id":2}]
        // would be rejected at the second id.
        keys_[stack_.size() - 1].clear();
        return true;
    }
    bool close() {
        // Taken off the stack before emit, which attaches the value to whatever is then on top:
        // its parent.
        JsonValue done = std::move(stack_.back());
        stack_.pop_back();
        return emit(std::move(done));
    }
    // Hands a finished value to its parent, or makes it the root when nothing is open. For
    // {"a":[1]} the 1 goes into the array, the array into the member a when it closes, and the
    // object into root.
    bool emit(JsonValue value) {
        if (stack_.empty())
            root = std::move(value);
        else if (stack_.back().isArray())
            stack_.back().items.push_back(std::move(value));
        else
            stack_.back().members.back().value = std::move(value);
        return true;
    }
    // "[json.exception.parse_error.101] parse error at line 3, column 5: syntax error ..." keeps
    // only what comes after the position, which we print our own way.
    static std::string cleanMessage(const std::string& what) {
        std::size_t column = what.find("column ");
        std::size_t colon =
            column == std::string::npos ? std::string::npos : what.find(": ", column);
        std::string message = colon == std::string::npos ? what : what.substr(colon + 2);
        // A message without a position was kept whole above, so its bracketed tag is removed here.
        if (message.rfind("[json.exception.", 0) == 0 && message.find("] ") != std::string::npos)
            message.erase(0, message.find("] ") + 2);
        // The lexer quotes the whole token it gave up on, which may be the rest of the file.
        const std::string lastRead = "; last read: '";
        std::size_t quoted = message.rfind(lastRead);
        if (quoted != std::string::npos) {
            const std::size_t from = quoted + lastRead.size();
            std::size_t to = message.rfind('\'');
            // When no quote follows the opening one, the token is taken to run to the end of the
            // message.
            if (to == std::string::npos || to < from)
                to = message.size();
            const std::string rest = to < message.size() ? message.substr(to + 1) : "";
            // The right side is built as a new string before message is overwritten, so the view
            // into the old text stays valid.
            message = message.substr(0, quoted) +
                      "; last read: " + excerpt(std::string_view(message).substr(from, to - from)) +
                      rest;
        }
        return message;
    }

    const PositionTracker& tracker_;
    // The containers still open, outermost first; a finished one has been moved into its parent.
    std::vector<JsonValue> stack_;
    // The keys seen so far in each open object, one set per level of nesting, reused.
    std::vector<std::unordered_set<std::string>> keys_;
};

}  // namespace

JsonParseResult parseJson(std::string_view text) {
    PositionTracker tracker;
    TreeBuilder builder(tracker);
    TrackingIterator first(text.data(), &tracker);
    TrackingIterator last(text.data() + text.size(), &tracker);
    // The two flags make text after the root value an error and let comments be skipped, which is
    // why the tracker follows comments as well.
    bool ok = nlohmann::json::sax_parse(first, last, &builder, nlohmann::json::input_format_t::json,
                                        true, true);
    JsonParseResult result;
    result.ok = ok && builder.error_.empty();
    if (result.ok) {
        result.root = std::move(builder.root);
    } else {
        result.errorPos = builder.errorPos_;
        // The general text covers a parse that stopped without a recorded reason. The root is left
        // at its default on failure.
        result.error = builder.error_.empty() ? "the file is not valid JSON" : builder.error_;
    }
    return result;
}

}  // namespace engine
