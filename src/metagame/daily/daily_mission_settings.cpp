/*
 * Describes one kind of mission as an asset and checks that the range of its targets is not
 * reversed.
 */
#include "metagame/daily/daily_mission_settings.h"

#include "engine/fields/fields.h"
#include "metagame/rewards/reward_so.h"

namespace knockabout {

void DailyMissionSettings::Describe(Fields<DailyMissionSettings>& fields) {
    fields.Add("dailyMissionType", &DailyMissionSettings::DailyMissionType).Required();
    fields.Add("dailyMissionTarget", &DailyMissionSettings::DailyMissionTarget);
    // Keeps every target positive, as the manager requires of a loaded mission.
    fields.Add("minValue", &DailyMissionSettings::MinValue).AtLeast(1);  // The smallest target.
    // A minimum of 5 and a maximum of 8 give targets of 5, 6 or 7.
    fields.Add("maxValue", &DailyMissionSettings::MaxValue);             // One more than the largest.
    fields.Add("reward", &DailyMissionSettings::Reward).Required();
}

void DailyMissionSettings::Validate() const {
    if (MaxValue < MinValue) RefuseField("maxValue", "must not be below minValue");
}

}  // namespace knockabout
