#include "engine/platform/process.h"

#include <fcntl.h>
#include <linux/close_range.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace mc {

SpawnResult spawnDetached(const std::vector<std::string>& argv) {
    if (argv.empty() || argv[0].empty()) return {false, "no program given"};
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    // The grandchild reports a failed exec through this pipe; a successful exec closes it (CLOEXEC)
    // and the parent reads end-of-file.
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return {false, std::string("pipe: ") + std::strerror(errno)};

    pid_t child = fork();
    if (child < 0) {
        int err = errno;
        close(fds[0]);
        close(fds[1]);
        return {false, std::string("fork: ") + std::strerror(err)};
    }
    if (child == 0) {
        // Only async-signal-safe calls from here on.
        close(fds[0]);
        setsid();
        pid_t grandchild = fork();
        if (grandchild < 0) {
            int err = errno;
            (void)!write(fds[1], &err, sizeof err);
            _exit(1);
        }
        if (grandchild > 0) _exit(0);  // the grandchild is handed to init, which reaps it
        // The program gets the standard streams and nothing else of the game's: no database,
        // audio device or window connection. The error pipe is close-on-exec already.
        if (close_range(3, ~0u, CLOSE_RANGE_CLOEXEC) != 0) {
            for (int fd = 3, last = static_cast<int>(sysconf(_SC_OPEN_MAX)); fd < last; ++fd)
                fcntl(fd, F_SETFD, FD_CLOEXEC);
        }
        execvp(args[0], args.data());
        int err = errno;
        (void)!write(fds[1], &err, sizeof err);
        _exit(127);
    }
    close(fds[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int childErr = 0;
    ssize_t n;
    do {
        n = read(fds[0], &childErr, sizeof childErr);
    } while (n < 0 && errno == EINTR);
    close(fds[0]);
    if (n == static_cast<ssize_t>(sizeof childErr))
        return {false, "could not start " + argv[0] + ": " + std::strerror(childErr)};
    return {true, ""};
}

}  // namespace mc
