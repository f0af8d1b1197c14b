/*
 * Reads the running game for the playtest tools: what can be tapped, who is fighting, and which
 * screen, level and balance are current. The free functions fetch their answers anew on each call
 * and fall back to an empty or default value where a manager does not exist yet. A table of keys
 * ties most of them together, and both the JSON dump and the question whether a key has some value
 * go through it.
 */
#include "playtest/game_view.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/enums.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/storage/save_store.h"
#include "engine/time/game_time.h"
#include "engine/ui/ui_system.h"
#include "framework/core/states/game_state_manager.h"
#include "framework/core/utils/component_utils.h"
#include "framework/ui/screens/screens_manager.h"
#include "gameplay/characters/character_base.h"
#include "gameplay/characters/health_component.h"
#include "gameplay/levels/common_levels_manager.h"
#include "gameplay/levels/level.h"
#include "gameplay/ragdoll/character_ragdoll_controller.h"
#include "gameplay/screens/successful_action_ui_controller.h"
#include "metagame/factory/panel/clickable_buttons_controller.h"
#include "metagame/factory/panel/reward_panel_item_element.h"
#include "metagame/resources/currencies.h"

namespace knockabout {
namespace {

using Value = nlohmann::ordered_json;

// Null while there is no manager, so callers have to check the result before they use it.
const CommonLevel* CurrentLevel() {
    return CommonLevelsManager::HasInstance() ? CommonLevelsManager::Instance().CurrentLevel() : nullptr;
}

// Works in double so that the JSON stays short: 0.1f widens to 0.100000001..., becomes 100 after
// rounding and is written as 0.1.
double Rounded(float number) {
    return std::round(number * 1000.0) / 1000;
}

Value FightersAsJson() {
    Value list = Value::array();
    for (const FighterView& fighter : Fighters()) {
        list.push_back({{"team", fighter.IsPlayer ? "Player" : "Enemy"},
                        {"health", Rounded(fighter.Health)},
                        {"x", Rounded(fighter.Center.x)},
                        {"y", Rounded(fighter.Center.y)},
                        {"z", Rounded(fighter.Center.z)},
                        {"down", fighter.IsDown}});
    }
    return list;
}

Value TargetsAsJson() {
    Value names = Value::array();
    for (const Target& target : Targets()) names.push_back(target.Name);
    return names;
}

// Anything on the conveyor that is not a reward is named Play. Rewards carry their id, with a
// prefix that tells those of type Ad from the rest.
std::string ConveyorName(const PanelItemElement& element) {
    const auto* part = dynamic_cast<const RewardPanelItemElement*>(&element);
    if (!part) return "Play";
    return (part->RewardItemInfo().Type == FactoryRewardItemType::Ad ? "Epic:" : "Part:") + part->Reward()->Id();
}

void AddConveyorTargets(std::vector<Target>& targets) {
    const Camera* camera = App().Rendering().WorldCamera();
    if (!camera) return;
    for (const ClickableButtonsController* reader : App().GetScene().FindComponents<ClickableButtonsController>()) {
        for (const PanelItemElement* element : reader->Owner().GetComponentsInChildren<PanelItemElement>()) {
            const Vector2 point = camera->WorldToScreenPoint(element->GetComponent<Collider>()->GetBounds().Center);
            // An element counts only if its centre is on the screen and the reader finds that same
            // element there. One that is hidden behind another is left out, since a tap would
            // reach the other.
            if (Rect{Vector2(0), App().ScreenSize()}.Contains(point) && reader->ElementAt(point) == element)
                targets.push_back({ConveyorName(*element), point});
        }
    }
}

struct StateEntry {
    std::string_view Key;
    // A plain function pointer, which lambdas without captures convert to, so the table can be
    // constexpr. The error count has to be passed in because the caller keeps it; only the
    // "errors" entry uses it.
    Value (*Read)(int errorCount);
};

// The order here is the order of the keys in the JSON, as ordered_json keeps insertion order. A
// new row is at once known to StateAsJson, IsStateKey and StateHas.
constexpr StateEntry StateEntries[] = {
    {"state", [](int) -> Value { return GameStateName(); }},
    {"screen", [](int) -> Value { return ScreenName(); }},
    {"popups", [](int) -> Value { return PopupNames(); }},
    {"blocked", [](int) -> Value { return IsInputBlocked(); }},
    {"timeScale", [](int) -> Value { return Rounded(App().Time().Scale()); }},
    {"level", [](int) -> Value { return LevelName(); }},
    {"completed", [](int) -> Value { return CompletedLevels(); }},
    {"coins", [](int) -> Value { return Coins(); }},
    {"objects", [](int) -> Value { return App().GetScene().ObjectCount(); }},
    {"errors", [](int errorCount) -> Value { return errorCount; }},
    {"targets", [](int) { return TargetsAsJson(); }},
    {"fighters", [](int) { return FightersAsJson(); }},
};

bool Matches(const Value& held, const std::string& value) {
    // A list matches if one of its items does, so "popups" can be asked for a single name. An
    // empty list matches nothing.
    if (held.is_array()) return std::ranges::any_of(held, [&](const Value& item) { return Matches(item, value); });
    // Strings are compared as they are, without quotes. Other values are parsed first, so "true"
    // matches a boolean and "3" a number; text that is not JSON yields a discarded value, which
    // equals none of them, and no exception.
    return held.is_string() ? held == value : held == Value::parse(value, nullptr, false);
}

}  // namespace

std::vector<Target> Targets() {
    std::vector<Target> targets;
    for (const TouchTarget& target : App().Ui().TouchTargets()) {
        targets.push_back({ComponentUtils::OriginalName(*target.Receiver), target.ScreenPoint});
    }
    // Conveyor targets come after those of the UI, so when names clash it is the UI target that
    // keeps the plain one.
    AddConveyorTargets(targets);

    std::map<std::string, int> uses;
    for (Target& target : targets) {
        // Spaces go before the counting, so that names which differ only in spaces are numbered
        // too: "Buy Now" and "BuyNow" become "BuyNow" and "BuyNow.2".
        std::erase(target.Name, ' ');
        if (const int use = ++uses[target.Name]; use > 1) target.Name += fmt::format(".{}", use);
    }
    return targets;
}

std::optional<Target> FindTarget(std::string_view name) {
    const std::vector<Target> targets = Targets();
    const auto found = std::ranges::find(targets, name, &Target::Name);
    // Returns a copy, since the list it was found in ends with this call.
    return found == targets.end() ? std::nullopt : std::optional(*found);
}

std::vector<FighterView> Fighters() {
    std::vector<FighterView> fighters;
    // The cast gives null both without a level and for a level of another kind, and the list then
    // stays empty.
    const auto* level = dynamic_cast<const Level*>(CurrentLevel());
    for (const CharacterTeam team : {CharacterTeam::Player, CharacterTeam::Enemy}) {
        const CharacterBase* fighter = level ? level->GetCharacter(team) : nullptr;
        // A missing fighter is skipped, so the list may hold fewer than two; go by IsPlayer, not
        // by position.
        if (!fighter) continue;
        fighters.push_back({team == CharacterTeam::Player, fighter->GetHealthComponent().CurrentHealth(),
                            fighter->CenterPoint().Position(), fighter->CharacterRagdoll().IsFall()});
    }
    return fighters;
}

std::string GameStateName() {
    return std::string(
        EnumName(GameStateManager::HasInstance() ? GameStateManager::Instance().GetGameState() : GameState::None));
}

std::string ScreenName() {
    const ScreenBase* screen = ScreensManager::HasInstance() ? ScreensManager::Instance().GetCurrentScreen() : nullptr;
    return screen ? screen->ScreenName() : "";
}

std::vector<std::string> PopupNames() {
    std::vector<std::string> names;
    if (!ScreensManager::HasInstance()) return names;
    for (const Ref<PopupBase>& popup : ScreensManager::Instance().ShowedPopups()) {
        // Blockers are kept among the popups but are no popup to a player; IsInputBlocked reports
        // blocking instead.
        if (!popup.As<UiBlocker>()) names.push_back(popup->ScreenName());
    }
    return names;
}

bool IsInputBlocked() {
    return ScreensManager::HasInstance() && ScreensManager::Instance().IsUiBlocked();
}

// Searches the scene instead of asking the manager for its current screen, so that a screen on its
// way out is noticed whichever one is current.
bool IsScreenChanging() {
    return std::ranges::any_of(App().GetScene().FindComponents<ScreenBase>(), &ScreenBase::IsHiding);
}

std::string LevelName() {
    return CurrentLevel() ? ComponentUtils::OriginalName(CurrentLevel()->Owner()) : "";
}

// False without a level and in any state but Started. FightWatch takes that to mean that the fight
// is decided.
bool IsFightRunning() {
    return CurrentLevel() && CurrentLevel()->CurrentState() == CommonLevelState::Started;
}

bool IsMeterInPerfectZone() {
    const std::vector meters = App().GetScene().FindComponents<SuccessfulActionUiController>();
    // Only the first meter found is read, and the check for an empty list must come before
    // front().
    return !meters.empty() && meters.front()->CurrentAction().ActionType == SuccessfulActionType::Perfect;
}

int CompletedLevels() {
    return App().Saves().Load("completed_levels_count", 0);
}

int Coins() {
    // The live balance comes first; the saved one serves while no handler exists, with 0 if
    // nothing was saved.
    if (MainMoneyHandler::HasInstance()) return MainMoneyHandler::Instance().Balance();
    return App().Saves().File(Wallet::SaveFilePath).Load("CURRENCY_MAIN", 0);
}

std::string StateAsJson(int errorCount) {
    Value state;
    for (const StateEntry& entry : StateEntries) state[std::string(entry.Key)] = entry.Read(errorCount);
    // The -1 puts everything on one line. With `replace`, a name with invalid UTF-8 gets
    // replacement characters, where the default handler would throw.
    return state.dump(-1, ' ', false, Value::error_handler_t::replace);
}

bool IsStateKey(std::string_view key) {
    return std::ranges::count(StateEntries, key, &StateEntry::Key) > 0;
}

bool StateHas(std::string_view key, const std::string& value, int errorCount) {
    const auto* entry = std::ranges::find(StateEntries, key, &StateEntry::Key);
    // An unknown key gives false, and the check for the end has to come first because the entry is
    // dereferenced after it.
    return entry != std::end(StateEntries) && Matches(entry->Read(errorCount), value);
}

}  // namespace knockabout
