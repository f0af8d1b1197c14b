#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "framework/core/time/timer.h"
#include "framework/ui/screens/screen_component.h"

namespace knockabout {

class CommonInputReader;

/// A hint that gets out of the way while the player touches the screen, and comes back when they have let go for a
/// while.
class SwitchableByInputUiElement : public Component, public IScreenComponent {
public:
    static void Describe(Fields<SwitchableByInputUiElement>& fields);

    void Show() override;
    void Hide() override;
    /// Calls off the pending return.
    void StopAll();

protected:
    virtual void SwitchActivity(bool isActive) { _rootObject->SetActive(isActive); }

private:
    void OnPointerDown(Vector2 position);
    void OnPointerUp();

    Ref<SceneObject> _rootObject;
    float _delayToShow = 0;
    Ref<CommonInputReader> _inputReader;
    bool _shouldShowOnDefault = false;

    std::unique_ptr<Timer> _delayTimer;
};

}  // namespace knockabout
