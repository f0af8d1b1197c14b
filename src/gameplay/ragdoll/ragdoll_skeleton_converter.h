#pragma once

#include <string>

#include "engine/scene/component.h"

namespace knockabout {

/// A rigging aid: poses one skeleton like another, bone by bone.
class RagdollSkeletonConverter final : public Component {
public:
    /// How a source bone's name is matched: it equals the target's, lies within it, or contains it.
    enum class CheckType { Equals = 0, ContainsInTo = 1, ContainsInFrom = 2 };

    static void Describe(Fields<RagdollSkeletonConverter>& fields);

    void ChangeRig();
    /// Bakes the target root's scale into the positions of its bones.
    void FixScale();

private:
    bool Matches(const std::string& from, const std::string& to) const;

    Ref<SceneObject> _fromRagdollRoot;
    Ref<SceneObject> _toRagdollRoot;
    CheckType _checkType = CheckType::Equals;
    bool _shouldRename = false;
};

}  // namespace knockabout
