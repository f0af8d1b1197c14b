#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "framework/core/singletons/lifecycle.h"
#include "framework/core/values/level_types.h"

namespace knockabout {

class CameraController;
struct CommonChildTemplateInfo;

enum class CommonLevelState { None = 0, Initialized = 1, Started = 2, Finished = 3, Disposed = 4 };

/// Which hint a level asks the game screen for.
namespace LevelTutorialTypes {
inline constexpr char None[] = "None";
inline constexpr char Default[] = "Default";
inline constexpr char EightInput[] = "EightInput";
inline constexpr char TapInput[] = "TapInput";
}  // namespace LevelTutorialTypes

namespace FinishTypes {
inline constexpr char Default[] = "Default";
}  // namespace FinishTypes

struct CommonLevelFinishInfo {
    bool IsWin = false;
    std::string FinishType;
};

/// What the director needs of any level. It is initialised behind the curtain and started when that has opened.
class CommonLevel : public Component, public IFullInititable {
public:
    static void Describe(Fields<CommonLevel>& fields);

    Event<CommonLevelState> OnLevelStateChanged;
    Event<> OnLevelDisposed;
    /// Raised once, in the frame that the result is known. A fatality or a slow ending may follow before the finish.
    Event<const CommonLevelFinishInfo&> OnLevelDecided;
    /// Raised once, just before the state becomes `Finished`.
    Event<const CommonLevelFinishInfo&> OnLevelFinished;

    CommonLevelState CurrentState() const { return _currentState; }
    void SetCurrentState(CommonLevelState state);

    CameraController* GetCameraController() const { return _cameraController; }
    const std::string& LevelType() const { return _levelType; }
    const std::string& LevelDifficulty() const { return _levelDifficulty; }
    const std::string& LevelGameMode() const { return _levelGameMode; }
    const std::string& TutorialType() const { return _tutorialType; }
    bool IsTutorial() const { return _tutorialType != LevelTutorialTypes::None; }
    bool IsBossLevel() const { return _levelType == LevelTypes::Boss; }
    bool IsNormalLevel() const { return _levelType == LevelTypes::Normal; }
    bool IsBonusLevel() const { return _levelType == LevelTypes::Bonus; }
    CommonLevelFinishInfo& FinishInfo();
    /// Seconds of game time since the start.
    float PlayTime() const;

    virtual float Progress() const { return _defaultProgress; }
    /// Where whatever is made during the level goes, so that it goes with the level.
    virtual SceneObject* SpawnObjectsRoot() const { return _spawnObjectsRoot; }
    virtual bool IsLevelFinished() const { return _currentState == CommonLevelState::Finished; }
    /// Where positional sounds are heard from.
    virtual SceneObject* PlayableGameCenterPoint() const;

    void Initialize() override;
    void Dispose() override;
    virtual void StartLevel();
    /// Settles the result at once; the first call counts.
    void DecideLevel(bool isWin);
    bool IsLevelDecided() const { return _isDecided; }
    /// Decides the level first when nothing has.
    virtual void FinishLevel(bool isWin);

    /// Places the child templates, the first time only.
    void LoadTemplatesToLevel();
    /// They go with the level, so there is nothing to do.
    void UnloadTemplatesFromLevel() {}

    /// The list of targets that the interface marks on the screen; a level has none unless it brings its own.
    virtual Component* FindWorldObjectConnector(std::string_view /*type*/) const { return nullptr; }

    template <class T>
    T* GetWorldObjectConnector(std::string_view type) const {
        return dynamic_cast<T*>(FindWorldObjectConnector(type));
    }

protected:
    virtual CommonLevelFinishInfo DefaultFinishInfo() const { return {}; }

private:
    std::string _levelType = LevelTypes::Normal;
    std::string _levelDifficulty = "normal";
    std::string _levelGameMode = "classic";
    std::string _tutorialType = LevelTutorialTypes::None;
    Ref<CameraController> _cameraController;
    Ref<SceneObject> _spawnObjectsRoot;
    std::vector<std::shared_ptr<CommonChildTemplateInfo>> _commonChildTemplateInfos;

    bool _isTemplatesLoaded = false;
    bool _isDecided = false;
    float _defaultProgress = 0;
    std::optional<CommonLevelFinishInfo> _finishInfo;
    CommonLevelState _currentState = CommonLevelState::None;
    double _timeStart = 0;
};

}  // namespace knockabout
