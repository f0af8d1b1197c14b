#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace knockabout {

class SkinnedMeshRenderer;

/// A skeleton's objects by name.
using BoneMap = std::map<std::string, Ref<SceneObject>>;

namespace SkinnedMeshUtils {

/// The root and the active objects below it; of two with one name, the first.
BoneMap CollectBones(SceneObject& skeletonRoot, const std::vector<Ref<SceneObject>>& ignoredBones);
/// Gives `target` the namesakes of `origin`'s bones, leaving out those that have none, and `origin`'s bounds.
void ReplaceBones(SkinnedMeshRenderer& target, const SkinnedMeshRenderer& origin, const BoneMap& allBones);
void ReplaceBounds(SkinnedMeshRenderer& target, const SkinnedMeshRenderer& origin);

}  // namespace SkinnedMeshUtils

/// Moves a skinned mesh over to another skeleton whose bones have the same names.
class SkinnedMeshFixer final : public Component {
public:
    static void Describe(Fields<SkinnedMeshFixer>& fields);
    void FillDefaults() override;

    /// Collected once.
    const BoneMap& AllBones();
    void Fix();
    void FixBounds();

private:
    Ref<SceneObject> _skeletonRoot;
    Ref<SkinnedMeshRenderer> _targetRenderer;
    Ref<SkinnedMeshRenderer> _originRenderer;
    std::vector<Ref<SceneObject>> _ignoredBones;
    std::optional<BoneMap> _allBones;
};

}  // namespace knockabout
