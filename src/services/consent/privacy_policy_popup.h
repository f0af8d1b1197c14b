#pragma once

#include <string>
#include <vector>

#include "framework/ui/screens/popup_base.h"

namespace knockabout {

class Text;
class Toggle;

struct PrivacyPolicyPopupInfo : ScreenBaseShowInfo {
    Callback AcceptCallback;
    std::vector<std::string> Texts;
};

/// Shows the policy. Its accept button works only while the player has ticked the box.
class PrivacyPolicyPopup : public PopupBase {
public:
    static void Describe(Fields<PrivacyPolicyPopup>& fields);

    void Initialize(const ScreenBaseShowInfo& data) override;
    void Show() override;
    void Hide(const ScreenBaseHideInfo& data) override;

    void SwitchAcceptButtonAvailability(bool isAvailable);

private:
    void AcceptClicked();

    Ref<Toggle> _acceptToggle;
    Ref<Button> _acceptButton;
    std::vector<Ref<Text>> _policyTexts;
    Callback _acceptCallback;
};

}  // namespace knockabout
