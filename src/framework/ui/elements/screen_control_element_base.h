#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace knockabout {

class CanvasGroup;

/// A part of a screen that takes its turn to appear: it waits for the elements it names, shows itself, and reports
/// that to those that wait for it. The screen lists its elements.
class ScreenControlElementBase : public Component {
public:
    static void Describe(Fields<ScreenControlElementBase>& fields);
    void FillDefaults() override;

    /// Cleared when it is raised.
    Event<ScreenControlElementBase&> OnShown;

    /// Whether it may show at all.
    bool IsActive() const { return _isActive; }
    void SetIsActive(bool isActive) { _isActive = isActive; }
    bool IsShowed() const { return _isShowed; }
    /// Nobody waits for an element that cannot show.
    bool CanShow() const { return _isActive && Owner().IsActiveSelf(); }
    /// Whether it is ready to report itself shown.
    virtual bool CanShown() const { return true; }

    /// Turns invisible, and shows once its turn has come.
    virtual void TryShow();
    virtual void Show();
    virtual void Hide();
    void TryFinishShow() { TryFinishStartShow(); }
    void ForceSwitchAvailability(bool isActive);

protected:
    virtual void TryInvokeShowEvent();
    virtual void TryFinishStartShow();
    /// It names elements to wait for, but its turn came at once.
    bool IsSkipWaitElements() const { return _isSkipWaitElements; }

private:
    void OnAwaitedShown(ScreenControlElementBase& element);
    void StopWaiting();

    Ref<CanvasGroup> _canvasGroup;
    std::vector<Ref<ScreenControlElementBase>> _waitElements;

    int _waitTargetCount = 0;
    bool _isSkipWaitElements = false;
    bool _isActive = true;
    bool _isShowed = false;
};

}  // namespace knockabout
