/*
 * Builds the location bar from the current location's levels. Create makes the optional end images
 * once, and Show then fits the number of markers, fills them and scales the row. The background is
 * stretched between the two ends a frame later, when the layout has placed them.
 */
#include "gameplay/screens/location/location_progress_ui_controller.h"

#include <algorithm>

#include "engine/fields/fields.h"
#include "framework/core/time/delay_manager.h"
#include "framework/ui/widgets/custom_content_size_fitter.h"
#include "framework/ui/widgets/elements_creator.h"
#include "gameplay/levels/common_levels_manager.h"
#include "gameplay/levels/level_catalogue.h"
#include "gameplay/screens/location/location_progress_ui_element.h"
#include "gameplay/screens/location/location_side_elements.h"

namespace knockabout {

void CommonLocationProgressUiController::Describe(Fields<CommonLocationProgressUiController>& fields) {
    using Self = CommonLocationProgressUiController;
    fields.Add("currentLocationImageTemplate", &Self::_currentLocationImageTemplate);
    fields.Add("nextLocationImageTemplate", &Self::_nextLocationImageTemplate);
    fields.Add("progressUiElementTemplate", &Self::_progressUiElementTemplate).Required();
    fields.Add("progressElementsRoot", &Self::_progressElementsRoot).Required();
    fields.Add("background", &Self::_background).Required();
    fields.Add("backgroundContentSizeFitter", &Self::_backgroundContentSizeFitter);
    // Every level beyond this many takes a share off the scale, and adds canvas units to the fitter's padding.
    fields.Add("maxNormalELementsCount", &Self::_maxNormalELementsCount).AtLeast(0);
    fields.Add("downScalePerElement", &Self::_downScalePerElement).Between(0, 1);
    fields.Add("fitterAddPerElement", &Self::_fitterAddPerElement);
    // Canvas units beyond the middles of the two ends.
    fields.Add("additionalWidthBackground", &Self::_additionalWidthBackground);
}

void CommonLocationProgressUiController::Create() {
    // Read once, before MakeRoomFor changes it; reading it at each Show would let the additions
    // pile up.
    if (_backgroundContentSizeFitter) _defaultContentSize = _backgroundContentSizeFitter->HorizontalPadding();
    SceneObject* row = &_progressElementsRoot->Owner();
    if (_currentLocationImageTemplate) _currentLocationImage = &Instantiate(*_currentLocationImageTemplate, row);
    if (_nextLocationImageTemplate) _nextLocationImage = &Instantiate(*_nextLocationImageTemplate, row);
}

void CommonLocationProgressUiController::Show() {
    const CommonLocationsSettings& catalogue = CommonLevelsManager::Instance().CurrentLocationsSettings();
    const CommonLocationInfo& location = catalogue.CurrentLocation();
    const int levelCount = static_cast<int>(location.LevelInfos.size());

    // Leaves one element for each level in the list, which the loop below relies on when it
    // indexes by level.
    KeepCopies(_createdElements, *_progressUiElementTemplate, &_progressElementsRoot->Owner(), levelCount);
    for (int i = 0; i < levelCount; ++i) _createdElements[i]->Initialize(location.LevelInfos[i], i);
    // Comes after the copies are made, because it scales the children that the row has at that
    // moment.
    MakeRoomFor(levelCount);

    if (_currentLocationImage) _currentLocationImage->Initialize(location);
    if (_nextLocationImage) {
        _nextLocationImage->Initialize(catalogue.NextLocation());
        // The image was created before the markers, so it must be moved behind them to stand at
        // the end of the row.
        _nextLocationImage->Owner().SetAsLastSibling();
    }
    // The fit reads positions that the layout sets, so it waits a frame, while the rebuild below
    // runs at once.
    DelayManager::Instance().ExecuteInNFrames(this, 1, [this] { FitBackground(); });
    Layout::RebuildNow(*_progressElementsRoot);
}

void CommonLocationProgressUiController::MakeRoomFor(int levelCount) {
    // With a limit of 5, 7 levels give 2 extra; at 0.1 per element the scale is 0.8, and at 10
    // units the padding grows by 20. With 5 levels or fewer extra is 0, which restores full scale
    // and the default padding.
    const auto extra = static_cast<float>(std::max(levelCount - _maxNormalELementsCount, 0));
    if (_backgroundContentSizeFitter)
        _backgroundContentSizeFitter->SetHorizontalPadding(_defaultContentSize + _fitterAddPerElement * extra);
    // The end images are children of the row too, so they shrink along with the markers. The scale
    // stays positive only while the share times the extra count is below 1.
    for (SceneObject* child : _progressElementsRoot->Owner().Children())
        child->SetLocalScale(Vector3(1 - _downScalePerElement * extra));
}

void CommonLocationProgressUiController::FitBackground() {
    // With neither end image, both values stay 0 and the width is just the additional width.
    float right = _nextLocationImage ? _nextLocationImage->GetRectTransform().AnchoredPosition().x : 0;
    float left = _currentLocationImage ? _currentLocationImage->GetRectTransform().AnchoredPosition().x : 0;
    // A missing end is taken to mirror the other.
    if (_currentLocationImage && !_nextLocationImage) right = ScreenWidth - left;
    // With the next image at 1025, the missing left end is taken to be at 1125 - 1025 = 100.
    if (_nextLocationImage && !_currentLocationImage) left = ScreenWidth - right;
    // For ends at 100 and 1025 and an additional width of 50, the background becomes 975 wide.
    _background->SetWidth(_additionalWidthBackground + right - left);
}

}  // namespace knockabout
