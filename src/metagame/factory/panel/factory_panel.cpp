/*
 * Runs the conveyor from the first row to the last. `Setup` lines the rows up under `_spawnRoot`
 * and starts the first move; the end of a move activates the row and opens it to taps. A pick
 * counts the row as passed, closes it and goes out through `OnItemSelected`, but does not start
 * the next move, which waits for the factory's `OnFinishAttach`. `SetFactory` has to come before
 * `Initialize`, which uses the factory without a check.
 */
#include "metagame/factory/panel/factory_panel.h"

#include <algorithm>

#include "engine/fields/fields.h"
#include "engine/ui/text.h"
#include "framework/audio/sound_manager.h"
#include "framework/core/utils/vector_utills.h"
#include "framework/localization/localization_manager.h"
#include "gameplay/characters/skins/characters_combo_skin_controller.h"
#include "gameplay/characters/skins/player_character_visual.h"
#include "metagame/factory/machine/factory.h"
#include "metagame/factory/panel/clickable_buttons_controller.h"
#include "metagame/factory/panel/panel_item.h"
#include "metagame/factory/panel/panel_item_element.h"
#include "metagame/factory/panel/rewards_setup_info.h"
#include "metagame/rewards/reward_so.h"
#include "metagame/skins/factory_item_skin_info.h"

