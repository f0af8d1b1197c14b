#pragma once

#include "gameplay/characters/character_component.h"

namespace knockabout {

class CommonInputReader;
struct NewInputInfo;

/// Turns a drag into shoves: right of where the finger landed is +Z, left is -Z, and above it gets the fighter up. How
/// far the finger has gone makes no difference.
class PlayerInputController final : public CharacterComponent {
public:
    static void Describe(Fields<PlayerInputController>& fields);
    void FillDefaults() override;

    void Initialize() override;
    void Dispose() override;

private:
    void HandleDown(Vector2 position) { _startDragPosition = position; }
    void HandleDrag(const NewInputInfo& drag);

    Ref<CommonInputReader> _inputReader;
    Vector2 _startDragPosition{0};
};

}  // namespace knockabout
