/*
 * Runs the farm program as a child process through the shell and collects its exit status and
 * output lines, and provides the temporary folders that such runs work in.
 */
#include "FarmProgram.hpp"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace app_test {
namespace {

// Inside single quotes the shell takes everything literally except the quote itself, so each one
// closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string quoted(const std::string& argument) {
    std::string out = "'";
    for (char c : argument)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

}  // namespace

FarmRun runFarm(const std::vector<std::string>& arguments) {
    std::string command = quoted(FARM_PROGRAM);
    for (const std::string& argument : arguments) {
        command += ' ';
        command += quoted(argument);
    }
    command += " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        throw std::runtime_error("cannot run " + command);
    FarmRun run;
    std::string text;
    std::array<char, 4096> chunk{};
    // Reads to the end of the output before pclose waits for the child.
    while (std::size_t got = std::fread(chunk.data(), 1, chunk.size(), pipe))
        text.append(chunk.data(), got);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    for (std::size_t at = 0; at < text.size();) {
        // A last line without a newline still counts, and a final newline adds no empty line.
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        run.lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return run;
}

TempDir::TempDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "farm-app-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern then holds the real path.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a folder like " + pattern);
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

std::string autopilotContent() {
    return std::string(FARM_TEST_DATA_DIR) + "/autopilot";
}

}  // namespace app_test
