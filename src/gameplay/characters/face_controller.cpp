/*
 * Shows an expression by giving the face renderer the material that the settings list for it. A
 * timed change is a plain change followed by a delayed one back to the earlier face. The single
 * handle _restoreFace holds that pending return, and both a plain change and Dispose cancel it.
 */
#include "gameplay/characters/face_controller.h"

#include <algorithm>

#include "engine/fields/fields.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "framework/core/time/delay_manager.h"

namespace knockabout {

void FaceInfo::Describe(Fields<FaceInfo>& fields) {
    fields.Add("faceType", &FaceInfo::Type);
    fields.Add("face", &FaceInfo::Face);
}

void FaceSettings::Describe(Fields<FaceSettings>& fields) {
    fields.Add("faceInfos", &FaceSettings::_faceInfos);
}

Material* FaceSettings::FaceByType(FaceType type) const {
    // If a type is listed twice, the first entry wins.
    const auto found = std::ranges::find(_faceInfos, type, &FaceInfo::Type);
    return found != _faceInfos.end() ? found->Face.Get() : nullptr;
}

void FaceController::Describe(Fields<FaceController>& fields) {
    fields.Add("face", &FaceController::_face).Required();
    fields.Add("faceSettings", &FaceController::_faceSettings).Required();
}

void FaceController::Dispose() {
    DelayManager::Instance().StopExecuter(_restoreFace);
}

void FaceController::RefreshFace(FaceType newFace) {
    // Without this stop, a pending return could replace a newer face, such as Death, with an older
    // one.
    DelayManager::Instance().StopExecuter(_restoreFace);
    _currentFaceType = newFace;
    _face->SetMaterial(_faceSettings->FaceByType(newFace));
}

void FaceController::RefreshFace(FaceType newFace, float time) {
    // Read before RefreshFace overwrites it, since the delayed call needs the old value.
    const FaceType previous = _currentFaceType;
    if (newFace == previous) return;
    RefreshFace(newFace);
    _restoreFace = DelayManager::Instance().ExecuteInTime(this, time, [this, previous] { RefreshFace(previous); });
}

}  // namespace knockabout
