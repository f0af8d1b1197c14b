#pragma once

#include <optional>
#include <vector>

#include "engine/scene/scene_object.h"

namespace knockabout {

/// Two groups of objects, of which one shows at a time: the looks of something that is on or off.
class ObjectsSwitcher {
public:
    static void Describe(Fields<ObjectsSwitcher>& fields);
    static void Switch(bool isEnabled, const std::vector<Ref<SceneObject>>& objects);

    /// Does nothing if that is the state it was last switched to, unless forced.
    void SwitchActivity(bool isEnabled, bool isForce = false);
    /// Shows or hides both groups.
    void SwitchFullActivity(bool isEnabled);

private:
    std::vector<Ref<SceneObject>> _enabledObjects;
    std::vector<Ref<SceneObject>> _disabledObjects;
    std::optional<bool> _isActive;
};

}  // namespace knockabout
