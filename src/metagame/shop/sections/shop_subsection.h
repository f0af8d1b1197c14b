#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace knockabout {

class GridLayout;
class RectTransform;
class SkinRewardSO;
class Text;

/// A titled group of skins, as authored.
struct ShopSubsectionBaseInfo {
    static void Describe(Fields<ShopSubsectionBaseInfo>& fields);

    std::string SubsectionName;
    std::vector<Ref<SkinRewardSO>> SubsectionSkins;
    float Height = 0;
};

/// A title over a grid of tiles.
class ShopSubsectionBase final : public Component {
public:
    static void Describe(Fields<ShopSubsectionBase>& fields);
    void FillDefaults() override;

    SceneObject& ShopElementsRoot() const { return *_shopElementsRoot; }
    RectTransform& RootRectTransform() const { return *_rootRectTransform; }

    void SetTitle(const std::string& title);
    /// The first time it is switched on, the grid places the tiles and then retires.
    void SwitchActivity(bool isActive);

private:
    Ref<Text> _sectionText;
    Ref<GridLayout> _gridLayout;
    Ref<SceneObject> _shopElementsRoot;
    Ref<RectTransform> _rootRectTransform;
};

}  // namespace knockabout
