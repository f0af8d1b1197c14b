/*
 * Shows toasts by offering each one to a list of implementations, and raises its own notices about
 * trouble with saves. The first implementation whose TryShow returns true ends the search; if none
 * does, nothing is shown. OnLateFrame polls the save store and sends its notices the same way.
 */
#include "framework/ui/toasts/toast_manager.h"

#include "engine/application.h"
#include "engine/fields/fields.h"
#include "engine/storage/save_store.h"
#include "framework/ui/screens/screens_manager.h"
#include "framework/ui/toasts/toast_popup.h"

namespace knockabout {

void TextualToastImplementation::Describe(Fields<TextualToastImplementation>& fields) {
    fields.Add("popup", &TextualToastImplementation::_popup);  // The catalogue's unless named.
}

bool TextualToastImplementation::TryShow(const ToastInfoBase& toastInfo) {
    const auto* info = dynamic_cast<const TextualToastInfo*>(&toastInfo);
    if (!info) return false;
    // A template is swapped for the screen made from it, and the result is kept for later toasts.
    if (!_popup || _popup->Owner().IsTemplate()) _popup = ScreensManager::Instance().GetScreen<ToastPopup>();
    if (!_popup) return false;
    // A popup on its way out is shown again, or the new text would leave with it.
    if (!_popup->IsActive() || _popup->IsHiding()) ScreensManager::Instance().ShowPopup(_popup.Get());
    _popup->ShowToast(*info);
    return true;
}

void ToastManager::Describe(Fields<ToastManager>& fields) {
    fields.Add("container", &ToastManager::_container).Required();
    fields.Add("implementations", &ToastManager::_implementations);
}

void ToastManager::ShowToast(const ToastInfoBase* info) {
    if (!info) return;
    for (const auto& implementation : _implementations) {
        if (implementation->TryShow(*info)) return;
    }
}

void ToastManager::OnLateFrame() {
    const SaveStore& saves = App().Saves();
    if (!_hasToldCantSave && saves.IsFailing()) {
        // Set before showing and not cleared here, so a failure that lasts 600 frames is told
        // once.
        _hasToldCantSave = true;
        ShowToast(_container->CantSaveToast);
    }
    if (!_hasToldReplaced && !saves.SetAside().empty()) {
        _hasToldReplaced = true;
        ShowToast(_container->SaveReplacedToast);
    }
    if (!_hasToldUnreadable && saves.HasUnreadable()) {
        _hasToldUnreadable = true;
        ShowToast(_container->CantReadToast);
    }
}

}  // namespace knockabout
