#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace knockabout {

class Animator;
class Image;
class RectTransform;
class Sprite;
struct CommonLevelInfo;

/// One level's place on the location bar.
class CommonLocationProgressUiElementBase : public Component {
public:
    enum class ProgressType { Current, Completed, Disabled };

    virtual void Initialize(const CommonLevelInfo& /*levelInfo*/, int /*index*/) {}
};

/// A marker that shows what kind of level it stands for, and whether that is won, next, or still ahead.
class CommonLocationProgressUiElement final : public CommonLocationProgressUiElementBase {
public:
    // The marker's height, in canvas units, is the sum of both looks' additional heights.
    struct ElementLevelInfo {
        static void Describe(Fields<ElementLevelInfo>& fields);

        std::string LevelType;
        Ref<Sprite> LevelImageSprite;
        float AdditionalHeight = 0;
    };

    struct ElementProgressInfo {
        static void Describe(Fields<ElementProgressInfo>& fields);

        CommonLocationProgressUiElementBase::ProgressType ProgressType{};
        Color ImageColor{0, 0, 0, 0};
        std::vector<Ref<SceneObject>> EnabledObjects;
        float AdditionalHeight = 0;
        float AncoredHeightOffset = 0;
    };

    static void Describe(Fields<CommonLocationProgressUiElement>& fields);
    /// Of the level with that index in the current location.
    static ProgressType CurrentProgressType(int index);
    static void SwitchProgressVisibility(const ElementProgressInfo& info, bool isEnabled);

    void Initialize(const CommonLevelInfo& levelInfo, int index) override;

private:
    Ref<RectTransform> _rootObject;
    std::vector<ElementLevelInfo> _elementLevelInfos;
    std::vector<ElementProgressInfo> _elementProgressInfos;
    Ref<SceneObject> _levelImageRoot;
    Ref<Image> _levelImage;
    Ref<Image> _mainImage;
    Ref<Animator> _mainImageAnimator;
};

}  // namespace knockabout
