#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/type_name.h"
#include "framework/core/links/asset_link.h"
#include "framework/core/singletons/scene_singleton.h"
#include "framework/ui/screens/popup_base.h"

namespace knockabout {

class Camera;
class CanvasGroup;

/// Owns every screen: one is current, popups pile up above it, and an overlay accompanies those listed for it. A screen
/// is found by its class, whose name is also the name of its template in the catalogue.
class ScreensManager final : public SceneSingleton<ScreensManager> {
public:
    static void Describe(Fields<ScreensManager>& fields);

    Event<bool> OnUiActivityChanged;

    Camera& GuiCamera() const { return *_guiCamera; }
    Canvas& MainCanvas() const { return *_mainCanvas; }
    CanvasGroup& MainCanvasGroup() const { return *_mainCanvasGroup; }

    void Initialize() override;

    /// Creates the screen on the first request. None, and an error, when the catalogue does not list it.
    template <class T>
    T* GetScreen() {
        return dynamic_cast<T*>(GetScreen(TypeName<T>()));
    }
    ScreenBase* GetScreen(std::string_view name);

    /// Makes it the current screen as soon as the old one has hidden.
    template <class T, std::derived_from<ScreenBaseShowInfo> Info = ScreenBaseShowInfo>
    T* ShowScreen(Info data = {}) {
        return ShowScreen(GetScreen<T>(), std::move(data));
    }

    /// A template stands for the screen that is made from it.
    template <class T, std::derived_from<ScreenBaseShowInfo> Info = ScreenBaseShowInfo>
    T* ShowScreen(T* screen, Info data = {}) {
        return static_cast<T*>(SwitchTo(screen, std::make_shared<Info>(std::move(data))));
    }

    template <class T>
    void HideScreen(const ScreenBaseHideInfo& data = {}) {
        HideScreen(GetScreen<T>(), data);
    }
    /// Runs `callback` once no screen is current, which may be at once.
    void HideCurrentScreen(Callback callback, const ScreenBaseHideInfo& data = {});

    /// A popup that is already shown only comes to the top.
    template <class T>
    T* ShowPopup(const ScreenBaseShowInfo& data = {}) {
        return ShowPopup(GetScreen<T>(), data);
    }

    template <class T>
    T* ShowPopup(T* popup, const ScreenBaseShowInfo& data = {}) {
        return static_cast<T*>(PutOnTop(popup, data));
    }

    template <class T>
    void HidePopup(const ScreenBaseHideInfo& data = {}) {
        HidePopup(dynamic_cast<PopupBase*>(GetScreen<T>()), data);
    }
    void HidePopup(PopupBase* popup, const ScreenBaseHideInfo& data = {});

    template <class T = ScreenBase>
    T* GetCurrentScreen() const {
        return _currentScreen.As<T>();
    }

    template <class T = ScreenBase>
    T* GetUniversalScreen() const {
        return _universalScreen.As<T>();
    }

    /// Oldest first; the input blocker is among them while it blocks.
    const std::vector<Ref<PopupBase>>& ShowedPopups() const { return _showedPopups; }

    /// Every block has a holder, and lasts until that holder has lifted each one it has put up; nothing else lifts it,
    /// and one whose holder is gone lapses at the next change. Input is blocked while any block stands.
    void BlockUi(const Object& holder);
    void UnBlockUi(const Object& holder);
    bool IsUiBlocked() const;

    bool IsUiActive() const { return _isUiActive; }
    void SetIsUiActive(bool isActive);
    void SetIsFpsCounterAvailable(bool isAvailable);
    void SetActiveEventSystem(bool isActive);
    /// Creates the whole catalogue ahead of time, slowly enough not to be felt.
    void LoadAllScreensAsync();

private:
    ScreenBase& InitializeScreen(const ScreenBase& screenTemplate);
    ScreenBase* FindCreated(std::string_view name) const;
    ScreenBase* CreatedFor(ScreenBase* screenOrTemplate);
    ScreenBase* SwitchTo(ScreenBase* screen, std::shared_ptr<const ScreenBaseShowInfo> data);
    PopupBase* PutOnTop(PopupBase* popup, const ScreenBaseShowInfo& data);
    void HideScreen(ScreenBase* screen, const ScreenBaseHideInfo& data);
    void FinishShowScreen(ScreenBase& screen, const ScreenBaseShowInfo& data);
    void FinishScreenHide(ScreenBase& screen, const ScreenBaseHideInfo& data);
    bool HasUniversalScreen(const ScreenBase& screen) const;
    void HideUniversalScreen();
    void RefreshSiblingIndexes();
    void RefreshBlocker();
    Routine LoadAllScreens();

    Ref<ScreenBase> _universalScreenTemplate;
    Ref<PopupBase> _uiBlockerTemplate;
    std::vector<AssetLink> _screensAssets;
    std::vector<AssetLink> _screensAssetsWithUniversalScreen;
    Ref<SceneObject> _screensTransform;
    Ref<SceneObject> _fpsCounter;
    Ref<Camera> _guiCamera;
    Ref<Canvas> _mainCanvas;
    Ref<CanvasGroup> _mainCanvasGroup;
    Ref<SceneObject> _eventSystem;

    std::vector<Ref<ScreenBase>> _existedScreens;
    std::vector<Ref<PopupBase>> _showedPopups;
    Ref<ScreenBase> _universalScreen;
    Ref<ScreenBase> _currentScreen;
    Ref<ScreenBase> _screenInHideCall;
    Ref<PopupBase> _uiBlocker;
    /// One entry for each block that a holder has put up and not yet lifted.
    std::vector<Ref<const Object>> _blockHolders;
    /// Raised with every request to show a screen, so that a request that an earlier one has to wait for is not undone
    /// when that earlier one finally comes.
    unsigned _showRequests = 0;
    bool _isUiActive = true;
};

}  // namespace knockabout
