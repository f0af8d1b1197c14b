/*
 * Ends a coin's tweens, reports its arrival and returns it to the pool.
 */
#include "metagame/rewards/fly_in/currency_ui_object.h"

#include "framework/core/pools/pool_manager.h"

namespace knockabout {

void CurrencyUiObject::StopTweener() {
    for (const Tween& tween : CurrentTweeners) tween.Kill();
    CurrentTweeners.clear();
}

void CurrencyUiObject::DestroyObject() {
    StopTweener();
    // Cleared before the return, or the coin's next flight would call this one's listeners.
    OnCurrencyObjectDestroyed.RaiseAndClear();
    PoolUtils::ReturnToPool(Owner());
}

}  // namespace knockabout
