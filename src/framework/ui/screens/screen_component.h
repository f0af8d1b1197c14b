#pragma once

#include "framework/ui/screens/screen_infos.h"

namespace knockabout {

/// A part of a screen. The screen finds these on its objects when it is created, and takes them through its own life.
class IScreenComponent {
public:
    virtual void Create() {}
    virtual void Initialize(const ScreenBaseShowInfo& /*info*/) {}
    virtual void Show() {}
    virtual void Hide() {}

protected:
    ~IScreenComponent() = default;
};

}  // namespace knockabout
