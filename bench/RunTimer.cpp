// Times one run of a command for the bench scripts: its wall time, from just
// before it is started until it has ended, and its CPU time (user and system)
// as the kernel accounts it to the ended process, both in milliseconds to
// the microsecond. It starts the command itself, with no shell and no other
// program in between, so the figure holds the command and one start of a
// program, alike for every command timed.
//
// usage: run_timer RESULT_FILE COMMAND [ARG ...]
//   writes "WALL_MS CPU_MS" to RESULT_FILE; the command's output goes where
//   the timer's goes. Exit status: the command's, or 127 when it could not
//   be started, 2 on a usage error.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

double millisecondsBetween(const timespec& from, const timespec& to) {
    return static_cast<double>(to.tv_sec - from.tv_sec) * 1e3 + static_cast<double>(to.tv_nsec - from.tv_nsec) / 1e6;
}

double milliseconds(const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; }

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RESULT_FILE COMMAND [ARG ...]\n", argv[0]);
        return 2;
    }
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        return 127;
    }
    if (child == 0) {
        execvp(argv[2], argv + 2);
        std::fprintf(stderr, "%s: %s\n", argv[2], std::strerror(errno));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0) {
        if (errno != EINTR) {
            std::perror("wait4");
            return 127;
        }
    }
    timespec end{};
    clock_gettime(CLOCK_MONOTONIC, &end);
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out) {
        std::perror(argv[1]);
        return 2;
    }
    std::fprintf(out, "%.3f %.3f\n", millisecondsBetween(start, end), milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime));
    std::fclose(out);
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}
