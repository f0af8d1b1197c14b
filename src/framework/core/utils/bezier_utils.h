#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace knockabout {

/// A quadratic curve from `Point1` to `Point3` that bends towards `Point2`, and how many samples to take of it.
struct BezierInfo {
    Vector3 Point1{0};
    Vector3 Point2{0};
    Vector3 Point3{0};
    int Amount = 0;
};

/// The same with objects as its handles.
struct BezierData {
    static void Describe(Fields<BezierData>& fields);

    BezierInfo Info() const { return {Point1->Position(), Point2->Position(), Point3->Position(), Amount}; }

    Ref<SceneObject> Point1;
    Ref<SceneObject> Point2;
    Ref<SceneObject> Point3;
    int Amount = 0;
};

namespace BezierUtils {

Vector3 GetPoint(Vector3 p1, Vector3 p2, Vector3 p3, float t);
Vector3 GetPoint(const BezierInfo& info, float t);
Vector3 GetPoint(const BezierData& data, float t);

/// Samples the first `percentage` (0 to 1) of the curve.
std::vector<Vector3> GetPoints(const BezierInfo& info, float percentage = 1);
std::vector<Vector3> GetBezierPoints(const BezierData& data, float percentage = 1);

/// The handles in this frame's pictures: from the first point to the second in green, from there to the third in cyan,
/// and the curve in red.
void DrawGizmos(const BezierData& data);
void DrawGizmosForInfo(const BezierInfo& info);
/// The curve alone, as red chords from the first point through the samples to the last, shown for `seconds` of real
/// time.
void DrawDebugLines(const BezierInfo& info, float seconds = 0);

}  // namespace BezierUtils

}  // namespace knockabout
