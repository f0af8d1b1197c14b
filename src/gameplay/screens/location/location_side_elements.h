#pragma once

#include "engine/ui/rect_transform.h"

namespace knockabout {

class Image;
class UiLevelNumber;
struct CommonLocationInfo;

/// What stands at one end of the location bar.
class CommonLocationUiSideElement : public RectComponent {
public:
    virtual void Initialize(const CommonLocationInfo& /*info*/) {}
};

/// The location's picture.
class CommonLocationImageUiElement final : public CommonLocationUiSideElement {
public:
    static void Describe(Fields<CommonLocationImageUiElement>& fields);

    void Initialize(const CommonLocationInfo& info) override;

private:
    Ref<Image> _locationImage;
};

/// The level's number in place of a picture.
class CommonLocationUiSideLevelNumber final : public CommonLocationUiSideElement {
public:
    static void Describe(Fields<CommonLocationUiSideLevelNumber>& fields);

    void Initialize(const CommonLocationInfo& info) override;

private:
    Ref<UiLevelNumber> _uiLevelNumber;
};

}  // namespace knockabout
