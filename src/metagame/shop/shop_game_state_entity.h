#pragma once

#include <string>
#include <vector>

#include "framework/core/states/game_state_entity.h"
#include "framework/ui/screens/screens_manager.h"
#include "metagame/shop/shop_screens.h"

namespace knockabout {

class CameraController;
class PlayerCharacterVisual;

/// How the robot is framed and posed for the sections of one kind of skin.
struct ShopEntitySectionInfo {
    static void Describe(Fields<ShopEntitySectionInfo>& fields);

    std::string Skin;
    Ref<SceneObject> CameraPoint;
    std::string CameraType;
    std::string SelectAnimationTriggerName;
    std::string IdleAnimationTriggerName;

    Ref<ShopSectionBase> Section;
};

/// A room with a camera and a robot of its own, which follow the sections of a shop screen.
class ShopShowroom {
public:
    static void Describe(Fields<ShopShowroom>& fields);

    /// True until the first section has been framed, which is then done without a glide.
    bool IsActiveFromMenu() const { return _isActiveFromMenu; }

protected:
    /// `owner` is the object that listens on the room's behalf.
    void Open(const Object& owner, ShopScreenBase* screen);
    void Close(const Object& owner);
    /// Winds the game down and takes its camera away, or gives both back.
    static void HoldGame(bool isHeld);

private:
    void ApplySection(const Object& owner, ShopSectionBase& section);
    void LeaveSection(const Object& owner);
    void Fire(const std::string& trigger) const;

    Ref<CameraController> _shopCameraController;
    Ref<PlayerCharacterVisual> _character;
    std::vector<ShopEntitySectionInfo> _infos;

    ShopEntitySectionInfo _currentInfo;
    Ref<ShopScreenBase> _screen;
    bool _isActiveFromMenu = false;
};

/// A shop as a game state of its own. The menu shows its shops in the workshop instead, and never wakes these.
template <class T, class Screen>
class ShopGameStateEntity : public GameStateEntity<T>, public ShopShowroom {
public:
    static void Describe(Fields<ShopGameStateEntity>& fields) {
        fields.template Inherit<GameStateEntity<T>>();
        fields.template Inherit<ShopShowroom>();
    }

    void Show() override {
        GameStateEntity<T>::Show();
        Open(*this, ScreensManager::Instance().GetScreen<Screen>());
    }

    void Hide() override {
        GameStateEntity<T>::Hide();
        Close(*this);
    }

    void SwitchActivity(bool isActive, bool isInitialize) override {
        GameStateEntity<T>::SwitchActivity(isActive, isInitialize);
        if (!isInitialize) HoldGame(isActive);
    }
};

class SkinsShopGameStateEntity final : public ShopGameStateEntity<SkinsShopGameStateEntity, SkinsShopScreen> {};
class HairsShopGameStateEntity final : public ShopGameStateEntity<HairsShopGameStateEntity, HairsShopScreen> {};

}  // namespace knockabout
