#pragma once

#include <string>

#include "framework/core/events/events_manager.h"
#include "framework/ui/screens/popup_base.h"

namespace knockabout {

/// Tells the curtain what to do once it covers the screen.
struct CommonTransitionPopupShowInfo : ScreenBaseShowInfo {
    explicit CommonTransitionPopupShowInfo(Callback showCallback = {}) : ShowCallback(std::move(showCallback)) {}

    Callback ShowCallback;
};

/// The curtain behind which levels and screens are swapped. It blocks input while it closes and stays closed until
/// it is hidden.
class CommonTransitionPopup : public PopupBase, public IEventHandler {
public:
    static void Describe(Fields<CommonTransitionPopup>& fields);

    void Initialize(const ScreenBaseShowInfo& data) override;
    void Show() override;
    void Hide(const ScreenBaseHideInfo& data) override;
    void OnEvent(const std::string& eventKey, const EventParameters& pars) override;

protected:
    virtual void InvokeShow();

private:
    std::string _showSound;
    std::string _hideSound;
    Callback _showCallback;
};

/// The game's curtain.
class TransitionPopup final : public CommonTransitionPopup {};

}  // namespace knockabout
