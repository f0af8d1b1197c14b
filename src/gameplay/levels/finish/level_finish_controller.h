#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/core/time/time_manager.h"
#include "framework/core/values/objects_switcher.h"

namespace knockabout {

class FatalityController;
class Level;
struct SuccessfulActionInfo;

/// Plays the time between the kill and the finish screen: a moment of slow motion, or, for a beaten boss, the timing
/// meter and after a perfect stop the fatality. The cut-scene is made below this object, which may be switched off.
class LevelFinishController final : public Component, public IFullInititable {
public:
    struct WinLoseFinishInfo {
        static void Describe(Fields<WinLoseFinishInfo>& fields);

        TimeChangeInfo FinishTime;
        float Duration = 0;
        std::string SoundName;
    };

    static void Describe(Fields<LevelFinishController>& fields);
    void Validate() const override;

    SceneObject* SpawnObjectsRoot() const { return _spawnObjectsRoot; }
    bool CanShowFatality() const;
    /// From the kill on, whatever the meter will say.
    bool IsFatality() const { return _isFatality; }
    /// The cut-scene has played to its end.
    bool IsFatalityCompleted() const { return _isFatalityCompleted; }

    void Initialize() override;
    void Dispose() override {}
    /// Runs `callback` when the ending is over.
    void TryFinishLevel(bool isWin, Callback callback);

private:
    void ShowMeter();
    void ScreenOnOnSuccessfulAction(const SuccessfulActionInfo& info);
    void PlayFatality();
    void OnFatalityFinish();

    Ref<Level> _level;
    WinLoseFinishInfo _winInfo;
    WinLoseFinishInfo _loseInfo;
    TimeChangeInfo _fatalityFinishTime;
    TimeChangeInfo _fatalityEndTime;
    ObjectsSwitcher _fatalitySwitcher;
    Ref<FatalityController> _fatalityControllerTemplate;
    float _delayAfterSuccessfulAction = 0;
    bool _shouldForceShowFatality = false;
    std::string _fatalityStartSound;
    std::string _fatalityFinishSound;
    Ref<SceneObject> _spawnObjectsRoot;

    Callback _finishCallback;
    Ref<FatalityController> _fatalityController;
    bool _isFatality = false;
    bool _isFatalityCompleted = false;
};

}  // namespace knockabout
