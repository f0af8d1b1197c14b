#pragma once

#include "engine/ui/controls/selectable.h"

namespace knockabout {

/// Reports taps on any image that it holds.
class Button final : public Selectable {
public:
    Event<> OnClick;

private:
    void OnTapped() override { OnClick.Raise(); }
};

}  // namespace knockabout
