#pragma once

#include <string>

#include "framework/core/singletons/scene_singleton.h"

namespace knockabout {

struct SkinInfo;

/// Hooks for showing skins outside the fighter. The robots follow their handlers by themselves, so these are empty.
class SkinsManager : public SceneSingleton<SkinsManager> {
public:
    void Initialize() override { RefreshAll(); }

    virtual void SelectSkin(const std::string& /*type*/, const SkinInfo& /*info*/) {}
    virtual void RefreshAll() {}
    virtual void UnlockRandom(const std::string& /*type*/) {}
};

}  // namespace knockabout
