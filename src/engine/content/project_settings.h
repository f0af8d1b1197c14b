#pragma once

#include <map>
#include <string>

#include "engine/core/color.h"
#include "engine/core/layers.h"

namespace knockabout {

/// What project.yaml and palette.yaml say. Settings of a single system are assets under Resources/Engine.
struct ProjectSettings {
    LayerTable Layers;
    float FixedStep = 0.02f;
    float MaxFrameDelta = 0.1f;
    int TargetFrameRate = 0;
    std::map<std::string, Color, std::less<>> Palette;
};

}  // namespace knockabout
