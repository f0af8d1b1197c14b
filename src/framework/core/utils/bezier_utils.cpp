/*
 * Evaluates a quadratic Bezier curve, samples it into points and draws it as straight chords. The
 * overloads that take objects read their positions and pass them on, so the curve's arithmetic
 * sits in one place.
 */
#include "framework/core/utils/bezier_utils.h"

#include "engine/application.h"
#include "engine/fields/fields.h"
#include "engine/render/renderer.h"

namespace knockabout {

void BezierData::Describe(Fields<BezierData>& fields) {
    fields.Add("point1", &BezierData::Point1);
    fields.Add("point2", &BezierData::Point2);
    fields.Add("point3", &BezierData::Point3);
    fields.Add("amount", &BezierData::Amount).AtLeast(0);
}

Vector3 BezierUtils::GetPoint(Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    // Blends along both legs and then between the two results. With 0, 10 and 0 on one axis, t =
    // 0.5 gives 5 and 5, hence 5: the middle point pulls the curve without lying on it.
    return Lerp(Lerp(p1, p2, t), Lerp(p2, p3, t), t);
}

Vector3 BezierUtils::GetPoint(const BezierInfo& info, float t) {
    return GetPoint(info.Point1, info.Point2, info.Point3, t);
}

// All three objects must be set, as their positions are read straight through the references.
Vector3 BezierUtils::GetPoint(const BezierData& data, float t) {
    return GetPoint(data.Info(), t);
}

std::vector<Vector3> BezierUtils::GetPoints(const BezierInfo& info, float percentage) {
    // Sampling begins just past `Point1`, so a caller that needs the start itself has to add it,
    // as `DrawDebugLines` does.
    constexpr float FirstSample = 0.01f;

    // The cast cuts off the fraction: an amount of 10 and a percentage of 0.25 give 2. A negative
    // amount counts as 0.
    const auto count = static_cast<std::size_t>(Clamp01(percentage) * std::max(info.Amount, 0));
    std::vector<Vector3> points;
    // For the whole curve and an amount of 10, t runs from 0.01 in steps of 0.1 to 0.91. The test
    // of `count` ends the loop before the division when the amount is 0.
    for (float t = FirstSample; count > 0 && t <= percentage; t += 1.0f / info.Amount) {
        if (points.size() == count) {
            points.back() = info.Point3;
            break;
        }
        points.push_back(GetPoint(info, t));
    }
    return points;
}

std::vector<Vector3> BezierUtils::GetBezierPoints(const BezierData& data, float percentage) {
    return GetPoints(data.Info(), percentage);
}

void BezierUtils::DrawGizmos(const BezierData& data) {
    DrawGizmosForInfo(data.Info());
}

void BezierUtils::DrawGizmosForInfo(const BezierInfo& info) {
    DebugLines& lines = App().Rendering().Lines();
    lines.Add(info.Point1, info.Point2, Color{0, 1, 0});
    lines.Add(info.Point2, info.Point3, Color{0, 1, 1});
    DrawDebugLines(info);
}

void BezierUtils::DrawDebugLines(const BezierInfo& info, float seconds) {
    DebugLines& lines = App().Rendering().Lines();
    std::vector<Vector3> points = GetPoints(info);
    // The samples stop short of the end.
    if (!points.empty() && points.back() != info.Point3) points.push_back(info.Point3);
    // Each chord starts where the last one ended. Without samples nothing is drawn, not even a
    // straight line to the end.
    Vector3 from = info.Point1;
    for (const Vector3 to : points) {
        lines.Add(from, to, Color{1, 0, 0}, seconds);
        from = to;
    }
}

}  // namespace knockabout
