#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/component.h"
#include "framework/core/singletons/lifecycle.h"

namespace knockabout {

class Material;
class MeshRenderer;

enum class FaceType { None = 0, Idle = 1, Stun = 2, Hit = 3, Attack = 4, Death = 5, Win = 6 };

struct FaceInfo {
    static void Describe(Fields<FaceInfo>& fields);

    FaceType Type = FaceType::None;
    Ref<Material> Face;
};

/// A material for each expression.
class FaceSettings final : public Asset {
public:
    static void Describe(Fields<FaceSettings>& fields);

    /// None for an expression that is not listed.
    Material* FaceByType(FaceType type) const;

private:
    std::vector<FaceInfo> _faceInfos;
};

/// Changes the fighter's expression.
class FaceController final : public Component, public IFullInititable {
public:
    static void Describe(Fields<FaceController>& fields);

    void Initialize() override { RefreshFace(FaceType::Idle); }
    void Dispose() override;

    FaceType CurrentFaceType() const { return _currentFaceType; }
    void RefreshFace(FaceType newFace);
    /// Goes back to the present face after `time` seconds. Asking for the face that is showing does not prolong it.
    void RefreshFace(FaceType newFace, float time);

private:
    Ref<MeshRenderer> _face;
    Ref<FaceSettings> _faceSettings;
    FaceType _currentFaceType = FaceType::None;
    RoutineHandle _restoreFace;
};

}  // namespace knockabout
