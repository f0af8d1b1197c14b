/*
 * Creates screens from templates, finds them again by name, and decides which are in view.
 * SwitchTo hides the current screen and shows the next from the end of that hide, while popups lie
 * above it in a list of their own. The universal screen is shown along with the screens listed for
 * it, and the blocker is a popup that stays up while it has holders. A name or a template is
 * turned into an instance by GetScreen, which creates it through InitializeScreen on first use.
 * Initialize must run before the universal screen and the blocker can be used.
 */
#include "framework/ui/screens/screens_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/fields/fields.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/time/delay_manager.h"
#include "framework/core/utils/component_utils.h"

namespace knockabout {
namespace {

/// Game seconds on either side of creating a screen ahead of time.
constexpr float PreloadPause = 0.5f;

ScreenBase* ScreenOf(Object* asset) {
    const auto* root = dynamic_cast<SceneObject*>(asset);
    return root ? root->GetComponent<ScreenBase>() : nullptr;
}

}  // namespace

void ScreensManager::Describe(Fields<ScreensManager>& fields) {
    fields.Add("universalScreenTemplate", &ScreensManager::_universalScreenTemplate);
    fields.Add("uiBlockerTemplate", &ScreensManager::_uiBlockerTemplate);
    fields.Add("screensAssets", &ScreensManager::_screensAssets);
    fields.Add("screensAssetsWithUniversalScreen", &ScreensManager::_screensAssetsWithUniversalScreen);
    fields.Add("screensTransform", &ScreensManager::_screensTransform).Required();
    fields.Add("fpsCounter", &ScreensManager::_fpsCounter);
    fields.Add("guiCamera", &ScreensManager::_guiCamera).Required();
    fields.Add("mainCanvas", &ScreensManager::_mainCanvas).Required();
    fields.Add("mainCanvasGroup", &ScreensManager::_mainCanvasGroup).Required();
    fields.Add("eventSystem", &ScreensManager::_eventSystem).Required();
}

void ScreensManager::Initialize() {
    if (_universalScreenTemplate) _universalScreen = &InitializeScreen(*_universalScreenTemplate);
    if (_uiBlockerTemplate) _uiBlocker = &static_cast<PopupBase&>(InitializeScreen(*_uiBlockerTemplate));
}

ScreenBase& ScreensManager::InitializeScreen(const ScreenBase& screenTemplate) {
    ScreenBase& screen = Instantiate(screenTemplate, _screensTransform.Get());
    // FindCreated goes by the object name, so the instance has to carry the name it will be asked
    // for.
    screen.Owner().SetName(ComponentUtils::OriginalName(screen.Owner()));
    _existedScreens.emplace_back(&screen);
    screen.Create();
    screen.Hide({.IsCreationHide = true, .ShouldHideWithAnimation = false});
    return screen;
}

ScreenBase* ScreensManager::FindCreated(std::string_view name) const {
    for (const auto& screen : _existedScreens) {
        if (screen->Owner().Name() == name) return screen;
    }
    return nullptr;
}

ScreenBase* ScreensManager::GetScreen(std::string_view name) {
    if (ScreenBase* created = FindCreated(name)) return created;
    const auto link =
        std::ranges::find_if(_screensAssets, [&](const AssetLink& entry) { return entry.Name() == name; });
    const ScreenBase* screenTemplate = link == _screensAssets.end() ? nullptr : ScreenOf(link->GetAsset());
    if (!screenTemplate) {
        Log::Error("Can't find screen {}", name);
        return nullptr;
    }
    return &InitializeScreen(*screenTemplate);
}

ScreenBase* ScreensManager::CreatedFor(ScreenBase* screenOrTemplate) {
    // An instance passes through as it is. A template is looked up by its class name, so the
    // class, the asset link and the object must share one name.
    if (!screenOrTemplate || !screenOrTemplate->Owner().IsTemplate()) return screenOrTemplate;
    return GetScreen(screenOrTemplate->ScreenName());
}

ScreenBase* ScreensManager::SwitchTo(ScreenBase* screen, std::shared_ptr<const ScreenBaseShowInfo> data) {
    screen = CreatedFor(screen);
    if (!screen) return nullptr;

    // Only the last request is carried out; an earlier one that is still waiting for a hide gives way to it.
    const unsigned request = ++_showRequests;
    // Shares ownership of the info, because it may run long after SwitchTo has returned, once a
    // hide animation is over.
    const Callback show = [this, request, screen, data = std::move(data)] {
        // If requests 1 and 2 wait for the same hide, both run at its end, but 1 no longer matches
        // the counter and only 2 shows its screen.
        if (request != _showRequests) return;
        _currentScreen = screen;
        FinishShowScreen(*screen, *data);
    };
    // A screen cannot be shown from inside its own hide: the rest of that hide would take its parts down again.
    if (screen == _currentScreen || screen == _screenInHideCall) {
        // Hides, lets the frame end so that the whole hide has unwound, and hides again whatever
        // has become current before it shows.
        HideCurrentScreen([this, request, show] {
            DelayManager::Instance().ExecuteInEndOnFrame(this, [this, request, show] {
                if (request == _showRequests) HideCurrentScreen(show);
            });
        });
    } else {
        HideCurrentScreen(show);
    }
    return screen;
}

void ScreensManager::HideScreen(ScreenBase* screen, const ScreenBaseHideInfo& data) {
    if (!screen) return;
    if (screen == _currentScreen) _currentScreen = nullptr;
    FinishScreenHide(*screen, data);
}

void ScreensManager::HideCurrentScreen(Callback callback, const ScreenBaseHideInfo& data) {
    // A screen already out of view would return from Hide without raising OnHide, and the callback
    // would not run.
    if (_currentScreen && !_currentScreen->IsActive()) _currentScreen = nullptr;
    if (!_currentScreen) return Invoke(callback);
    // Asks again afterwards: an earlier request that waited for the same hide may have made another screen current.
    _currentScreen->OnHide.Add(this,
                               [this, callback = std::move(callback), data] { HideCurrentScreen(callback, data); });
    // Has to follow the subscription: a hide without animation raises OnHide inside this call.
    FinishScreenHide(*_currentScreen, data);
}

void ScreensManager::FinishShowScreen(ScreenBase& screen, const ScreenBaseShowInfo& data) {
    if (screen.IsHiding()) screen.InvokeHideCallback();
    screen.Initialize(data);
    screen.Show();
    if (!HasUniversalScreen(screen)) return;
    // With the same show info, so that the two come in as one.
    _universalScreen->Initialize(data);
    _universalScreen->Show();
    RefreshSiblingIndexes();
}

void ScreensManager::FinishScreenHide(ScreenBase& screen, const ScreenBaseHideInfo& data) {
    if (HasUniversalScreen(screen)) HideUniversalScreen();
    // Hides can nest through their listeners. If one screen's hide sets off another's, the field
    // names the second for that time, then the first again, then what it held before.
    const Ref<ScreenBase> outer = std::exchange(_screenInHideCall, &screen);
    screen.Hide(data);
    _screenInHideCall = outer;
}

PopupBase* ScreensManager::PutOnTop(PopupBase* popup, const ScreenBaseShowInfo& data) {
    popup = static_cast<PopupBase*>(CreatedFor(popup));
    if (!popup) return nullptr;
    const auto isListed = [&] {
        return std::ranges::find(_showedPopups, popup, &Ref<PopupBase>::Get) != _showedPopups.end();
    };

    // A popup that is on its way out finishes leaving first, or it would be listed but invisible.
    if (!isListed() && popup->IsHiding()) popup->InvokeHideCallback();
    popup->Owner().SetAsLastSibling();
    // Asked again, since a listener of the hide just ended may have put the popup back. One that
    // is listed only comes to the front, without a new Initialize or Show.
    if (isListed()) return popup;
    // Listed before it is shown, because RefreshSiblingIndexes takes the last entry for the top
    // popup.
    _showedPopups.emplace_back(popup);
    FinishShowScreen(*popup, data);
    return popup;
}

void ScreensManager::HidePopup(PopupBase* popup, const ScreenBaseHideInfo& data) {
    // Erasing doubles as the check: a popup not listed, such as one already on its way out, is
    // left alone.
    if (!popup || std::erase(_showedPopups, popup) == 0) return;
    popup->Hide(data);
    RefreshSiblingIndexes();
}

bool ScreensManager::HasUniversalScreen(const ScreenBase& screen) const {
    return _universalScreen && std::ranges::any_of(_screensAssetsWithUniversalScreen, [&](const AssetLink& link) {
               return link.Name() == screen.ScreenName();
           });
}

void ScreensManager::HideUniversalScreen() {
    if (_universalScreen) _universalScreen->Hide({.ShouldHideWithAnimation = false});
}

void ScreensManager::RefreshSiblingIndexes() {
    // Goes on top first, and the top popup then goes above it unless it uses the universal screen
    // too. When a popup that does not use it closes over one that does, the universal screen comes
    // back above the lower one.
    if (_universalScreen) _universalScreen->Owner().SetAsLastSibling();
    if (!_showedPopups.empty()) {
        PopupBase& top = *_showedPopups.back();
        if (!HasUniversalScreen(top)) top.Owner().SetAsLastSibling();
    } else if (_currentScreen && !HasUniversalScreen(*_currentScreen)) {
        HideUniversalScreen();
    }
}

void ScreensManager::BlockUi(const Object& holder) {
    // One entry for each call, so a holder that blocks twice has to unblock twice.
    _blockHolders.emplace_back(&holder);
    // On top even when it was up already, above whatever has been shown since.
    PutOnTop(_uiBlocker, {});
}

void ScreensManager::UnBlockUi(const Object& holder) {
    if (const auto entry = std::ranges::find(_blockHolders, &holder, &Ref<const Object>::Get);
        entry != _blockHolders.end()) {
        _blockHolders.erase(entry);
    }
    RefreshBlocker();
}

void ScreensManager::RefreshBlocker() {
    // A holder whose reference has gone empty can no longer unblock, and must not keep the blocker
    // up.
    std::erase_if(_blockHolders, [](const Ref<const Object>& holder) { return !holder; });
    if (_blockHolders.empty() && IsUiBlocked()) HidePopup(_uiBlocker);
}

bool ScreensManager::IsUiBlocked() const {
    return _uiBlocker && _uiBlocker->IsActive();
}

void ScreensManager::SetIsUiActive(bool isActive) {
    _isUiActive = isActive;
    _mainCanvasGroup->SetAlpha(isActive ? 1 : 0);
    OnUiActivityChanged.Raise(isActive);
}

void ScreensManager::SetIsFpsCounterAvailable(bool isAvailable) {
    if (_fpsCounter) _fpsCounter->SetActive(isAvailable);
}

void ScreensManager::SetActiveEventSystem(bool isActive) {
    _eventSystem->SetActive(isActive);
}

void ScreensManager::LoadAllScreensAsync() {
    StartRoutine(LoadAllScreens());
}

Routine ScreensManager::LoadAllScreens() {
    for (const AssetLink& link : _screensAssets) {
        // Shared with the request, which may outlive this routine.
        const auto loaded = std::make_shared<std::optional<Ref<ScreenBase>>>();
        // An optional without a value means still loading; one that holds an empty reference means
        // loaded, but with no screen in it.
        link.GetAssetAsync([loaded](Object* asset) { *loaded = ScreenOf(asset); });
        while (!loaded->has_value()) co_await NextFrame{};
        co_await Seconds{PreloadPause};
        // Checked after the pause, since GetScreen may have created the screen in the meantime and
        // a second instance would be made.
        if (const ScreenBase* screen = **loaded; screen && !FindCreated(screen->ScreenName()))
            InitializeScreen(*screen);
        // Together with the pause before the next creation, 0.5 and 0.5 leave about one game
        // second or more between two screens.
        co_await Seconds{PreloadPause};
    }
}

}  // namespace knockabout
