#pragma once

#include <string>

#include "engine/content/asset.h"
#include "engine/device/date_time.h"
#include "framework/core/singletons/scene_singleton.h"

namespace knockabout {

/// Where the game can be rated.
class RateSettings final : public Asset {
public:
    static void Describe(Fields<RateSettings>& fields);

    bool TestShow() const { return _testShow; }
    const std::string& AppLink() const { return _androidAppLink; }

private:
    bool _testShow = false;
    std::string _androidAppLink;
    std::string _iOSAppLink;
};

/// Decides when the player may be asked for a rating, and remembers the answer.
class RateManager final : public SceneSingleton<RateManager> {
public:
    static void Describe(Fields<RateManager>& fields);

    const RateSettings& GetRateSettings() const { return *_rateSettings; }

    /// After enough play at first, then at intervals until the player has answered.
    bool CanShow() const;
    void TryShowRatePopup();
    /// Opens the store page, unless the game is rated already and this is not forced.
    void TryRateApp(bool force);
    /// `mark` is the number of stars, or 0 when the popup was closed.
    void InvokeRateEvent(int mark, const std::string& showReason);

    int ShowsCount() const;
    void SetShowsCount(int count);
    DateTime LastShowedRateDate() const;
    void SetLastShowedRateDate(DateTime date);
    bool IsGameRated() const;
    void SetIsGameRated(bool isRated);

private:
    Ref<RateSettings> _rateSettings;
    int _hoursBetweenShows = 0;
    int _minutesIngameBeforeFirstShow = 0;
};

}  // namespace knockabout
