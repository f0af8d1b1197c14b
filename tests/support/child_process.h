#pragma once

#include <sys/types.h>
#include <string>
#include <vector>

#include "support/temporary_folder.h"

namespace knockabout {

struct ProcessResult {
    int Status = 0;  ///< 128 plus the signal's number when it was killed.
    std::string Output;
    std::string Errors;
};

/// Another program, started at once with `input` as its standard input. It is killed if it outlives this object.
class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> command, const std::string& input = {});
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    void Signal(int signal) const;
    /// What it has printed so far.
    std::string Output() const;
    ProcessResult Wait();

private:
    TemporaryFolder _streams;
    pid_t _id = 0;
};

/// `fork`, once every other thread of this process sleeps, or after a second. A thread that is busy allocating as the
/// process is copied leaves the copy's allocator locked for good under the sanitizers.
pid_t ForkWhenOthersSleep();

/// The path of a program of this build: "knockabout" or "playtest".
std::string BuiltProgram(const std::string& name);

std::string ReadWholeFile(const std::filesystem::path& file);

}  // namespace knockabout
