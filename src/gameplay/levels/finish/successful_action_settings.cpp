/*
 * Finds the zone of the timing meter that a ratio falls in, by taking the first one whose upper
 * bound reaches it.
 */
#include "gameplay/levels/finish/successful_action_settings.h"

#include "engine/fields/fields.h"

namespace knockabout {

void SuccessfulActionInfo::Describe(Fields<SuccessfulActionInfo>& fields) {
    fields.Add("actionType", &SuccessfulActionInfo::ActionType);
    fields.Add("maxRatio", &SuccessfulActionInfo::MaxRatio);
    fields.Add("resultValue", &SuccessfulActionInfo::ResultValue);
}

void SuccessfulActionSettings::Describe(Fields<SuccessfulActionSettings>& fields) {
    fields.Add("actions", &SuccessfulActionSettings::_actions).Required();
}

SuccessfulActionInfo SuccessfulActionSettings::TypeForRatio(float ratio) const {
    for (const SuccessfulActionInfo& action : _actions) {
        // With bounds 0.2 and 0.5, a ratio of 0.2 is still in the first zone and 0.3 in the
        // second.
        if (action.MaxRatio >= ratio) return action;
    }
    return {.ActionType = SuccessfulActionType::Bad, .MaxRatio = ratio};
}

}  // namespace knockabout
