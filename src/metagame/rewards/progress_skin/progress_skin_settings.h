#pragma once

#include <string>

#include "engine/content/asset.h"

namespace knockabout {

/// How fast wins fill a skin, and what the videos that help are called.
struct ProgressSkinSettings final : Asset {
    static void Describe(Fields<ProgressSkinSettings>& fields);

    int ProgressForAdd = 20;
    std::string ProgressTextFormat = "{0}%";
    std::string AddProgressAdPlacement = "add_skin_progress_screen";
    std::string AddSkinAdPlacement = "add_skin_screen";
};

}  // namespace knockabout
