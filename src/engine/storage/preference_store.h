#pragma once

#include <filesystem>

#include "engine/storage/save_store.h"

namespace knockabout {

/// Small values that are kept apart from the saved game and survive the deletion of its files.
class PreferenceStore final : public SaveFile {
public:
    PreferenceStore(const std::filesystem::path& dataFolder, const SaveStore& saves)
        : SaveFile(dataFolder / "Preferences.save", &saves) {}
};

}  // namespace knockabout
