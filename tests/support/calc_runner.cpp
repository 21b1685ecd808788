/*
 * Runs the calculator command line for tests in two ways. It can run in-process through cli::Run,
 * with string streams catching its output. Outside Windows it can also run as a separate program
 * started with posix_spawn, whose standard output and error are read through pipes. Both ways give
 * a CalcResult of exit status, output text and error text. RunProgram builds argument and
 * environment arrays, wires the pipes, drains them to their ends, and only then waits for the
 * child.
 */
#include "tests/support/calc_runner.h"

#include <gtest/gtest.h>

#include <sstream>

#include "cli/cli.h"

#ifndef _WIN32
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// The process environment, walked by Environment below.
extern char** environ;
#endif

namespace myrtavo::test {

CalcResult RunCalc(const std::vector<std::string>& args, const TFormatSettings& regional) {
    std::ostringstream out, err;
    const int status = cli::Run(args, regional, out, err);
    return {status, out.str(), err.str()};
}

CalcResult RunCalcOn(const std::filesystem::path& store, std::vector<std::string> args,
                     const TFormatSettings& regional) {
    // Inserted at the front so the store option precedes the caller's own arguments.
    args.insert(args.begin(), {"--store", store.string()});
    return RunCalc(args, regional);
}

#ifndef _WIN32
namespace {

std::string NameOf(const std::string& entry) {
    // An entry without '=' yields the whole string, since find returns npos and substr then takes
    // everything.
    return entry.substr(0, entry.find('='));
}

// This process's environment with the given entries replacing those of the same name.
std::vector<std::string> Environment(const std::vector<std::string>& replacements) {
    // Replacements come first, followed by each inherited entry whose name no replacement uses.
    // For example, passing "LANG=C" drops the inherited LANG.
    std::vector<std::string> entries = replacements;
    for (char** entry = environ; *entry; ++entry) {
        const std::string name = NameOf(*entry);
        bool replaced = false;
        for (const std::string& replacement : replacements) replaced |= NameOf(replacement) == name;
        if (!replaced) entries.emplace_back(*entry);
    }
    return entries;
}

// The pointers point into the strings' buffers, so the texts must outlive the pointers and must
// not be changed while they are in use. The trailing nullptr ends the list, as posix_spawn
// requires.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Reads both pipes to their ends.
void Drain(int outPipe, int errPipe, std::string& out, std::string& err) {
    // Both pipes are watched together, so a child that fills one pipe is not blocked while the
    // other is being read.
    pollfd ends[2] = {{outPipe, POLLIN, 0}, {errPipe, POLLIN, 0}};
    std::string* texts[2] = {&out, &err};
    int open = 2;
    while (open > 0) {
        // A failed poll ends reading and keeps whatever text has arrived so far.
        if (::poll(ends, 2, -1) < 0) break;
        for (int i = 0; i < 2; ++i) {
            if (ends[i].fd < 0 || ends[i].revents == 0) continue;
            char buffer[4096];
            const ssize_t n = ::read(ends[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                texts[i]->append(buffer, static_cast<std::size_t>(n));
            } else {
                ::close(ends[i].fd);
                // A negative descriptor makes poll ignore this entry from now on.
                ends[i].fd = -1;
                --open;
            }
        }
    }
}

}  // namespace

CalcResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const ProgramSetup& setup) {
    std::vector<std::string> argvTexts{program};
    argvTexts.insert(argvTexts.end(), args.begin(), args.end());
    std::vector<std::string> envTexts = Environment(setup.environment);
    std::vector<char*> argv = Pointers(argvTexts), envp = Pointers(envTexts);

    int outPipe[2], errPipe[2];
    // O_CLOEXEC keeps stray pipe ends out of the child. The dup2 copies made for the child do not
    // carry the flag, so they survive.
    if (::pipe2(outPipe, O_CLOEXEC) != 0) return {-1, "", "no pipe"};
    if (::pipe2(errPipe, O_CLOEXEC) != 0) {
        ::close(outPipe[0]);
        ::close(outPipe[1]);
        return {-1, "", "no pipe"};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
    if (!setup.folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, setup.folder.c_str());
    pid_t child = 0;
    const int spawned =
        ::posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    // The parent must close its write ends next, or reading would never see end-of-file after the
    // child exits.
    posix_spawn_file_actions_destroy(&actions);
    ::close(outPipe[1]);
    ::close(errPipe[1]);

    CalcResult result;
    Drain(outPipe[0], errPipe[0], result.out, result.err);
    // Draining still runs when spawning failed, and it ends at once because no writer remains. The
    // result then keeps its default status.
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << program;
        return result;
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal reports -1.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}
#endif

}  // namespace myrtavo::test
