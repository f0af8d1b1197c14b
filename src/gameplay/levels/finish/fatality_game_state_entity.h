#pragma once

#include "framework/core/states/game_state_entity.h"

namespace knockabout {

class FatalityController;

/// The shop's preview of the equipped fatality, which plays over and over while it is shown.
class FatalityGameStateEntity final : public GameStateEntity<FatalityGameStateEntity> {
public:
    static void Describe(Fields<FatalityGameStateEntity>& fields);

    void SwitchFatalityState(bool isActive) { isActive ? Show() : Hide(); }

    void Show() override;
    void Hide() override;

private:
    void Play();

    Ref<FatalityController> _fatalityController;
};

}  // namespace knockabout
