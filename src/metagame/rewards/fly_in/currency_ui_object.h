#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/time/tween.h"

namespace knockabout {

/// One flying coin, on loan from its pool.
class CurrencyUiObject final : public Component {
public:
    /// Cleared when it is raised.
    Event<> OnCurrencyObjectDestroyed;
    std::vector<Tween> CurrentTweeners;

    void StopTweener();
    /// Reports its arrival and goes back to the pool.
    void DestroyObject();
};

}  // namespace knockabout
