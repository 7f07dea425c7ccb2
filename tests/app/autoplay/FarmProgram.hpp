#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace app_test {

// What a run of the farm program left: its exit status and what it wrote on stdout, by line.
struct FarmRun {
    int status = -1;
    std::vector<std::string> lines;
};

// Runs the farm program of this build with `arguments` (shell-quoted here), stderr dropped.
FarmRun runFarm(const std::vector<std::string>& arguments);

// A fresh folder for one test's saved preferences, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

// The autopilot's own small build under tests/data.
std::string autopilotContent();

}  // namespace app_test
