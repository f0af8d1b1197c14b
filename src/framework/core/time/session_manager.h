#pragma once

#include "framework/core/singletons/scene_singleton.h"

namespace knockabout {

/// Adds up how long the game has been running over all its starts, time in the background included.
class SessionManager final : public SceneSingleton<SessionManager>, public IDataSaver {
public:
    /// Real seconds since this start.
    float SessionTime() const;
    float IngameTimeSeconds();
    float IngameTimeMinutes() { return IngameTimeSeconds() / 60; }
    /// Adds the time since the last call to the saved total.
    void RememberIngameTime();
    /// The saved total counts on from now: after the saves were deleted, the time before is not added back.
    void LoadData() override { _lastWroteTime = SessionTime(); }
    void SaveData() override { RememberIngameTime(); }
    bool IsQuiting() const { return _isQuiting; }

    void OnPause(bool isPaused) override;
    void OnQuit() override { _isQuiting = true; }

private:
    float _lastWroteTime = 0;
    bool _isQuiting = false;
};

}  // namespace knockabout
