#pragma once

#include "framework/core/device/device_specific_settings.h"
#include "framework/core/singletons/scene_singleton.h"

namespace knockabout {

class Camera;
class CameraController;
class TextsSettings;
struct CurrentLevelAnalyticsInfo;

/// Shared settings, and shortcuts to the current level for code that knows nothing of levels. The scene carries the
/// game's `LocalGameContainer`; this base is a game without a level.
class GameContainer : public SceneSingleton<GameContainer> {
public:
    static void Describe(Fields<GameContainer>& fields);

    /// The default texts when the scene names none.
    const TextsSettings& GetTextsSettings();
    DeviceSpecificSettingsStorage* DeviceSpecificSettings() const { return _deviceSpecificSettings.Value(); }
    bool IsWeakDevice() const { return _isWeakDevice; }
    void SetIsWeakDevice(bool isWeak) { _isWeakDevice = isWeak; }

    // Each of these four may be none.
    virtual Camera* MainCamera() const { return nullptr; }
    virtual SceneObject* DefaultSpawnObjectsRoot() const { return nullptr; }
    virtual SceneObject* PlayableGameCenterPoint() const { return nullptr; }
    virtual CameraController* GetCameraController() const { return nullptr; }
    /// The current level's record, or without a level the last one that was saved.
    virtual CurrentLevelAnalyticsInfo GetCurrentLevelAnalyticsInfo() const;

    void Initialize() override;

private:
    Ref<TextsSettings> _textsSettings;
    MultiPlatformDeviceSpecificSettingsStorage _deviceSpecificSettings;
    bool _isWeakDevice = false;
};

}  // namespace knockabout
