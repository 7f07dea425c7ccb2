#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextLink {
    std::string id;     // what the link points at, as authored
    std::string text;   // what the reader sees
    std::size_t first;  // its characters in the shown text: [first, end)
    std::size_t end;
};

struct Markup {
    std::u32string shown;
    std::vector<TextLink> links;
};

// Reads a label's text with links marked as <link="id">visible text</link> (the quotes may be
// left out when the id holds no '>'). Any other '<' is shown as written. On a malformed link
// it returns false and says where in `error`; `out` then holds the whole text, shown as
// written, without links.
bool parseMarkup(std::string_view source, Markup& out, std::string& error);

}  // namespace engine
