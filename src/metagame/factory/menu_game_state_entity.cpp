/*
 * Runs the menu: deals the rows of parts, passes the panel's events on to the factory, and moves
 * between the conveyor and the two shops. Show prepares the panel, robot, factory and room, then
 * enters the Factory state; Hide takes them down again. Each change of state goes through
 * SetCurrentState, which lets ApplyNewMenuState update the room, leave the old shop, frame the
 * camera and show the right screen. The last row's callback leads out of the menu into the fight.
 */
#include "metagame/factory/menu_game_state_entity.h"

#include <algorithm>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/fields/fields.h"
#include "engine/render/camera.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/characters/skins/character_mesh_renderer_skin_controller.h"
#include "gameplay/characters/skins/characters_combo_skin_controller.h"
#include "gameplay/characters/skins/player_character_visual.h"
#include "gameplay/flow/local_game_state_manager.h"
#include "gameplay/levels/finish/fatality_game_state_entity.h"
#include "metagame/factory/machine/factory.h"
#include "metagame/factory/machine/factory_environment.h"
#include "metagame/factory/menu_screen.h"
#include "metagame/shop/sections/shop_section_base.h"
#include "metagame/shop/shop_screens.h"
#include "metagame/skins/skin_handlers.h"
#include "services/statistics/statistics_manager.h"

