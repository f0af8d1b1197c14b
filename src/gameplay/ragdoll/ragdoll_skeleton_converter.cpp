/*
 * Poses the target skeleton by copying local position, rotation and scale from source bones whose
 * names match. A source bone without a match is skipped, and the two roots keep their own
 * placement in ChangeRig. FixScale works on the target alone.
 */
#include "gameplay/ragdoll/ragdoll_skeleton_converter.h"

#include <algorithm>
#include <vector>

#include "engine/fields/fields.h"

namespace knockabout {
namespace {

std::vector<SceneObject*> BonesOf(SceneObject& root) {
    // The first entry is the root itself, which is not a bone to be posed.
    std::vector<SceneObject*> bones = root.Tree(Search::IncludeInactive);
    bones.erase(bones.begin());
    return bones;
}

}  // namespace

void RagdollSkeletonConverter::Describe(Fields<RagdollSkeletonConverter>& fields) {
    fields.Add("fromRagdollRoot", &RagdollSkeletonConverter::_fromRagdollRoot).Required();
    fields.Add("toRagdollRoot", &RagdollSkeletonConverter::_toRagdollRoot).Required();
    fields.Add("checkType", &RagdollSkeletonConverter::_checkType);
    fields.Add("shouldRename", &RagdollSkeletonConverter::_shouldRename);
}

void RagdollSkeletonConverter::ChangeRig() {
    const std::vector<SceneObject*> targets = BonesOf(*_toRagdollRoot);
    for (const SceneObject* from : BonesOf(*_fromRagdollRoot)) {
        // The first match in the list wins. If two sources match one target, the later pose stays.
        const auto match =
            std::ranges::find_if(targets, [&](const SceneObject* to) { return Matches(from->Name(), to->Name()); });
        if (match == targets.end()) continue;
        SceneObject& to = **match;
        to.SetLocalPosition(from->LocalPosition());
        to.SetLocalRotation(from->LocalRotation());
        to.SetLocalScale(from->LocalScale());
        if (_shouldRename) to.SetName(from->Name());
    }
}

void RagdollSkeletonConverter::FixScale() {
    // Only x is read, so the root must be scaled evenly. At scale 2, a bone at 0.5 moves to 1 and
    // stays in place once the root is back at 1.
    const float scale = _toRagdollRoot->LocalScale().x;
    _toRagdollRoot->SetLocalScale(Vector3(1));
    for (SceneObject* bone : BonesOf(*_toRagdollRoot)) bone->SetLocalPosition(bone->LocalPosition() * scale);
}

bool RagdollSkeletonConverter::Matches(const std::string& from, const std::string& to) const {
    if (_checkType == CheckType::ContainsInTo) return to.find(from) != std::string::npos;
    if (_checkType == CheckType::ContainsInFrom) return from.find(to) != std::string::npos;
    return from == to;
}

}  // namespace knockabout
