#pragma once

#include "engine/scene/component.h"

namespace knockabout {

/// Fades, or switches off for touches, its object and everything below it.
class CanvasGroup final : public Component {
public:
    static void Describe(Fields<CanvasGroup>& fields);

    /// Only the look: a transparent group still takes touches.
    float Alpha() const { return Clamp01(_alpha); }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    /// Without, the controls below ignore touches, but still keep them from what lies behind.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }
    /// Without, touches pass through.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocksRaycasts) { _blocksRaycasts = blocksRaycasts; }

private:
    float _alpha = 1;
    bool _isInteractable = true;
    bool _blocksRaycasts = true;
};

}  // namespace knockabout
