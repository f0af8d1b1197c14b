/*
 * Runs a program with its three standard streams tied to files in a folder of its own, and
 * collects its exit code and output. The process id is 0 once the child has been waited for, and
 * the other methods go by that. ForkWhenOthersSleep instead copies the running test process.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "app/build_info.h"

namespace knockabout {

ChildProcess::ChildProcess(std::vector<std::string> command, const std::string& input) {
    const std::filesystem::path& folder = _streams.Path();
    // Files, unlike pipes, never fill up, so the child can't block on a parent that isn't reading.
    std::ofstream(folder / "input") << input;

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, (folder / "input").c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, (folder / "output").c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, (folder / "errors").c_str(), O_WRONLY | O_CREAT, 0600);

    // The extra element stays null and ends the argument list.
    std::vector<char*> arguments(command.size() + 1);
    for (std::size_t i = 0; i < command.size(); ++i) arguments[i] = command[i].data();
    const int error = posix_spawnp(&_id, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0) throw std::runtime_error("Cannot start " + command[0]);
}

ChildProcess::~ChildProcess() {
    if (_id == 0) return;
    Signal(SIGKILL);
    Wait();
}

void ChildProcess::Signal(int signal) const {
    // kill with an id of 0 would signal the caller's whole process group.
    if (_id != 0) kill(_id, signal);
}

std::string ChildProcess::Output() const {
    return ReadWholeFile(_streams.Path() / "output");
}

ProcessResult ChildProcess::Wait() {
    int status = 0;
    waitpid(_id, &status, 0);
    _id = 0;
    // A child ended by a signal gives 128 plus its number, as in a shell: SIGKILL, 9, gives 137.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), Output(),
            ReadWholeFile(_streams.Path() / "errors")};
}

// Only the calling thread lives on in a forked child, and a lock held by another thread would stay
// locked there for good.
pid_t ForkWhenOthersSleep() {
    const std::string self = std::to_string(gettid());
    const auto othersSleep = [&] {
        for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
            if (task.path().filename() == self) continue;
            const std::string stat = ReadWholeFile(task.path() / "stat");
            // The thread's name stands in parentheses and may itself contain one, so the state is
            // looked for after the last.
            const size_t end = stat.rfind(')');
            if (end == std::string::npos || stat.substr(end + 1, 3) != " S ") return false;
        }
        return true;
    };
    // Waits about a second at most, then forks anyway.
    for (int attempt = 0; attempt < 100 && !othersSleep(); ++attempt) usleep(10'000);
    return fork();
}

std::string BuiltProgram(const std::string& name) {
    return StreamingFolder().parent_path() / name;
}

// A file that can't be opened gives an empty string, just as an empty one does.
std::string ReadWholeFile(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

}  // namespace knockabout
