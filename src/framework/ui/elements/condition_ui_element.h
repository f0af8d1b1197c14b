#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "framework/ui/screens/screen_component.h"

namespace knockabout {

namespace ConditionUiTypes {
inline constexpr std::string_view None = "None";
inline constexpr std::string_view WinsCount = "WinsCount";
inline constexpr std::string_view BattlesCount = "BattlesCount";
}  // namespace ConditionUiTypes

/// Shows its object only once the player has played or won enough.
class ConditionUiElement final : public Component, public IScreenComponent {
public:
    /// Holds when the counter of that type has reached the target.
    struct ConditionInfo {
        static void Describe(Fields<ConditionInfo>& fields);

        std::string Type{ConditionUiTypes::None};
        int TargetValue = 0;
    };

    static void Describe(Fields<ConditionUiElement>& fields);

    /// All the conditions, or with `useOr` any of them.
    bool IsCondition() const;
    void Show() override { Owner().SetActive(IsCondition()); }

private:
    std::vector<ConditionInfo> _currentConditions;
    bool _useOr = false;
};

}  // namespace knockabout
