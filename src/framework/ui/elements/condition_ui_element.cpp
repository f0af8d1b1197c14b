/*
 * Checks the configured play counters against their targets and folds the results into the one
 * answer that decides whether the owner is active on show.
 */
#include "framework/ui/elements/condition_ui_element.h"

#include "engine/fields/fields.h"
#include "services/statistics/statistics_manager.h"

namespace knockabout {
namespace {

int CounterOf(std::string_view type) {
    if (type == ConditionUiTypes::BattlesCount) return StatisticsManager::Instance().BattlesCount();
    if (type == ConditionUiTypes::WinsCount) return StatisticsManager::Instance().FullCompletedLevelsCount();
    // Keeps an unknown type below any target of zero or more.
    return -1;
}

}  // namespace

void ConditionUiElement::ConditionInfo::Describe(Fields<ConditionInfo>& fields) {
    fields.Add("type", &ConditionInfo::Type);
    fields.Add("targetValue", &ConditionInfo::TargetValue);
}

void ConditionUiElement::Describe(Fields<ConditionUiElement>& fields) {
    fields.Add("currentConditions", &ConditionUiElement::_currentConditions);
    fields.Add("useOr", &ConditionUiElement::_useOr);
}

bool ConditionUiElement::IsCondition() const {
    for (const ConditionInfo& condition : _currentConditions) {
        if (condition.Type == ConditionUiTypes::None) continue;
        const bool holds = CounterOf(condition.Type) >= condition.TargetValue;
        // With a counter at 5 and targets 3 and 10, `_useOr` returns true at the first, and
        // without it the second returns false.
        if (holds == _useOr) return holds;
    }
    // An empty list, or one of None alone, ends here: true without `_useOr`, false with it.
    return !_useOr;
}

}  // namespace knockabout
