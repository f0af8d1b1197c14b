/*
 * Dresses one marker of the location bar from two independent looks, one picked by the level's
 * type and the other by where the level stands relative to the current one. Initialize does all
 * the work in a single pass: it picks the looks, then sets the images, the animator, the switched
 * objects and finally the main image's place and height. The looks come from the lists bound in
 * Describe, and a key with no entry yields an empty look instead of an error.
 */
#include "gameplay/screens/location/location_progress_ui_element.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/fields/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "framework/core/values/objects_switcher.h"
#include "gameplay/levels/level_catalogue.h"
#include "services/statistics/statistics_manager.h"

namespace knockabout {
namespace {

/// The first look with that key, or an empty one.
template <class Look, class Key>
Look FindLook(const std::vector<Look>& looks, Key Look::*key, const Key& wanted) {
    const auto found = std::ranges::find(looks, wanted, key);
    // Returned by value, so the empty look needs no storage of its own. An empty progress look has
    // an all-zero colour, no objects and zero heights.
    return found == looks.end() ? Look{} : *found;
}

}  // namespace

void CommonLocationProgressUiElement::ElementLevelInfo::Describe(Fields<ElementLevelInfo>& fields) {
    fields.Add("levelType", &ElementLevelInfo::LevelType);
    fields.Add("levelImageSprite", &ElementLevelInfo::LevelImageSprite);
    fields.Add("additionalHeight", &ElementLevelInfo::AdditionalHeight);
}

void CommonLocationProgressUiElement::ElementProgressInfo::Describe(Fields<ElementProgressInfo>& fields) {
    fields.Add("progressType", &ElementProgressInfo::ProgressType);
    fields.Add("imageColor", &ElementProgressInfo::ImageColor);
    fields.Add("enabledObjects", &ElementProgressInfo::EnabledObjects);
    fields.Add("additionalHeight", &ElementProgressInfo::AdditionalHeight);
    fields.Add("ancoredHeightOffset", &ElementProgressInfo::AncoredHeightOffset);
}

void CommonLocationProgressUiElement::Describe(Fields<CommonLocationProgressUiElement>& fields) {
    fields.Add("rootObject", &CommonLocationProgressUiElement::_rootObject);  // Not read: the row places the marker.
    fields.Add("elementLevelInfos", &CommonLocationProgressUiElement::_elementLevelInfos);
    fields.Add("elementProgressInfos", &CommonLocationProgressUiElement::_elementProgressInfos);
    fields.Add("levelImageRoot", &CommonLocationProgressUiElement::_levelImageRoot).Required();
    fields.Add("levelImage", &CommonLocationProgressUiElement::_levelImage).Required();
    fields.Add("mainImage", &CommonLocationProgressUiElement::_mainImage).Required();
    fields.Add("mainImageAnimator", &CommonLocationProgressUiElement::_mainImageAnimator).Required();
}

// Depends on the index alone: if the current index is 3, then 2 is Completed, 3 is Current and 4
// is Disabled.
CommonLocationProgressUiElement::ProgressType CommonLocationProgressUiElement::CurrentProgressType(int index) {
    const int current = StatisticsManager::Instance().CurrentLocationLevelIndex();
    if (index == current) return ProgressType::Current;
    return index < current ? ProgressType::Completed : ProgressType::Disabled;
}

void CommonLocationProgressUiElement::SwitchProgressVisibility(const ElementProgressInfo& info, bool isEnabled) {
    ObjectsSwitcher::Switch(isEnabled, info.EnabledObjects);
}

void CommonLocationProgressUiElement::Initialize(const CommonLevelInfo& levelInfo, int index) {
    const ProgressType progress = CurrentProgressType(index);
    const auto levelLook = FindLook(_elementLevelInfos, &ElementLevelInfo::LevelType, levelInfo.Type);
    const auto progressLook = FindLook(_elementProgressInfos, &ElementProgressInfo::ProgressType, progress);

    // Hides the whole root both when the type has no look and when its look has no sprite.
    _levelImageRoot->SetActive(levelLook.LevelImageSprite.Get() != nullptr);
    _levelImage->SetSprite(levelLook.LevelImageSprite);
    _mainImage->SetColor(progressLook.ImageColor);
    _mainImageAnimator->SetEnabled(progress == ProgressType::Current);
    // Everything is switched off before the chosen look is switched on, because an object may be
    // listed by several looks. In the other order a later look would switch off what the chosen
    // one needs.
    for (const ElementProgressInfo& look : _elementProgressInfos) SwitchProgressVisibility(look, false);
    SwitchProgressVisibility(progressLook, true);

    RectTransform& rect = _mainImage->GetRectTransform();
    // Only the height offset comes from the look; x stays as the layout has set it.
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, progressLook.AncoredHeightOffset});
    // A level look of 40 with a progress look of 25 gives a height of 65. A missing look adds 0.
    rect.SetHeight(levelLook.AdditionalHeight + progressLook.AdditionalHeight);
}

}  // namespace knockabout
