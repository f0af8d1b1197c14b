#pragma once

#include <vector>

#include "engine/content/asset.h"

namespace knockabout {

enum class SuccessfulActionType { None = 0, Perfect = 1, Medium = 2, Bad = 3 };

/// A zone of the timing meter, from where the one before it ends up to `MaxRatio`.
struct SuccessfulActionInfo {
    static void Describe(Fields<SuccessfulActionInfo>& fields);

    SuccessfulActionType ActionType = SuccessfulActionType::None;
    float MaxRatio = 0;
    float ResultValue = 0;
};

/// The zones of a timing meter, in rising order.
class SuccessfulActionSettings final : public Asset {
public:
    static void Describe(Fields<SuccessfulActionSettings>& fields);

    /// Beyond the last zone the result is `Bad`.
    SuccessfulActionInfo TypeForRatio(float ratio) const;

private:
    std::vector<SuccessfulActionInfo> _actions;
};

}  // namespace knockabout
