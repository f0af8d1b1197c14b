#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "framework/core/singletons/lifecycle.h"
#include "gameplay/bots/bot_states.h"

namespace knockabout {

/// The enemy's state machine. It runs from the start of the match, and changes state at most once a frame.
class BotStateTransition final : public Component, public IFullInititable {
public:
    using States = std::map<BotState, std::unique_ptr<BotStateBase>>;

    static void Describe(Fields<BotStateTransition>& fields);
    void FillDefaults() override;

    void Initialize() override;
    void Dispose() override;
    void StartMatch() { _isActive = true; }

    EnemyImplementation& Enemy() const { return *_enemy; }
    const States& StateBases() const { return _stateBases; }
    BotState CurrentBotState() const { return _currentBotState; }
    /// Transitions are tried in the order they were added.
    void AddTransition(BotState from, BotState to) { _availableTransitions[from].push_back(to); }

    void OnFrame() override;

private:
    Ref<EnemyImplementation> _enemy;
    std::map<BotState, std::vector<BotState>> _availableTransitions;
    States _stateBases;
    BotState _currentBotState = BotState::None;
    bool _isActive = false;
};

}  // namespace knockabout
