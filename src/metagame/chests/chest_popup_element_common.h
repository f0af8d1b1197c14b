#pragma once

#include "engine/core/enums.h"
#include "engine/scene/component.h"

namespace knockabout {

/// `Closed` is the first chest waiting to be opened, `ClosedRepeat` each later one.
enum class ChestPopupState { None = 0, Closed = 1, Opening = 2, Rewarding = 4, ClosedRepeat = 8, Finish = 16 };
template <>
inline constexpr bool IsFlagSet<ChestPopupState> = true;

/// A piece of the chest popup that is there only in some of its states.
class ChestPopupElementCommon final : public Component {
public:
    static void Describe(Fields<ChestPopupElementCommon>& fields);

    void ApplyNewState(ChestPopupState state) { Owner().SetActive(HasFlag(state, _activeState)); }

private:
    ChestPopupState _activeState = ChestPopupState::None;
};

}  // namespace knockabout
