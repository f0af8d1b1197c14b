#pragma once

#include <algorithm>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/curve.h"
#include "engine/fields/fields.h"

namespace knockabout {

/// What every slice has. A wheel derives its own, with what the slice pays.
struct BaseWheelSliceConfiguration {
    static void Describe(Fields<BaseWheelSliceConfiguration>& fields) {
        fields.Add("exceptionalReward", &BaseWheelSliceConfiguration::ExceptionalReward);
    }

    /// A prize that the lose streak can hold back.
    bool ExceptionalReward = false;
};

/// A wheel's slices, and how it spins.
template <std::derived_from<BaseWheelSliceConfiguration> TSliceConfiguration>
class BaseWheelConfiguration : public Asset {
public:
    static void Describe(Fields<BaseWheelConfiguration>& fields) {
        using Self = BaseWheelConfiguration;
        fields.Add("slicesCount", &Self::SlicesCount).AtLeast(1);
        fields.Add("sliceConfigurations", &Self::SliceConfigurations);
        fields.Add("rotationStartSpeed", &Self::RotationStartSpeed).Above(0);  // Degrees a frame, however long it is.
        fields.Add("timesToRotate", &Self::TimesToRotate).AtLeast(0);          // Full turns added to every spin.
        fields.Add("curve", &Self::Curve);  // The share of the start speed that is gone, over the spin.
        fields.Add("useMinLoseStreakForExceptional", &Self::UseMinLoseStreakForExceptional);
        fields.Add("minLoseStreak", &Self::MinLoseStreak).AtLeast(0);  // Ordinary stops after an exceptional one.
    }

    void Validate() const override {
        if (std::ssize(SliceConfigurations) != SlicesCount) {
            RefuseField("slicesCount", "must be the number of sliceConfigurations");
        }
        if (UseMinLoseStreakForExceptional &&
            std::ranges::all_of(SliceConfigurations, &BaseWheelSliceConfiguration::ExceptionalReward)) {
            RefuseField("sliceConfigurations", "a lose streak needs a slice that is not exceptional");
        }
    }

    int SlicesCount = 0;
    std::vector<TSliceConfiguration> SliceConfigurations;
    float RotationStartSpeed = 0;
    float TimesToRotate = 0;
    knockabout::Curve Curve;
    bool UseMinLoseStreakForExceptional = false;
    int MinLoseStreak = 0;
};

}  // namespace knockabout
