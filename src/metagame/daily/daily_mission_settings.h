#pragma once

#include <string>

#include "engine/content/asset.h"

namespace knockabout {

class RewardSO;

/// The types of the sample missions.
namespace DailyMissionType {
inline constexpr char ExampleMission1[] = "Example/Mission1";
inline constexpr char ExampleMission2[] = "Example/Mission2";
inline constexpr char ExampleMission3[] = "Example/Mission3";
}  // namespace DailyMissionType

/// One kind of mission: what it asks, how much of it, and what it pays.
class DailyMissionSettings final : public Asset {
public:
    static void Describe(Fields<DailyMissionSettings>& fields);
    void Validate() const override;

    /// The key that progress is reported and saved under.
    std::string DailyMissionType;
    /// What the player reads.
    std::string DailyMissionTarget;
    int MinValue = 1;
    int MaxValue = 2;
    Ref<RewardSO> Reward;
};

}  // namespace knockabout
