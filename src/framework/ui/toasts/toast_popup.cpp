/*
 * Keeps a queue of toasts whose front entry is the one on screen. `ShowToast` starts a line only
 * when the queue was empty; from then on each finished line calls `OnLineShowed`, which drops the
 * front and shows the next or closes the popup. The lines are pooled copies of the template.
 */
#include "framework/ui/toasts/toast_popup.h"

#include <algorithm>

#include "engine/fields/fields.h"
#include "framework/core/pools/pool_manager.h"
#include "framework/ui/toasts/toast_ui_element.h"

namespace knockabout {

void ToastPopup::Describe(Fields<ToastPopup>& fields) {
    fields.Inherit<PopupBase>();
    fields.Add("elementsRoot", &ToastPopup::_elementsRoot).Required();
    fields.Add("uiElementTemplate", &ToastPopup::_uiElementTemplate).Required();
}

void ToastPopup::Create() {
    PopupBase::Create();
    _defaultTextInfo = _uiElementTemplate->Current();
}

void ToastPopup::ShowToast(const TextualToastInfo& info) {
    // Compared by address, so two infos with equal text both get a turn.
    if (std::ranges::find(_toastQueue, &info, &Ref<const TextualToastInfo>::Get) != _toastQueue.end()) return;
    _toastQueue.emplace_back(&info);
    if (_toastQueue.size() == 1) ShowLine(info);
}

void ToastPopup::ShowLine(const TextualToastInfo& info) {
    SceneObject& copy = PoolManager::Instance().GetFromPool(_uiElementTemplate->Owner(), _elementsRoot);
    ToastUiElement& line = *copy.GetComponent<ToastUiElement>();
    line.Owner().SetLocalPosition(Vector3(0));
    line.ApplyRect(_uiElementTemplate->GetRectTransform());
    line.OnShowed.Add(this, &ToastPopup::OnLineShowed);
    line.Show(info, info.UseExtendedTextInfo ? info.ExtendedTextInfo : _defaultTextInfo);
}

void ToastPopup::OnLineShowed(ToastUiElement& line) {
    _toastQueue.pop_front();
    // `ShowLine` subscribes anew each time it takes a line from the pool, so the line must go back
    // unsubscribed.
    line.OnShowed.Remove(this, &ToastPopup::OnLineShowed);
    PoolManager::Instance().ReturnToPool(line.Owner());
    if (_toastQueue.empty()) {
        ClosePopup();
    } else {
        ShowLine(*_toastQueue.front());
    }
}

}  // namespace knockabout
