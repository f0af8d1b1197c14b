#pragma once

#include "engine/content/asset.h"

namespace knockabout {

class AnimationClip;
class SceneObject;
class WeaponBase;

/// A kind of weapon, and the model that stands for it on a pick-up.
class WeaponSettings final : public Asset {
public:
    static void Describe(Fields<WeaponSettings>& fields);

    Ref<WeaponBase> WeaponTemplate;
    Ref<SceneObject> WeaponModelTemplate;
    Ref<AnimationClip> Animation;
    bool IsLoopAnimation = false;
};

}  // namespace knockabout
