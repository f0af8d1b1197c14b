#pragma once

#include <csignal>

#include <sys/resource.h>

namespace knockabout {

/// While it lives, no file of this process can grow.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_limit);
        const rlimit nothing{0, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    sighandler_t _handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit _limit{};
};

}  // namespace knockabout
