#include "metagame/rewards/progress_skin/progress_skin_settings.h"

#include "engine/fields/fields.h"

namespace knockabout {

void ProgressSkinSettings::Describe(Fields<ProgressSkinSettings>& fields) {
    // For each win or video. A step of 0 would be taken for the skin itself.
    fields.Add("progressForAdd", &ProgressSkinSettings::ProgressForAdd).AtLeast(1);
    fields.Add("progressTextFormat", &ProgressSkinSettings::ProgressTextFormat);
    fields.Add("addProgressAdPlacement", &ProgressSkinSettings::AddProgressAdPlacement);
    fields.Add("addSkinAdPlacement", &ProgressSkinSettings::AddSkinAdPlacement);
}

}  // namespace knockabout
