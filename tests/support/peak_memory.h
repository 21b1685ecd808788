// How much memory a piece of work needs at its peak, measured in a child process so that neither
// the caller's earlier peaks nor what it frees later blur the figure.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace myrtavo::test {

// Forks, runs `work` in the child (whatever it throws is ignored) and returns how far the child's
// peak resident memory (ru_maxrss) rose above the resident memory it started with, in KiB; -1
// when the child cannot be made or does not report. The child shares nothing but the memory
// image at the fork: threads of the caller (a test server's) keep running in the caller alone.
inline long PeakResidentRiseKiB(const std::function<void()>& work) {
    int report[2];
    if (::pipe(report) != 0) return -1;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return -1;
    }
    if (child == 0) {
        ::close(report[0]);
        rusage before{}, after{};
        ::getrusage(RUSAGE_SELF, &before);  // the resident memory at the fork
        try {
            work();
        } catch (...) {
        }
        ::getrusage(RUSAGE_SELF, &after);
        const long rise = after.ru_maxrss - before.ru_maxrss;
        const bool sent = ::write(report[1], &rise, sizeof rise) == sizeof rise;
        ::_exit(sent ? 0 : 1);
    }
    ::close(report[1]);
    long rise = -1;
    if (::read(report[0], &rise, sizeof rise) != sizeof rise) rise = -1;
    ::close(report[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return rise;
}

}  // namespace myrtavo::test
