/*
 * Keeps a running total in the saves by adding the stretch since the last write and then moving
 * that mark up to now. Pausing, saving and reading the total all go through this step.
 */
#include "framework/core/time/session_manager.h"

#include "engine/storage/save_store.h"
#include "engine/time/game_time.h"

namespace knockabout {
namespace {

constexpr std::string_view IngameTimeKey = "IngameTimeSeconds";

}  // namespace

float SessionManager::SessionTime() const {
    return static_cast<float>(App().Time().RealNow());
}

float SessionManager::IngameTimeSeconds() {
    // Brings the total up to date first, so reading it also writes to the saves.
    RememberIngameTime();
    return App().Saves().Load(IngameTimeKey, 0.0f);
}

void SessionManager::RememberIngameTime() {
    // With 100 saved, the mark at 20 and the clock at 50, this saves 130; moving the mark to 50
    // keeps those 30 seconds from counting twice.
    App().Saves().Save(IngameTimeKey, App().Saves().Load(IngameTimeKey, 0.0f) + (SessionTime() - _lastWroteTime));
    _lastWroteTime = SessionTime();
}

void SessionManager::OnPause(bool isPaused) {
    if (isPaused) RememberIngameTime();
}

}  // namespace knockabout
