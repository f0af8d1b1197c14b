#pragma once

#include <vector>

#include "engine/core/layers.h"
#include "engine/scene/component.h"
#include "framework/core/singletons/lifecycle.h"

namespace knockabout {

class PanelItemElement;

/// Turns touches on the world into presses of the conveyor's elements, between `Initialize` and `Dispose`.
class ClickableButtonsController final : public Component, public IFullInititable {
public:
    static void Describe(Fields<ClickableButtonsController>& fields);

    /// What a touch there would press right now. The interface and any other collider on the layers are in the way.
    PanelItemElement* ElementAt(Vector2 screenPoint) const;

    void Initialize() override { _canTrackClick = true; }
    void Dispose() override;
    void SendUpEvents();
    void OnFrame() override;

private:
    float _rayDistance = 100;
    LayerMask _clickableLayers = LayerMask::All();

    bool _canTrackClick = false;
    std::vector<Ref<PanelItemElement>> _pressedButtons;
};

}  // namespace knockabout
