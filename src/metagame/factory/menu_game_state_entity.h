#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator_id.h"
#include "framework/core/states/game_state_entity.h"
#include "framework/ui/screens/screens_manager.h"
#include "metagame/factory/menu_state.h"
#include "metagame/factory/panel/factory_panel.h"
#include "metagame/factory/panel/rewards_setup_info.h"

namespace knockabout {

class CameraController;
class FactoryEnvironment;

/// The menu. On every visit it strips the robot of its hands and legs and sends new ones down the conveyor, whose last
/// row starts the fight. It also leads into the shops and back.
class MenuGameStateEntity final : public GameStateEntity<MenuGameStateEntity> {
public:
    /// Where the camera goes for one part of the menu.
    struct StateInfo {
        static void Describe(Fields<StateInfo>& fields);

        knockabout::MenuState MenuState = knockabout::MenuState::None;
        std::string CameraType;
        Ref<SceneObject> CameraPoint;
    };

    static constexpr AnimatorId ReadyTriggerName{"Ready"};

    static void Describe(Fields<MenuGameStateEntity>& fields);
    void Validate() const override;

    MenuState CurrentState() const { return _currentState; }
    void SetCurrentState(MenuState state);

    void Show() override;
    void Hide() override;
    /// Passes the current row without a pick. The Play row stays, for there is no other way to the fight.
    void SkipCurrent();

private:
    void SetupPanel();
    void ApplyNewMenuState(MenuState currentState, MenuState prevState);
    void SwitchFatalityState(bool isFatality);
    void FinishCollect();
    void PanelOnItemSelected(IFactoryReward* factoryReward);
    void PanelOnItemActivated(FactoryPanelItemSetupInfoBase& itemInfo);
    void PanelOnLastItemActivated();
    void SkinScreenOnSectionButtonSelected();

    template <class T>
    void ShowShop() {
        _panel->SwitchPanelAvailable(false);
        if (T* shop = ScreensManager::Instance().ShowScreen<T>())
            shop->OnSectionButtonSelected.Add(this, &MenuGameStateEntity::SkinScreenOnSectionButtonSelected);
    }

    int _startLevelIndexForEpic = 0;
    int _frequencyLevelIndexForEpic = 1;
    Ref<FactoryEmptySkinElement> _emptySkinTemplate;
    Ref<Factory> _factory;
    Ref<PlayerCharacterVisual> _characterVisual;
    Ref<FactoryPanel> _panel;
    Ref<FactoryEnvironment> _factoryEnvironment;
    Ref<CameraController> _cameraController;
    std::vector<RewardsFactoryPanelItemSetupInfo> _rewardsFactoryInfos;
    PlayFactoryPanelItemSetupInfo _playFactoryInfo;
    std::vector<StateInfo> _stateInfos;

    MenuState _currentState = MenuState::None;
};

}  // namespace knockabout
