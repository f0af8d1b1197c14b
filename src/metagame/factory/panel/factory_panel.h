#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/time/tween.h"
#include "framework/core/singletons/lifecycle.h"
#include "gameplay/camera/tween_info.h"
#include "metagame/factory/panel/panel_item_setup_info.h"

namespace knockabout {

class ClickableButtonsController;
class Factory;
class IFactoryReward;
class PanelItemElement;
class Text;

struct FactoryPanelSetupInfo {
    Ref<PlayerCharacterVisual> CharacterVisual;
    std::vector<Ref<FactoryPanelItemSetupInfoBase>> PanelItemSetupInfos;
};

/// The conveyor. It brings one row after another to world X 0, and moves on when the machine has fitted the pick.
/// A run is `SetFactory`, `Initialize`, `Setup` and, at the end, `Dispose`.
class FactoryPanel final : public Component, public IFullInititable {
public:
    static void Describe(Fields<FactoryPanel>& fields);

    /// With none for the Play button.
    Event<IFactoryReward*> OnItemSelected;
    Event<FactoryPanelItemSetupInfoBase&> OnItemActivated;
    Event<> OnLastItemActivated;

    void SetFactory(Factory& factory);
    void Initialize() override;
    void Setup(FactoryPanelSetupInfo info);
    void Dispose() override;

    void MoveToNextPanel();
    /// Counts the current row as passed.
    void CompleteCurrentPanel();
    /// Also while that row is still on its way in.
    bool IsAtLastRow() const { return _currentIndex >= std::ssize(_currentItems) - 1; }
    /// While it is not available the conveyor goes on moving, but takes no taps.
    void SwitchPanelAvailable(bool isActive);
    void SwitchClickableActivity(bool isActive);
    void SetPanelText(std::string text);
    void StopFillingText() { _fillTextRoutine.Stop(); }

private:
    float Step() const { return _distanceBetweenItemsPanels * _scrollDirection; }
    void FinishMove(PanelItem& arrived);
    void PanelItemOnPanelActivated(FactoryPanelItemSetupInfoBase& itemInfo);
    void PanelItemOnSelected(PanelItem& panelItem, PanelItemElement& panelItemElement);
    void PanelItemOnPreSelect() { SwitchClickableActivity(false); }
    /// A video that was not watched leaves the row to be picked, but not in a shop.
    void PanelItemOnFinishSelect() { SwitchClickableActivity(_isActive && _isAwaitingPick); }
    void FactoryOnAttach();
    void FactoryOnFinishAttach() { MoveToNextPanel(); }
    void DisposeItem(PanelItem& item);
    Routine FillText(std::string text);

    Ref<SceneObject> _spawnRoot;
    float _distanceBetweenItemsPanels = 2;
    Ref<ClickableButtonsController> _clickableButtonsController;
    TweenInfo _goNextInfo;
    std::string _goNextSound;
    Ref<Text> _text;
    bool _shouldAnimateTextFill = true;
    float _delayBetweenCharactersFill = 0.03f;
    float _scrollDirection = -1;

    Ref<Factory> _factory;
    FactoryPanelSetupInfo _info;
    std::vector<Ref<PanelItem>> _currentItems;
    Ref<PanelItem> _currentItem;
    /// The row of the last pick, whose part the machine fits.
    Ref<PanelItem> _fittedItem;
    int _currentIndex = 0;
    Tween _moveTweener;
    RoutineHandle _fillTextRoutine;
    bool _isActive = true;
    /// From the end of the move that brought the current row in until its pick or skip: the only time taps count.
    bool _isAwaitingPick = false;
};

}  // namespace knockabout
