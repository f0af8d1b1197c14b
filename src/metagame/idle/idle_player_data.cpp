/*
 * Keeps the idle progress in one save file, so DeleteData drops the levels and the income time
 * together. The time in memory outlives that deletion until LoadData runs again.
 */
#include "metagame/idle/idle_player_data.h"

#include <limits>

#include "engine/application.h"
#include "engine/device/device.h"
#include "engine/storage/save_store.h"
#include "framework/core/singletons/saved_value.h"
#include "metagame/resources/saturate.h"

namespace knockabout {
namespace {

SaveFile& IdleFile() {
    return App().Saves().File(IdlePlayerData::SaveKeys::FilePath);
}

}  // namespace

// With no saved time the present moment is taken, so a first start has no absence to be paid for.
void IdlePlayerData::LoadData() {
    LastReceivePassiveIncomeTime =
        LoadSaved(SaveKeys::FilePath, SaveKeys::LastReceiveIncomeTimeKey, App().GetDevice().Now());
}

void IdlePlayerData::SaveData() const {
    IdleFile().Save(SaveKeys::LastReceiveIncomeTimeKey, LastReceivePassiveIncomeTime);
}

void IdlePlayerData::DeleteData() const {
    App().Saves().DeleteFile(SaveKeys::FilePath);
}

int IdlePlayerData::GetIdleLevel(const std::string& type) const {
    return LoadSaved(SaveKeys::FilePath, SaveKeys::IdleLevelKeyPrefix + type, 0, 0, std::numeric_limits<int>::max());
}

void IdlePlayerData::IncreaseLevel(const std::string& type) const {
    // The 1LL widens the sum, so a level at the int limit does not overflow before Saturate gets
    // it.
    IdleFile().Save(SaveKeys::IdleLevelKeyPrefix + type, Saturate(GetIdleLevel(type) + 1LL));
}

}  // namespace knockabout
