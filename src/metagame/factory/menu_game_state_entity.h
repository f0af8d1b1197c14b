#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator_id.h"
#include "framework/core/states/game_state_entity.h"
#include "framework/ui/screens/screens_manager.h"
#include "metagame/factory/menu_state.h"
#include "metagame/factory/panel/factory_panel.h"
#include "metagame/factory/panel/rewards_setup_info.h"
#include "metagame/shop/shop_game_state_entity.h"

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
    /// On the robot and in the shop, for a set equipped from outside the shop, which has no capsule to show it.
    void ShowEquippedSet();
    /// Starts the fight.
    void FinishCollect();

    /// Moves the room, the camera and the screen from one part of the menu to another; `CurrentState` is not changed.
    void ApplyNewMenuState(MenuState currentState, MenuState prevState);
    /// Hands the view to the fatality's preview, or takes it back.
    void SwitchFatalityState(bool isFatality);

    template <class T>
    void ShowShop() {
        _panel->SwitchPanelAvailable(false);
        T* shop = ScreensManager::Instance().ShowScreen<T>();
        if (!shop) return;
        shop->OnSectionButtonSelected.Add(this, &MenuGameStateEntity::SkinScreenOnSectionButtonSelected);
        // The screen chose its first section as it was shown.
        shop->OnSectionChanged.Add(this, &MenuGameStateEntity::FrameSection);
        if (ShopSectionBase* section = shop->CurrentSection()) FrameSection(*section);
    }

private:
    void SetupPanel();
    void PanelOnItemSelected(IFactoryReward* factoryReward);
    void PanelOnItemActivated(FactoryPanelItemSetupInfoBase& itemInfo);
    void PanelOnLastItemActivated();
    void SkinScreenOnSectionButtonSelected();
    /// Frames the robot for what the section sells, or as the part of the menu has it.
    void FrameSection(ShopSectionBase& section);
    void Frame(const std::string& cameraType, SceneObject* cameraPoint);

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
    std::vector<ShopEntitySectionInfo> _sectionViews;

    MenuState _currentState = MenuState::None;
};

}  // namespace knockabout
