/*
 * Feeds malformed, oversized and unreadable content to the loader and checks that it ends in short
 * error lines rather than a crash or a hang. Small generators build the large inputs in memory,
 * and a table pairs each input with the start of its first error; one parameterized test runs the
 * rows through Loaded::build. A second fixture works in a temporary folder and covers paths the
 * system refuses to read, for scene files, assets and the build list. The expected text holds
 * exact columns, so changing a generator's output moves the numbers in the table.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include "platform/content/content_error.hpp"
#include "platform/scenes/build_list.hpp"
#include "scene_fixture.hpp"

namespace content_test {
namespace {

std::string repeat(const std::string& part, std::size_t times) {
    std::string out;
    out.reserve(part.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        out += part;
    return out;
}

// Each level adds two to the nesting, its object and its children array, on top of two for the
// outer object and list. After 63 levels the depth is 2 + 126 = 128, so the brace of the 64th
// level is the first one too deep: column 13 + 63 * 27 + 1 = 1715.
std::string objectsNested(int depth) {
    return R"({"objects": [)" + repeat(R"({"name": "A", "children": [)", depth) +
           repeat("]}", depth) + "]}";
}

// Templates T0 .. Tn, each holding an instance of the next: no cycle, but deep.
std::string templateChain(int length) {
    std::string templates;
    for (int i = 0; i < length; ++i)
        templates += (i ? ", " : "") + std::string("\"T") + std::to_string(i) +
                     R"(": {"children": [{"instance": "T)" + std::to_string(i + 1) + "\"}]}";
    // The last template is empty and ends the chain, so every instance names a template that
    // exists and only the depth is wrong. T0 is the first object level, which makes T64 the 65th,
    // one past the limit of 64.
    templates += ", \"T" + std::to_string(length) + "\": {}";
    return R"({"templates": {)" + templates + R"(}, "objects": [{"instance": "T0"}]})";
}

// With repeatFirst, k0 comes back after all the other numbered keys, so finding the duplicate
// means remembering keys across the whole object. 50000 members take 827780 characters after the
// opening brace, which puts the second k0 at column 827782.
std::string manyKeys(int count, bool repeatFirst) {
    std::string members;
    for (int i = 0; i < count; ++i)
        members += "\"k" + std::to_string(i) + "\": " + std::to_string(i) + ", ";
    if (repeatFirst)
        members += "\"k0\": 0, ";
    return "{" + members + "\"objects\": []}";
}

// The fixed seed and the generator's standard-defined sequence give the same bytes on every run,
// so a failure can be repeated.
std::string garbage(std::size_t bytes) {
    std::mt19937 random(18);
    std::string out(bytes, '\0');
    for (char& c : out)
        c = static_cast<char>(random() & 0xFF);
    return out;
}

// The count is pasted in as raw JSON, so a case can pass numbers that no C++ integer holds, such
// as 1e400.
std::string grid(const std::string& count) {
    return R"({"templates": {"P": {}}, "objects": [{"grid": {"template": "P", "count": )" + count +
           "}}]}";
}

// The text is a function, so a megabyte input is built when its test runs and not when the table
// is set up.
struct HostileText {
    const char* what;
    std::function<std::string()> text;
    const char* firstError;  // the start of the first line, after "bad.json:"
};

// Two grid rows catch a limit checked on the product alone: 9223372036854775807 * 2 does not fit
// in 64 signed bits, and 0 * 9000000000000000000 is 0, which is under 10000.
const HostileText kHostile[] = {
    {"truncated", [] { return std::string(R"({"objects": [{"name": "A", "compo)"); },
     "1:33: $: syntax error while parsing object key - invalid string: missing closing quote; "
     "last read: \"\"compo\"; expected string literal"},
    {"wrong types", [] { return std::string(R"({"objects": {"name": 3}})"); },
     "1:13: $.objects: expected a list of objects, found an object"},
    {"arrays nested 100000 deep", [] { return repeat("[", 100000) + repeat("]", 100000); },
     "1:129: $: objects and arrays nest more than 128 deep here"},
    {"children nested 5000 deep", [] { return objectsNested(5000); },
     "1:1715: $: objects and arrays nest more than 128 deep here"},
    {"a template chain 5000 long", [] { return templateChain(5000); },
     "1:2820: $.templates.T64: objects nest more than 64 deep here, counting the children "
     "templates bring"},
    {"a grid count that overflows", [] { return grid("[9223372036854775807, 2]"); },
     "1:74: $.objects[0].grid.count: a grid of 9223372036854775807 by 2 copies is more than the "
     "10000 allowed"},
    {"a grid with no columns and endless rows", [] { return grid("[0, 9000000000000000000]"); },
     "1:74: $.objects[0].grid.count: a grid of 0 by 9000000000000000000 copies is more than the "
     "10000 allowed"},
    {"a count past any integer", [] { return grid("[1e400, 1]"); },
     "1:80: $: number overflow parsing '1e400'"},
    {"grids of grids",
     [] {
         // Each grid stays within its own limit, 100 * 100 = 10000 copies, but nested they ask for
         // 10000 * 10000 = 100 million objects, so it takes the limit of 200000 on the whole scene
         // to stop them.
         return std::string(
             R"({"templates": {"P": {}, "Row": {"children": [{"grid": {"template": "P", "count": [100, 100]}}]}},
                 "objects": [{"grid": {"template": "Row", "count": [100, 100]}}]})");
     },
     "1:21: $.templates.P: the scene makes more than 200000 objects; its grids and templates "
     "multiply too far"},
    {"a name of ten megabytes",
     [] { return R"({"objects": [{"name": ")" + repeat("a/", 5'000'000) + "\"}]}"; },
     "1:23: $.objects[0].name: \"a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/...\" (10000000 bytes): "
     "object names cannot contain"},
    {"an unknown key of a megabyte",
     [] { return R"({"objects": [{"name": "A", ")" + repeat("x", 1'000'000) + "\": 1}]}"; },
     "1:28: $.objects[0][\"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\" (1000000 bytes)]: "
     "unknown key \"xxxx"},
    {"an unclosed string of a megabyte",
     [] { return R"({"objects": [{"name": ")" + repeat("b", 1'000'000); },
     "1:1000023: $: syntax error while parsing value - invalid string: missing closing quote; "
     "last read: \"\"bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb...\" (1000001 bytes)"},
    {"50000 keys, the first again at the end", [] { return manyKeys(50000, true); },
     "1:827782: $: the key \"k0\" appears twice in one object"},
    {"50000 unknown keys", [] { return manyKeys(50000, false); },
     "1:2: $.k0: unknown key \"k0\" at the top of a scene file"},
    {"binary garbage", [] { return garbage(4096); }, "1:1: $: syntax error while parsing value"},
    {"a NUL in a string", [] { return std::string("{\"objects\": [{\"name\": \"A\0B\"}]}", 29); },
     "1:25: $: syntax error while parsing value - invalid string: control character U+0000 (NUL) "
     "must be escaped"},
};

class HostileScene : public testing::TestWithParam<HostileText> {};

TEST_P(HostileScene, FailsWithAShortLineNamingThePlace) {
    Loaded loaded;
    const std::vector<std::string> errors = loaded.build(GetParam().text(), "bad.json");
    ASSERT_FALSE(errors.empty());
    const std::string expected = std::string("bad.json:") + GetParam().firstError;
    EXPECT_EQ(errors.front().substr(0, expected.size()), expected) << errors.front();
    // The row with 50000 unknown keys must not give 50000 lines: the list may exceed kMaxErrors by
    // one at most.
    EXPECT_LE(errors.size(), engine::Diagnostics::kMaxErrors + 1);
    for (const std::string& line : errors)
        EXPECT_LE(line.size(), 1000u) << line.substr(0, 200);
    EXPECT_EQ(loaded.world.objectCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, HostileScene, testing::ValuesIn(kHostile),
                         [](const testing::TestParamInfo<HostileText>& param) {
                             // Test names may hold only letters, digits and underscores, so "a NUL
                             // in a string" becomes a_NUL_in_a_string. Two rows that differ only
                             // in punctuation would get the same name, which GoogleTest rejects.
                             std::string name = param.param.what;
                             for (char& c : name)
                                 if (!isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

// Files the loader cannot read at all: each is one line naming the file, never an exception.
class HostileFiles : public testing::Test {
protected:
    // The random number and the test name keep test processes that run at the same time out of
    // each other's folders.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("farm-hostile-" + std::to_string(std::random_device{}()) + "-" +
                                 testing::UnitTest::GetInstance()->current_test_info()->name());

    HostileFiles() { std::filesystem::create_directories(dir); }
    ~HostileFiles() override {
        // This overload reports a failed removal through the error code instead of throwing, and
        // an exception leaving a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    void write(const std::filesystem::path& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    }
    std::vector<std::string> check(const std::filesystem::path& file) {
        engine::Assets assets(dir);
        std::vector<std::string> lines;
        for (const auto& e : engine::checkSceneFile(file, "bad.json", assets))
            lines.push_back(e.format());
        return lines;
    }
};

TEST_F(HostileFiles, SceneFilesThatCannotBeReadAreOneLineEach) {
    std::filesystem::create_symlink(dir / "loop-b", dir / "loop-a");
    std::filesystem::create_symlink(dir / "loop-a", dir / "loop-b");
    std::filesystem::create_directory(dir / "folder.scene.json");
    const struct {
        std::filesystem::path file;
        const char* line;
    } cases[] = {
        {dir / std::string(300, 'n'),
         "bad.json:1:1: $: cannot read the scene file: it File name "
         "too long"},
        {dir / "loop-a",
         "bad.json:1:1: $: cannot read the scene file: it Too many levels of symbolic links"},
        {dir / "folder.scene.json",
         "bad.json:1:1: $: cannot read the scene file: it is a folder, not a file"},
        {dir / "none.scene.json", "bad.json:1:1: $: cannot read the scene file: it does not exist"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.filename().string().substr(0, 40));
        EXPECT_EQ(check(c.file), std::vector<std::string>{c.line});
    }
}

TEST_F(HostileFiles, AssetAndSceneNamesThatCannotBeFilesAreErrorsNotCrashes) {
    std::filesystem::create_symlink(dir / "loop.tune", dir / "loop.tune");
    // 300 letters plus the 5 characters of .tune give the 305 bytes the error quotes, past the 255
    // that common file systems allow for one name.
    const std::string longName = std::string(300, 'n') + ".tune";
    write(
        dir / "scene.json",
        R"({"objects": [{"name": "A", "components": [{"type": "TestPatch", "Sound": ")" + longName +
            R"("}]}, {"name": "B", "components": [{"type": "TestPatch", "Sound": "loop.tune"}]}]})");
    const std::vector<std::string> errors = check(dir / "scene.json");
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("(305 bytes) File name too long under"), std::string::npos)
        << errors[0];
    EXPECT_NE(errors[1].find("\"loop.tune\" Too many levels of symbolic links"), std::string::npos)
        << errors[1];

    write(dir / engine::BuildList::kFileName, R"({"scenes": [{"name": "Long", "file": ")" +
                                                  longName +
                                                  R"("}, {"name": "Loop", "file": "loop.tune"}]})");
    std::vector<engine::ContentError> listErrors;
    engine::BuildList::read(dir, listErrors);
    ASSERT_EQ(listErrors.size(), 2u);
    EXPECT_NE(listErrors[0].message.find("File name too long"), std::string::npos);
    EXPECT_NE(listErrors[1].message.find("Too many levels of symbolic links"), std::string::npos);

    // The list file must go first, since a folder of the same name takes its place. Expecting one
    // error afterwards also requires read to drop the two still in listErrors.
    std::filesystem::remove(dir / engine::BuildList::kFileName);
    std::filesystem::create_directory(dir / engine::BuildList::kFileName);
    engine::BuildList::read(dir, listErrors);
    ASSERT_EQ(listErrors.size(), 1u);
    EXPECT_EQ(listErrors[0].message, "cannot read the build list: it is a folder, not a file");
}

}  // namespace
}  // namespace content_test
