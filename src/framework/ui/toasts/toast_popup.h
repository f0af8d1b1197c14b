#pragma once

#include <deque>

#include "framework/ui/screens/popup_base.h"
#include "framework/ui/toasts/toast_infos.h"

namespace knockabout {

class ToastUiElement;

/// Shows text toasts one at a time, in the order they were asked for, and closes itself after the last.
class ToastPopup final : public PopupBase {
public:
    static void Describe(Fields<ToastPopup>& fields);

    void Create() override;
    /// A toast that is showing or waiting already is not added again.
    void ShowToast(const TextualToastInfo& info);

private:
    void ShowLine(const TextualToastInfo& info);
    void OnLineShowed(ToastUiElement& line);

    Ref<SceneObject> _elementsRoot;
    Ref<ToastUiElement> _uiElementTemplate;

    /// The first is on the screen.
    std::deque<Ref<const TextualToastInfo>> _toastQueue;
    ToastExtendedTextInfo _defaultTextInfo;
};

}  // namespace knockabout
