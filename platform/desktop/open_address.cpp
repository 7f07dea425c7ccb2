#include "platform/desktop/open_address.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/log.hpp"

extern char** environ;

namespace engine {

bool isWebAddress(const std::string& address) {
    const bool web = address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0;
    if (!web)
        return false;
    for (char c : address) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f)
            return false;
    }
    return true;
}

void openInDesktopBrowser(const std::string& address) {
    if (!isWebAddress(address)) {
        log::error("open address: \"" + address + "\" is not a web address; not opened");
        return;
    }
    // No shell: the address is one argument, whatever it holds.
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(address.c_str()), nullptr};
    pid_t child = 0;
    const int failed = posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ);
    if (failed != 0) {
        log::error("open address: cannot start xdg-open (" + std::string(std::strerror(failed)) +
                   "); " + address + " not opened");
        return;
    }
    // Reaped off the main thread, so a slow browser start never holds a frame back.
    std::thread([child] {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

}  // namespace engine
