#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/core/values/objects_switcher.h"
#include "framework/ui/screens/screen_component.h"

namespace knockabout {

/// Shows the parts of a screen that belong to the current level's type, such as a boss's banner.
class CommonLevelInfoUiController : public Component, public IScreenComponent {
public:
    struct Info {
        static void Describe(Fields<Info>& fields);

        std::string LevelType;
        ObjectsSwitcher Switcher;
    };

    static void Describe(Fields<CommonLevelInfoUiController>& fields);

    void Show() override;

private:
    std::vector<Info> _infos;
};

/// The name under which the game's own screens carry it.
class LevelInfoUiController final : public CommonLevelInfoUiController {};

/// Shows the hint that the current level asks for.
class CommonLevelTutorualUiComponent final : public Component, public IScreenComponent {
public:
    struct LevelTutorialInfo {
        static void Describe(Fields<LevelTutorialInfo>& fields);

        std::string Type;
        Ref<SceneObject> Tutorial;
    };

    static void Describe(Fields<CommonLevelTutorualUiComponent>& fields);

    void Show() override;

private:
    std::vector<LevelTutorialInfo> _levelTutorialInfos;
};

}  // namespace knockabout
