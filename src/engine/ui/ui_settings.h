#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"

namespace knockabout {

/// The interface's typeface: the resource Engine/UiSettings.
class UiSettings final : public Asset {
public:
    static void Describe(Fields<UiSettings>& fields);
    void Validate() const override;

    std::vector<std::string> Fonts;
    float Weight = 0;
    float LetterSpacing = 0;
};

}  // namespace knockabout
