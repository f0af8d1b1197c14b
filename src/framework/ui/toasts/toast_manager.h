#pragma once

#include <vector>

#include "framework/core/singletons/scene_singleton.h"
#include "framework/ui/toasts/toast_infos.h"

namespace knockabout {

class ToastPopup;

/// A way of showing toasts.
class ToastManagerImplementationBase : public Component {
public:
    /// False for a kind of toast that is not its own.
    virtual bool TryShow(const ToastInfoBase& toastInfo) = 0;
};

/// Shows text toasts in the `ToastPopup`.
class TextualToastImplementation final : public ToastManagerImplementationBase {
public:
    static void Describe(Fields<TextualToastImplementation>& fields);

    bool TryShow(const ToastInfoBase& toastInfo) override;

private:
    Ref<ToastPopup> _popup;
};

/// Shows short notices over the interface, each through the first back end that takes it. Tells the player, once
/// each, that progress can't be saved and that a damaged save was replaced.
class ToastManager final : public SceneSingleton<ToastManager> {
public:
    static void Describe(Fields<ToastManager>& fields);

    /// None shows nothing.
    void ShowToast(const ToastInfoBase* info);
    void ShowNoNetwork() { ShowToast(_container->NoNetworkToast); }
    void ShowNoVideo() { ShowToast(_container->NoVideoAvailableToast); }
    void ShowNoCurrency() { ShowToast(_container->NoCurrencyToast); }
    /// After the player asked for their saved data to be deleted, and the disk kept some of it.
    void ShowCantDelete() { ShowToast(_container->CantDeleteToast); }

    void OnLateFrame() override;

private:
    Ref<ToastsContainer> _container;
    std::vector<Ref<ToastManagerImplementationBase>> _implementations;
    bool _hasToldCantSave = false;
    bool _hasToldReplaced = false;
    bool _hasToldUnreadable = false;
};

}  // namespace knockabout
