/*
 * Calls two lists of objects once per frame, one from the frame callback with the game's delta and
 * one from an endless routine with the real delta. Additions and removals are put off to the end
 * of the frame, so neither list changes while it is being walked.
 */
#include "framework/core/time/custom_updater.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/time/game_time.h"
#include "framework/core/time/delay_manager.h"

namespace knockabout {

void CustomUpdater::OnCreate() {
    StartRoutine(PumpRealTime());
}

void CustomUpdater::OnFrame() {
    Tick(_customUpdateObjects, App().Time().Delta());
}

void CustomUpdater::AddLater(Objects& objects, Ref<ICustomUpdate> object) {
    // The list is captured by reference, which holds because the call is dropped once this
    // updater, its owner, is gone.
    DelayManager::Instance().ExecuteInEndOnFrame(this, [&objects, object] { objects.push_back(object); });
}

void CustomUpdater::RemoveLater(Objects& objects, Ref<ICustomUpdate> object) {
    DelayManager::Instance().ExecuteInEndOnFrame(this, [&objects, object] {
        // Only the first match goes, so an object registered twice needs two removals.
        const auto found = std::ranges::find(objects, object.Get(), &Ref<ICustomUpdate>::Get);
        if (found != objects.end()) objects.erase(found);
    });
}

Routine CustomUpdater::PumpRealTime() {
    for (;;) {
        co_await NextFrame{};
        Tick(_customUnscaledUpdateObjects, App().Time().RealDelta());
    }
}

void CustomUpdater::Tick(Objects& objects, float deltaTime) {
    for (const Ref<ICustomUpdate>& object : objects) {
        if (object) Log::Guard([&] { object->CustomUpdate(deltaTime); });
    }
    // Destroyed objects are skipped above and erased here, after the walk, as erasing shifts the
    // entries.
    std::erase_if(objects, [](const auto& object) { return !object; });
}

}  // namespace knockabout
