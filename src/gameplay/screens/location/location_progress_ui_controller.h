#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/ui/screens/screen_component.h"

namespace knockabout {

class CommonLocationProgressUiElementBase;
class CommonLocationUiSideElement;
class CustomContentSizeFitter;
class RectTransform;

/// The location bar: a row of markers, one for each level, between this location and the next. It is drawn anew
/// whenever its screen is shown.
class CommonLocationProgressUiController final : public Component, public IScreenComponent {
public:
    /// The width of the row's root, in canvas units.
    static constexpr float ScreenWidth = 1125;

    static void Describe(Fields<CommonLocationProgressUiController>& fields);

    void Create() override;
    void Show() override;

private:
    void MakeRoomFor(int levelCount);
    void FitBackground();

    Ref<CommonLocationUiSideElement> _currentLocationImageTemplate;
    Ref<CommonLocationUiSideElement> _nextLocationImageTemplate;
    Ref<CommonLocationProgressUiElementBase> _progressUiElementTemplate;
    Ref<RectTransform> _progressElementsRoot;
    Ref<RectTransform> _background;
    Ref<CustomContentSizeFitter> _backgroundContentSizeFitter;
    int _maxNormalELementsCount = 0;
    float _downScalePerElement = 0;
    float _fitterAddPerElement = 0;
    float _additionalWidthBackground = 0;

    std::vector<Ref<CommonLocationProgressUiElementBase>> _createdElements;
    Ref<CommonLocationUiSideElement> _currentLocationImage;
    Ref<CommonLocationUiSideElement> _nextLocationImage;
    float _defaultContentSize = 0;
};

}  // namespace knockabout
