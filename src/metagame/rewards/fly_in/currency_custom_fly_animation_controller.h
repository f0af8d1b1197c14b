/*
 * Declares the flight in which each coin is a pooled object moved by tweens: Play spawns them,
 * Push sends each one off after its delay, and Arrive ends it.
 */
#pragma once

#include "framework/core/time/multicall_locker.h"
#include "metagame/rewards/fly_in/currency_animation_controller_base.h"

namespace knockabout {

class CurrencyUiObject;
struct CurrencyCustomFlyAnimationSettings;

/// Spreads coins out and pushes them into the counter one by one, all in real time. Several flights may overlap.
class CurrencyCustomFlyAnimationController final : public CurrencyAnimationControllerBase {
public:
    static void Describe(Fields<CurrencyCustomFlyAnimationController>& fields);

    void Play(const CurrencyAnimationSpawnInfo& spawnInfo, const CurrencyAnimationSettingsBase& info,
              Callback animationCallback, Callback firstCollideCallback) override;

private:
    using Settings = CurrencyCustomFlyAnimationSettings;

    CurrencyUiObject& SpawnCoin(const CurrencyAnimationSpawnInfo& spawnInfo, const Settings& settings) const;
    // Runs from a delayed call made by Play, and reads the counter's position then, not at
    // spawning.
    void Push(CurrencyUiObject& coin, const Settings& settings);
    void Arrive(CurrencyUiObject& coin, const Settings& settings);

    // The parent given to the pooled coins, so local and anchored spawn positions are relative to
    // it.
    Ref<SceneObject> _spawnCurrencyRoot;
    MulticallInfo _collideIteractionMulticallInfo = MulticallInfo::CoinsFinishFlyIteraction();
    std::string _collideSound;
    ImpactFeedback _collideTaptic = ImpactFeedback::Light;
};

}  // namespace knockabout
