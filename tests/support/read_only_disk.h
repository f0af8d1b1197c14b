#pragma once

#include <filesystem>

#include <gtest/gtest.h>
#include <unistd.h>

namespace knockabout {

/// While it lives, a folder can be read but not written, even when the tests run as root.
class ReadOnlyDisk {
public:
    explicit ReadOnlyDisk(std::filesystem::path folder) : _folder(std::move(folder)) {
        Permit(static_cast<std::filesystem::perms>(0555));
        constexpr uid_t nobody = 65534;
        EXPECT_EQ(seteuid(_user == 0 ? nobody : _user), 0);
    }
    ReadOnlyDisk(const ReadOnlyDisk&) = delete;
    ~ReadOnlyDisk() {
        EXPECT_EQ(seteuid(_user), 0);
        Permit(static_cast<std::filesystem::perms>(0755));
    }

private:
    void Permit(std::filesystem::perms permissions) const {
        std::filesystem::permissions(_folder, permissions);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(_folder)) {
            std::filesystem::permissions(entry, permissions);
        }
    }

    std::filesystem::path _folder;
    uid_t _user = geteuid();
};

}  // namespace knockabout