namespace knockabout {
namespace {

// Every slot other than Legs is served from the hands' inventory.
const FactoryInventory& InventoryOf(SkinType slot) {
    if (slot == SkinType::Legs) return LegsResourceHandler::Instance();
    return HandsResourceHandler::Instance();
}

}  // namespace

void MenuGameStateEntity::StateInfo::Describe(Fields<StateInfo>& fields) {
    fields.Add("menuState", &StateInfo::MenuState);
    fields.Add("cameraType", &StateInfo::CameraType).Required();
    fields.Add("cameraPoint", &StateInfo::CameraPoint).Required();
}

void MenuGameStateEntity::Describe(Fields<MenuGameStateEntity>& fields) {
    using Self = MenuGameStateEntity;
    fields.Inherit<GameStateEntity<Self>>();
    // Epic parts are first offered after this many completed levels, and then after every so many more.
    fields.Add("startLevelIndexForEpic", &Self::_startLevelIndexForEpic);
    // SetupPanel divides by this value, so it must not be zero.
    fields.Add("frequencyLevelIndexForEpic", &Self::_frequencyLevelIndexForEpic).AtLeast(1);
    fields.Add("emptySkinTemplate", &Self::_emptySkinTemplate).Required();
    fields.Add("factory", &Self::_factory).Required();
    fields.Add("characterVisual", &Self::_characterVisual).Required();
    fields.Add("panel", &Self::_panel).Required();
    fields.Add("factoryEnvironment", &Self::_factoryEnvironment).Required();
    fields.Add("cameraController", &Self::_cameraController).Required();
    fields.Add("rewardsFactoryInfos", &Self::_rewardsFactoryInfos);
    fields.Add("playFactoryInfo", &Self::_playFactoryInfo);
    fields.Add("stateInfos", &Self::_stateInfos);
    // A shop's sections whose kind of skin wants a camera of its own; the others keep their state's.
    fields.Add("sectionViews", &Self::_sectionViews);
}

void MenuGameStateEntity::Validate() const {
    // Each of these states needs a view. Without one the camera would keep the previous state's
    // framing, as the lookup then changes nothing. Duplicates pass, and the first entry wins.
    for (const MenuState state : {MenuState::Factory, MenuState::SetsShop, MenuState::FatalityShop}) {
        if (std::ranges::count(_stateInfos, state, &StateInfo::MenuState) == 0)
            RefuseField("stateInfos", "has no entry for " + std::string(EnumName(state)));
    }
}

void MenuGameStateEntity::SetCurrentState(MenuState state) {
    if (state == _currentState) return;
    // The member changes before the switch is carried out, so code that reads it meanwhile, as
    // FrameSection does, finds the new state.
    const MenuState previous = std::exchange(_currentState, state);
    ApplyNewMenuState(state, previous);
}

void MenuGameStateEntity::Show() {
    GameStateEntity::Show();
    // Parts picked in an earlier run were only lent, so both slots go back to their defaults
    // before new rows are dealt.
    HandsResourceHandler::Instance().UseDefault();
    LegsResourceHandler::Instance().UseDefault();

    _panel->SetFactory(*_factory);
    _panel->Initialize();
    _characterVisual->ComboSkinController().ClearSkin();
    _characterVisual->Initialize();
    // The factory dresses this visual when a part is picked, so it has to know it before the
    // panel's events arrive.
    _factory->SetPlayerCharacterVisual(*_characterVisual);
    _factory->Initialize();
    _factoryEnvironment->Initialize();

    SetupPanel();
    _panel->OnItemSelected.Add(this, &MenuGameStateEntity::PanelOnItemSelected);
    _panel->OnItemActivated.Add(this, &MenuGameStateEntity::PanelOnItemActivated);
    _panel->OnLastItemActivated.Add(this, &MenuGameStateEntity::PanelOnLastItemActivated);

    // Comes before the camera controller's Initialize and Refresh, so that both find the target
    // and camera type already set.
    SetCurrentState(MenuState::Factory);
    _cameraController->Initialize();
    _cameraController->Refresh();
}

void MenuGameStateEntity::Hide() {
    GameStateEntity::Hide();
    _factory->Dispose();
    _characterVisual->Dispose();
    _factoryEnvironment->Dispose();
    // The listeners go before the panel is disposed, so nothing it raises while closing can reach
    // the factory, which is already disposed.
    _panel->OnItemSelected.RemoveAll(this);
    _panel->OnItemActivated.RemoveAll(this);
    _panel->OnLastItemActivated.RemoveAll(this);
    _panel->Dispose();
}

void MenuGameStateEntity::SkipCurrent() {
    // The last row is the one that starts the fight. It has no successor and must not be completed
    // by skipping.
    if (_panel->IsAtLastRow()) return;
    _panel->CompleteCurrentPanel();
    _panel->MoveToNextPanel();
}

// The set shows in two places, on the robot and in the shop's open section. Without a shop or an
// open section only the robot is updated.
void MenuGameStateEntity::ShowEquippedSet() {
    _factoryEnvironment->WearEquippedSet();
    // The shop's buttons tell which set is worn and which are owned.
    if (auto* shop = ScreensManager::Instance().GetCurrentScreen<ShopScreenBase>(); shop && shop->CurrentSection())
        shop->CurrentSection()->SwitchSectionActivity(true);
}

void MenuGameStateEntity::SetupPanel() {
    // Widened before the subtraction, so that extreme values cannot overflow an int.
    const long long sinceFirstOffer =
        static_cast<long long>(StatisticsManager::Instance().CompletedLevelsCount()) - _startLevelIndexForEpic;
    // With a start of 5 and a frequency of 3, epic parts are offered at 5, 8 and 11 completed
    // levels. The check for a negative value is needed because 2 levels give -3, and -3 % 3 is 0
    // as well.
    const bool hasEpic = sinceFirstOffer >= 0 && sinceFirstOffer % _frequencyLevelIndexForEpic == 0;
    const auto& limbs = _characterVisual->ComboSkinController().MeshRendererSkinController().SkinContainers();

    FactoryPanelSetupInfo run{_characterVisual, {}};
    // Rows are filled in place and the panel is given their addresses, not copies. Adding or
    // removing rows while it uses them could leave it with dangling pointers.
    for (RewardsFactoryPanelItemSetupInfo& row : _rewardsFactoryInfos) {
        FactoryPanelRewardItemsInfo dealt = InventoryOf(row.SkinType).GetFactoryRewards(row.RewardsCount, hasEpic);
        row.Rewards = std::move(dealt.Rewards);
        row.Reserves = std::move(dealt.Reserves);
        row.PlayerCharacterVisual = _characterVisual;
        // Constraints start released; Factory::PlaySelect raises the weight once a part is picked.
        row.SetConstraintsWeight(0, false);
        row.SetupDuplicates(*_emptySkinTemplate, limbs);
        run.PanelItemSetupInfos.push_back(&row);
    }
    _playFactoryInfo.PlayerCharacterVisual = _characterVisual;
    _playFactoryInfo.PlayCallback = [this] { FinishCollect(); };
    // Added after all reward rows, which makes it the row at which SkipCurrent stops.
    run.PanelItemSetupInfos.push_back(&_playFactoryInfo);
    _panel->Setup(std::move(run));
}

void MenuGameStateEntity::ApplyNewMenuState(MenuState currentState, MenuState prevState) {
    _factoryEnvironment->SetState(currentState, prevState);
    // The old shop has to be released while it is still the current screen; once another is shown
    // below, this lookup would no longer find it.
    if (prevState == MenuState::SetsShop || prevState == MenuState::FatalityShop) {
        if (auto* shop = ScreensManager::Instance().GetCurrentScreen<ShopScreenBase>()) {
            shop->OnSectionButtonSelected.RemoveAll(this);
            shop->OnSectionChanged.RemoveAll(this);
        }
        // Undoes what entering the shop did; otherwise the menu's camera would stay disabled.
        if (prevState == MenuState::FatalityShop) SwitchFatalityState(false);
    }

    const auto view = std::ranges::find(_stateInfos, currentState, &StateInfo::MenuState);
    if (view != _stateInfos.end()) Frame(view->CameraType, view->CameraPoint);

    if (currentState == MenuState::Factory) {
        // Needed only on the way back from a shop. With None as the previous state, Show has just
        // set the panel up.
        if (prevState != MenuState::None) _panel->SwitchPanelAvailable(true);
        // Entering the menu has shown it already, and showing it again would fade it out and back in.
        const MenuScreen* shown = ScreensManager::Instance().GetCurrentScreen<MenuScreen>();
        // A menu screen that is already on its way out counts as not shown and is requested again.
        if (!shown || shown->IsHiding()) ScreensManager::Instance().ShowScreen<MenuScreen>();
    } else if (currentState == MenuState::SetsShop) {
        ShowShop<SkinsShopScreen>();
    } else if (currentState == MenuState::FatalityShop) {
        SwitchFatalityState(true);
        ShowShop<FatalityShopScreen>();
    }
}

void MenuGameStateEntity::SwitchFatalityState(bool isFatality) {
    // One flag drives both sides in opposite directions: true turns the menu's camera off and the
    // fatality state on, false does the reverse.
    _cameraController->CurrentCamera().SetEnabled(!isFatality);
    FatalityGameStateEntity::Instance().SwitchFatalityState(isFatality);
}

void MenuGameStateEntity::FinishCollect() {
    LocalGameStateManager::Instance().ShowTransition(GameState::Game);
}

void MenuGameStateEntity::PanelOnItemSelected(IFactoryReward* factoryReward) {
    // A null reward means that no part was picked: the factory ignores it, and the check below
    // skips equipping.
    _factory->PlaySelect(factoryReward);
    // Lent for one fight: the part is equipped, but does not become the player's.
    if (factoryReward) factoryReward->Use();
}

void MenuGameStateEntity::PanelOnItemActivated(FactoryPanelItemSetupInfoBase& itemInfo) {
    _factory->ItemActivated(itemInfo);
}

void MenuGameStateEntity::PanelOnLastItemActivated() {
    _characterVisual->GetAnimatorController().GetAnimator().SetTrigger(ReadyTriggerName);
}

// Falls back step by step. A section view with its own point supplies both camera type and point;
// one without a point keeps its type and borrows the state's point. A section without a view gets
// the state's framing, and if that is missing too the camera stays as it is.
void MenuGameStateEntity::FrameSection(ShopSectionBase& section) {
    const auto state = std::ranges::find(_stateInfos, _currentState, &StateInfo::MenuState);
    const auto view = std::ranges::find(_sectionViews, section.FirstSkinType(), &ShopEntitySectionInfo::Skin);
    SceneObject* statePoint = state != _stateInfos.end() ? state->CameraPoint.Get() : nullptr;
    if (view != _sectionViews.end()) {
        Frame(view->CameraType, view->CameraPoint ? view->CameraPoint.Get() : statePoint);
    } else if (state != _stateInfos.end()) {
        Frame(state->CameraType, statePoint);
    }
}

void MenuGameStateEntity::Frame(const std::string& cameraType, SceneObject* cameraPoint) {
    _cameraController->SetCurrentTarget(cameraPoint);
    _cameraController->SetNewCameraInfo(cameraType);
}

void MenuGameStateEntity::SkinScreenOnSectionButtonSelected() {
    // SelectSkin returns at once outside the sets shop, so a button in the fatality shop does not
    // start the capsule.
    _factoryEnvironment->SelectSkin();
}

}  // namespace knockabout
