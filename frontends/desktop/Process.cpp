/*
 * Launches a program through posix_spawnp, which looks the name up in PATH, and leaves a detached
 * thread to wait for its exit.
 */
#include "frontends/desktop/Process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace desktop {

namespace {

// The pointers borrow the strings' memory, so the strings must outlive the result. The closing
// null marks the end for the spawn call.
std::vector<char*> argvOf(const std::vector<std::string>& argv) {
    std::vector<char*> out;
    for (const std::string& a : argv) out.push_back(const_cast<char*>(a.c_str()));
    out.push_back(nullptr);
    return out;
}

}  // namespace

bool startProgram(const std::vector<std::string>& argv, std::string& error) {
    pid_t pid = 0;
    std::vector<char*> args = argvOf(argv);
    int status = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    // The error number is the return value itself, not errno.
    if (status != 0) {
        error = argv[0] + ": " + std::strerror(status);
        return false;
    }
    // Reaped in the background so that no finished launcher lingers.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

}  // namespace desktop
