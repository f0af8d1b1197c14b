#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/states/game_state.h"
#include "framework/ui/screens/screen_base.h"
#include "metagame/rewards/fly_in/currency_animation_controller_base.h"

namespace knockabout {

class KeysRow;
class Text;

/// One currency on the overlay.
struct CustomCurrencyAnimateInfo {
    static void Describe(Fields<CustomCurrencyAnimateInfo>& fields);

    /// One of `RewardTypes`.
    std::string Type;
    Ref<CurrencyAnimationSettingsBase> AnimationInfo;
    Ref<CurrencyAnimationControllerBase> CurrencyAnimationController;
    Ref<Text> CurrencyText;
};

/// The overlay that shows the coins and keys above other screens, and flies rewards into them. It follows the balances
/// only while it is shown. Every operation ignores a currency that it does not list.
class CommonUniversalScreen : public ScreenBase {
public:
    static void Describe(Fields<CommonUniversalScreen>& fields);

    void Create() override;
    void Show() override;
    void Hide(const ScreenBaseHideInfo& data) override;

    bool HasCurrency(std::string_view type) const { return FindInfo(type) != nullptr; }

    /// With the currency's own settings.
    void PlayCurrencyAnimation(std::string_view type, const CurrencyAnimationSpawnInfo& spawnInfo,
                               Callback animationCallback, Callback firstCollideCallback);
    void PlayCurrencyAnimation(std::string_view type, const CurrencyAnimationSpawnInfo& spawnInfo,
                               const CurrencyAnimationSettingsBase& currencyAnimationInfo, Callback animationCallback,
                               Callback firstCollideCallback);
    void PlayCurrencyAnimation(const CurrencyAnimationSpawnInfo& spawnInfo,
                               const CurrencyAnimationSettingsBase& currencyAnimationInfo,
                               CurrencyAnimationControllerBase& currencyAnimationController, Callback animationCallback,
                               Callback firstCollideCallback);
    /// Without a point, the currency's counter.
    void BounceCurrency(std::string_view type, SceneObject* point);
    void SwitchPanelActivity(std::string_view type, bool isActive);

    void RefreshMainCurrencyCount(bool isAnimate);
    void RefreshKeysCurrencyCount(bool isAnimate);
    void RefreshKeysCount(int newCount, bool isAnimate);

protected:
    virtual void GameStateChanged(GameState /*newState*/) {}

private:
    struct Counter {
        int Shown = 0;
        Tween Counting;
    };

    const CustomCurrencyAnimateInfo* FindInfo(std::string_view type) const;
    void RefreshCount(const std::string& type, int newCount, bool isAnimate);
    void StopFollowing();

    float _durationOfAccrual = 0.5f;
    std::vector<CustomCurrencyAnimateInfo> _currencyAnimateInfos;
    Ref<KeysRow> _keysRow;

    std::map<std::string, Counter> _currentCurrenciesCount;
};

/// The game's overlay.
class UniversalScreen final : public CommonUniversalScreen {};

}  // namespace knockabout
