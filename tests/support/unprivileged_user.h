#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

namespace knockabout {

/// While it lives, the process has no more rights than the files' permissions give it, even when the tests run as
/// root: root then acts as nobody.
class UnprivilegedUser {
public:
    UnprivilegedUser() { EXPECT_EQ(seteuid(_user == 0 ? Nobody : _user), 0); }
    UnprivilegedUser(const UnprivilegedUser&) = delete;
    ~UnprivilegedUser() { EXPECT_EQ(seteuid(_user), 0); }

private:
    static constexpr uid_t Nobody = 65534;

    uid_t _user = geteuid();
};

}  // namespace knockabout
