#pragma once

#include <filesystem>
#include <optional>

#include "support/unprivileged_user.h"

namespace knockabout {

/// While it lives, a folder can be read but not written, even when the tests run as root.
class ReadOnlyDisk {
public:
    explicit ReadOnlyDisk(std::filesystem::path folder) : _folder(std::move(folder)) {
        Permit(static_cast<std::filesystem::perms>(0555));
        _user.emplace();
    }
    ReadOnlyDisk(const ReadOnlyDisk&) = delete;
    ~ReadOnlyDisk() {
        _user.reset();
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
    std::optional<UnprivilegedUser> _user;
};

}  // namespace knockabout