namespace knockabout {
namespace {

void SetWorldX(SceneObject& object, float x) {
    object.SetPosition(VectorUtills::SetX(object.Position(), x));
}

// In UTF-8 the second and later bytes of a character have the form 10xxxxxx. For é, stored as C3
// A9, C3 gives C0 and starts a character, while A9 gives 80 and continues it.
bool ContinuesCharacter(char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

void FactoryPanel::Describe(Fields<FactoryPanel>& fields) {
    fields.Add("spawnRoot", &FactoryPanel::_spawnRoot).Required();
    fields.Add("distanceBetweenItemsPanels", &FactoryPanel::_distanceBetweenItemsPanels).Above(0);  // Metres.
    fields.Add("clickableButtonsController", &FactoryPanel::_clickableButtonsController).Required();
    fields.Add("goNextInfo", &FactoryPanel::_goNextInfo);
    fields.Add("goNextSound", &FactoryPanel::_goNextSound).Required();
    fields.Add("text", &FactoryPanel::_text).Required();
    fields.Add("shouldAnimateTextFill", &FactoryPanel::_shouldAnimateTextFill);
    fields.Add("delayBetweenCharactersFill", &FactoryPanel::_delayBetweenCharactersFill).AtLeast(0);  // Seconds.
    fields.Add("scrollDirection", &FactoryPanel::_scrollDirection);  // The side of X that rows come from: 1 or -1.
}

void FactoryPanel::SetFactory(Factory& factory) {
    _factory = &factory;
}

void FactoryPanel::Initialize() {
    _factory->OnFinishAttach.Add(this, &FactoryPanel::FactoryOnFinishAttach);
    _factory->OnAttach.Add(this, &FactoryPanel::FactoryOnAttach);
    SetPanelText("");
}

void FactoryPanel::Setup(FactoryPanelSetupInfo info) {
    // The root goes back to its start first, since the rows are then placed in world space and
    // keep their distance from it. With the default step of -2 the root stands at X -2 and the
    // rows at -2, -4, -6, so row i lies i steps from the root. The count of `_currentItems` gives
    // the place, so the list has to be empty on entry.
    SetWorldX(*_spawnRoot, Step());
    _info = std::move(info);
    for (const auto& itemInfo : _info.PanelItemSetupInfos) {
        PanelItem& item = Instantiate(*itemInfo->ItemTemplate, _spawnRoot);
        _currentItems.push_back(&item);
        SetWorldX(item.Owner(), static_cast<float>(_currentItems.size()) * Step());
        item.Setup(*itemInfo);
        item.Initialize();
        item.OnSelected.Add(this, &FactoryPanel::PanelItemOnSelected);
        item.OnPreSelect.Add(this, &FactoryPanel::PanelItemOnPreSelect);
        item.OnFinishSelect.Add(this, &FactoryPanel::PanelItemOnFinishSelect);
        item.OnPanelActivated.Add(this, &FactoryPanel::PanelItemOnPanelActivated);
    }
    _currentIndex = 0;
    MoveToNextPanel();
}

void FactoryPanel::Dispose() {
    if (_factory) {
        _factory->OnFinishAttach.RemoveAll(this);
        _factory->OnAttach.RemoveAll(this);
    }
    // Stopped before the rows are destroyed, or the move's end would activate one of them.
    _moveTweener.Kill();
    for (const auto& item : _currentItems) {
        // Harmless for a row already picked: its elements are gone from its list and its handlers
        // removed.
        DisposeItem(*item);
        Destroy(&item->Owner());
    }
    _currentItems.clear();
    _isAwaitingPick = false;
    StopFillingText();
}

void FactoryPanel::MoveToNextPanel() {
    if (_currentIndex >= std::ssize(_currentItems)) return;

    SwitchClickableActivity(false);
    _moveTweener.Kill();
    SoundManager::Instance().PlaySfx(_goNextSound);

    // Aimed at the row's own place, so that a move which cuts another short still ends in front of the player.
    const float target = static_cast<float>(-_currentIndex) * Step();
    // The row is captured as the move starts, so a change of `_currentIndex` on the way does not
    // alter which row is activated. With a step of -2, row 1 lies 2 below the root in X, so the
    // root goes to 2 and the row ends at 0.
    _moveTweener = StartTween(this, _spawnRoot->Position().x, target, _goNextInfo.Duration,
                              [this](float x) { SetWorldX(*_spawnRoot, x); })
                       .SetEase(_goNextInfo.Curve)
                       .OnComplete([this, arriving = _currentItems[_currentIndex]] { FinishMove(*arriving); });
}

void FactoryPanel::FinishMove(PanelItem& arrived) {
    _currentItem = &arrived;
    // Set even while the panel is not available, so that `SwitchPanelAvailable` can open the row
    // to taps later.
    _isAwaitingPick = true;
    _currentItem->Activate();
    if (_isActive) SwitchClickableActivity(true);
}

// Only moves the index on; bringing in the next row takes a separate `MoveToNextPanel`.
void FactoryPanel::CompleteCurrentPanel() {
    SetPanelText("");
    _isAwaitingPick = false;
    ++_currentIndex;
}

void FactoryPanel::SwitchPanelAvailable(bool isActive) {
    _isActive = isActive;
    // Coming back from a shop in mid-move must not let a tap pick the row that is still on its way in.
    SwitchClickableActivity(isActive && _isAwaitingPick);
}

void FactoryPanel::SwitchClickableActivity(bool isActive) {
    if (isActive) {
        _clickableButtonsController->Initialize();
    } else {
        // Also releases the elements still held as pressed, whether or not the finger has lifted.
        _clickableButtonsController->Dispose();
    }
}

void FactoryPanel::SetPanelText(std::string text) {
    // A title still being typed would otherwise go on writing over the new one. An empty text is
    // set directly, because `FillText` writes nothing for it and the old title would stay.
    StopFillingText();
    if (_shouldAnimateTextFill && !text.empty()) {
        _fillTextRoutine = StartRoutine(FillText(std::move(text)));
    } else {
        _text->SetText(text);
    }
}

Routine FactoryPanel::FillText(std::string text) {
    for (std::size_t length = 1; length <= text.size(); ++length) {
        // Cuts only between whole characters. For "é!", three bytes, length 1 is passed over,
        // length 2 shows "é" and length 3 the whole. At the full length `text[length]` is the
        // string's closing zero, which continues nothing, so the last step is always shown.
        if (ContinuesCharacter(text[length])) continue;
        _text->SetText(text.substr(0, length));
        co_await Seconds{_delayBetweenCharactersFill};
    }
}

void FactoryPanel::PanelItemOnPanelActivated(FactoryPanelItemSetupInfoBase& itemInfo) {
    const auto* partsRow = dynamic_cast<RewardsFactoryPanelItemSetupInfo*>(&itemInfo);
    // A row that is not a rewards row, or has no active reward, leaves the robot's look as it is.
    if (const IFactoryReward* activeLook = partsRow ? partsRow->ActiveReward.As<IFactoryReward>() : nullptr)
        _info.CharacterVisual->ComboSkinController().SetSkin(activeLook->GetFactoryItemSkinInfo(), false);

    SetPanelText(Localized(itemInfo.Name));
    OnItemActivated.Raise(itemInfo);
    if (IsAtLastRow()) OnLastItemActivated.Raise();
}

void FactoryPanel::PanelItemOnSelected(PanelItem& panelItem, PanelItemElement& panelItemElement) {
    _fittedItem = &panelItem;
    CompleteCurrentPanel();
    // Runs while the row is still raising `OnSelected`. From here its elements refuse presses, but
    // the row itself stays in the scene and in `_currentItems` until the panel's own `Dispose`.
    DisposeItem(panelItem);
    SwitchClickableActivity(false);

    // One epic part to a fight.
    IFactoryReward* part = panelItemElement.Reward();
    if (part && part->IsEpic()) {
        // Starts behind the picked row, so rows already passed are left alone. The picked row is
        // in the list, which keeps the `+ 1` within range.
        std::for_each(std::ranges::find(_currentItems, &panelItem, &Ref<PanelItem>::Get) + 1, _currentItems.end(),
                      [](PanelItem* later) { later->ReplaceOnReserve(); });
    }
    // Raised last, so listeners find the index already on the next row and taps off. `part` is
    // null for an element without a reward.
    OnItemSelected.Raise(part);
}

void FactoryPanel::FactoryOnAttach() {
    // A row skipped meanwhile may already have made another row current.
    _fittedItem->Info().Attach();
}

void FactoryPanel::DisposeItem(PanelItem& item) {
    item.OnSelected.RemoveAll(this);
    item.OnPreSelect.RemoveAll(this);
    item.OnFinishSelect.RemoveAll(this);
    item.OnPanelActivated.RemoveAll(this);
    item.Dispose();
}

}  // namespace knockabout
