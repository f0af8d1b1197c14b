/*
 * Rebinds a skinned mesh to another skeleton by matching bone names. FillDefaults copies the mesh
 * from the origin renderer; Fix then looks up each origin bone's name in a map of the new skeleton
 * and hands the matches and the bounds to the target. FixBounds copies the bounds alone.
 */
#include "framework/components/skinned_mesh_fixer.h"

#include <algorithm>

#include "engine/fields/fields.h"
#include "engine/render/mesh_renderer.h"

namespace knockabout {

BoneMap SkinnedMeshUtils::CollectBones(SceneObject& skeletonRoot, const std::vector<Ref<SceneObject>>& ignoredBones) {
    BoneMap bones;
    for (SceneObject* bone : skeletonRoot.Tree()) {
        // Ignoring goes by object, not by name, and does not prune: children of an ignored bone
        // are still collected, and another bone with the same name can take its place in the map.
        if (std::ranges::count(ignoredBones, bone, &Ref<SceneObject>::Get) == 0) bones.emplace(bone->Name(), bone);
    }
    return bones;
}

void SkinnedMeshUtils::ReplaceBones(SkinnedMeshRenderer& target, const SkinnedMeshRenderer& origin,
                                    const BoneMap& allBones) {
    std::vector<Ref<SceneObject>> bones;
    for (const SceneObject* bone : origin.Bones()) {
        const auto namesake = bone ? allBones.find(bone->Name()) : allBones.end();
        if (namesake != allBones.end()) bones.push_back(namesake->second);
    }
    target.SetBones(std::move(bones));
    ReplaceBounds(target, origin);
}

void SkinnedMeshUtils::ReplaceBounds(SkinnedMeshRenderer& target, const SkinnedMeshRenderer& origin) {
    target.SetLocalBounds(origin.LocalBounds());
}

void SkinnedMeshFixer::Describe(Fields<SkinnedMeshFixer>& fields) {
    fields.Add("skeletonRoot", &SkinnedMeshFixer::_skeletonRoot).Required();
    fields.Add("targetRenderer", &SkinnedMeshFixer::_targetRenderer).Required();  // Its object's if left out.
    fields.Add("originRenderer", &SkinnedMeshFixer::_originRenderer).Required();
    fields.Add("ignoredBones", &SkinnedMeshFixer::_ignoredBones);
}

void SkinnedMeshFixer::FillDefaults() {
    if (!_targetRenderer) _targetRenderer = GetComponent<SkinnedMeshRenderer>();
    if (_targetRenderer && _originRenderer) _targetRenderer->SetMesh(_originRenderer->GetMesh());
}

const BoneMap& SkinnedMeshFixer::AllBones() {
    // The map is kept after the first call, so bones added, renamed or ignored later are not seen
    // by Fix.
    if (!_allBones) _allBones = SkinnedMeshUtils::CollectBones(*_skeletonRoot, _ignoredBones);
    return *_allBones;
}

void SkinnedMeshFixer::Fix() {
    SkinnedMeshUtils::ReplaceBones(*_targetRenderer, *_originRenderer, AllBones());
}

void SkinnedMeshFixer::FixBounds() {
    SkinnedMeshUtils::ReplaceBounds(*_targetRenderer, *_originRenderer);
}

}  // namespace knockabout
