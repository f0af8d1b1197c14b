/*
 * Stages the character and camera behind the shop screen. Open subscribes to the screen and
 * applies its current section, and each later change of section goes through ApplySection, which
 * leaves the old section before it joins the new one. `_currentInfo` holds the section in view
 * with its camera and triggers. Close must get the same owner as Open, because subscriptions are
 * removed by owner.
 */
#include "metagame/shop/shop_game_state_entity.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "framework/core/states/game_container.h"
#include "framework/core/time/time_manager.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/characters/skins/player_character_visual.h"
#include "metagame/shop/sections/shop_section_base.h"

namespace knockabout {

void ShopEntitySectionInfo::Describe(Fields<ShopEntitySectionInfo>& fields) {
    using Self = ShopEntitySectionInfo;
    fields.Add("skin", &Self::Skin).Required();  // One of SkinTypes, matched against a section's first skin.
    fields.Add("cameraPoint", &Self::CameraPoint);
    fields.Add("cameraType", &Self::CameraType);
    fields.Add("selectAnimationTriggerName", &Self::SelectAnimationTriggerName);
    fields.Add("idleAnimationTriggerName", &Self::IdleAnimationTriggerName);
}

void ShopShowroom::Describe(Fields<ShopShowroom>& fields) {
    fields.Add("shopCameraController", &ShopShowroom::_shopCameraController).Required();
    fields.Add("character", &ShopShowroom::_character).Required();
    fields.Add("infos", &ShopShowroom::_infos);
}

void ShopShowroom::Open(const Object& owner, ShopScreenBase* screen) {
    _character->Initialize();
    _isActiveFromMenu = GameStateManager::Instance().PrevState() == GameState::Menu;
    _screen = screen;
    if (!screen) return;
    // The handler keeps a reference to `owner`, so the owner has to live until Close removes it.
    screen->OnSectionChanged.Add(&owner, [this, &owner](ShopSectionBase& section) { ApplySection(owner, section); });
    // The screen may already have a section before anyone listened for changes, so it is applied
    // by hand.
    if (ShopSectionBase* section = screen->CurrentSection()) ApplySection(owner, *section);
}

void ShopShowroom::Close(const Object& owner) {
    _character->Dispose();
    if (_screen) _screen->OnSectionChanged.RemoveAll(&owner);
    LeaveSection(owner);
}

void ShopShowroom::HoldGame(bool isHeld) {
    constexpr TimeChangeInfo windDown{TimeManager::ZeroTimeScale, 0.5f};
    TimeManager::Instance().SetTimeScale(isHeld ? windDown : TimeChangeInfo::DefaultForce());
    // The main camera is off for as long as the game is held, and there may be none.
    if (Camera* camera = GameContainer::Instance().MainCamera()) camera->SetEnabled(!isHeld);
}

void ShopShowroom::ApplySection(const Object& owner, ShopSectionBase& section) {
    // Without this, applying the same section twice would leave two handlers on it, and one
    // selection would fire the trigger twice.
    LeaveSection(owner);
    const auto info = std::ranges::find(_infos, section.FirstSkinType(), &ShopEntitySectionInfo::Skin);
    // A copy, so that setting Section does not touch the authored list. A kind that is not listed
    // gets the default info, whose section is still followed.
    _currentInfo = info != _infos.end() ? *info : ShopEntitySectionInfo();
    _currentInfo.Section = &section;

    _shopCameraController->SetCurrentTarget(_currentInfo.CameraPoint);
    _shopCameraController->SetNewCameraInfo(_currentInfo.CameraType, {}, {}, _isActiveFromMenu);
    Fire(_currentInfo.IdleAnimationTriggerName);
    // The trigger name is read when a skin is selected, not when the handler is added.
    section.OnSectionButtonSelected.Add(&owner,
                                        [this](const std::string&) { Fire(_currentInfo.SelectAnimationTriggerName); });
    // Only the first section applied after opening from the menu passes true to the camera.
    _isActiveFromMenu = false;
}

void ShopShowroom::LeaveSection(const Object& owner) {
    if (_currentInfo.Section) _currentInfo.Section->OnSectionButtonSelected.RemoveAll(&owner);
}

void ShopShowroom::Fire(const std::string& trigger) const {
    // An empty name means that no animation is wanted for this step.
    if (!trigger.empty()) _character->GetAnimatorController().GetAnimator().SetTrigger(AnimatorId{trigger});
}

}  // namespace knockabout
