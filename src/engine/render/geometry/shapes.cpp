/*
 * Builds triangle meshes for the basic solids. Capsule and Torus string arcs into a profile of
 * points with normals, Lathe makes one corner by corner from plain points, and Revolve sweeps the
 * result about Y. Extrusion instead carries the cross-section of a rim along an outline and closes
 * both ends with AddCap, while Box has two builders of its own. Normals rely on outlines running
 * anticlockwise, so Lathe and Extrusion first reverse points that run the other way. Step counts
 * come from Detail.
 */
#include "engine/render/geometry/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace knockabout::shapes {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float RightAngle = Pi / 2;
/// Bends gentler than this are shaded as a curve, sharper ones as an edge.
constexpr float CreaseAngle = glm::radians(35.0f);

struct ProfilePoint {
    glm::vec2 Position;
    glm::vec2 Normal;
};
using Profile = std::vector<ProfilePoint>;

float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Exactly on an axis at whole right angles, so that poles and seams close.
glm::vec2 Direction(float angle) {
    const glm::vec2 direction(std::cos(angle), std::sin(angle));
    return glm::mix(direction, glm::vec2(0), glm::lessThan(glm::abs(direction), glm::vec2(1e-6f)));
}

glm::vec2 OutwardNormal(glm::vec2 from, glm::vec2 to) {
    // The edge turned a quarter clockwise: (0, 0) to (1, 0) gives (0, -1), which is outside when
    // the inside lies to the left. Two equal points would divide by zero, so callers drop repeats
    // first.
    return glm::normalize(glm::vec2(to.y - from.y, from.x - to.x));
}

/// Positive at a convex corner of an anticlockwise outline.
float Bend(glm::vec2 normalBefore, glm::vec2 normalAfter) {
    return std::atan2(Cross(normalBefore, normalAfter), glm::dot(normalBefore, normalAfter));
}

glm::vec2 Turned(glm::vec2 normal, float angle) {
    return Direction(std::atan2(normal.y, normal.x) + angle);
}

int StepsFor(float angle, int stepsPerRightAngle) {
    // 45 degrees at 4 steps per right angle gives 2. Callers divide by the count, so it must not
    // fall to 0.
    return std::max(1, static_cast<int>(std::lround(std::abs(angle) / RightAngle * stepsPerRightAngle)));
}

/// From 1 to `most`, growing with the root of the size.
int StepsOfSize(float size, float fineness, float most) {
    // A size of 0.25 with a fineness of 8 gives 0.5 * 8 + 1 = 5; fractions are dropped.
    return static_cast<int>(std::fmin(std::sqrt(size) * fineness + 1, most));
}

float SignedArea(const std::vector<glm::vec2>& points) {
    float area = 0;
    // The modulo adds the edge from the last point back to the first. The sum is positive when the
    // points run anticlockwise.
    for (size_t i = 0; i < points.size(); ++i) area += Cross(points[i], points[(i + 1) % points.size()]);
    return area / 2;
}

std::vector<glm::vec2> WithoutRepeats(std::span<const glm::vec2> points) {
    std::vector<glm::vec2> result;
    // Drops a point only if it equals the one just before it. An outline that ends on its first
    // point keeps both, and Extrusion removes that one itself.
    std::ranges::unique_copy(points, std::back_inserter(result));
    return result;
}

// Adds steps + 1 points, both ends included, so `steps` must be at least 1. Two arcs added in a
// row are joined by a straight stretch.
void AddArc(Profile& profile, glm::vec2 centre, float radius, float from, float to, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const glm::vec2 normal = Direction(glm::mix(from, to, static_cast<float>(step) / steps));
        profile.push_back({centre + normal * radius, normal});
    }
}

void AddProfileCorner(Profile& profile, glm::vec2 before, glm::vec2 corner, glm::vec2 after, float round, int steps) {
    const glm::vec2 normal = OutwardNormal(before, corner);
    const float bend = Bend(normal, OutwardNormal(corner, after));
    if (round <= 0 && std::abs(bend) < CreaseAngle) {
        // One point with the normal halfway between both edges, so that light runs smoothly over
        // the corner.
        profile.push_back({corner, Turned(normal, bend / 2)});
        return;
    }
    // At most half of either edge, so that the corners at its two ends cannot overlap. With a
    // `round` of 0 the cut is 0 too, and the two points made below share a place but not a normal,
    // which gives a hard edge.
    const float cut = std::min({round, glm::distance(before, corner) / 2, glm::distance(corner, after) / 2});
    const glm::vec2 start = corner + glm::normalize(before - corner) * cut;
    const glm::vec2 end = corner + glm::normalize(after - corner) * cut;
    steps = round > 0 ? StepsFor(bend, steps) : 1;
    for (int step = 0; step <= steps; ++step) {
        const float t = static_cast<float>(step) / steps;
        // A quadratic curve from start to end, pulled towards the corner, while the normal turns
        // evenly through the bend.
        profile.push_back(
            {glm::mix(glm::mix(start, corner, t), glm::mix(corner, end, t), t), Turned(normal, bend * t)});
    }
}

MeshData Revolve(const Profile& profile, float arc, Detail detail) {
    float radius = 0;
    float bottom = profile.front().Position.y;
    float top = bottom;
    for (const ProfilePoint& point : profile) {
        radius = std::max(radius, point.Position.x);
        bottom = std::min(bottom, point.Position.y);
        top = std::max(top, point.Position.y);
    }
    // The widest point sets the count, and a partial sweep takes its share: 36 sides over 90
    // degrees become 9.
    const int sides = std::max(1, static_cast<int>(std::ceil(detail.SidesOf(radius) * arc / 360)));
    MeshData mesh;
    for (const auto& [position, normal] : profile) {
        // One column more than there are sides. On a full circle the first and last share a place,
        // but need u = 0 and u = 1.
        for (int side = 0; side <= sides; ++side) {
            const float u = static_cast<float>(side) / sides;
            // The middle column, u = 0.5, has angle 0. That is +Z, as the cosine goes to z and the
            // sine to x.
            const glm::vec2 out = Direction(glm::radians(arc) * (0.5f - u));
            mesh.Vertices.push_back({{out.y * position.x, position.y, out.x * position.x},
                                     {out.y * normal.x, normal.y, out.x * normal.x},
                                     {u, top > bottom ? (top - position.y) / (top - bottom) : 0}});
        }
    }
    mesh.AddGrid(0, sides + 1);
    return mesh;
}

/// Lays a texture flat over the mesh, along the two given axes.
void ProjectUv(MeshData& mesh, int across, int up) {
    glm::vec3 low = mesh.Vertices.front().Position;
    glm::vec3 high = low;
    for (const Vertex& vertex : mesh.Vertices) {
        low = glm::min(low, vertex.Position);
        high = glm::max(high, vertex.Position);
    }
    for (Vertex& vertex : mesh.Vertices) {
        // The lower limit keeps a mesh that is flat along some axis from dividing by zero.
        const glm::vec3 share = (vertex.Position - low) / glm::max(high - low, 1e-6f);
        vertex.Uv = {share[across], 1 - share[up]};
    }
}

MeshData SharpBox(glm::vec3 size) {
    MeshData mesh;
    for (int face = 0; face < 6; ++face) {
        const int axis = face / 2;
        glm::vec3 normal(0);
        normal[axis] = face % 2 ? 1 : -1;
        for (int corner = 0; corner < 4; ++corner) {
            // Every face gets four vertices of its own, since faces that meet share places but not
            // normals. Face 3 is +Y, and its corner 1 is (-1, 1, 1) times half the size.
            glm::vec3 position = normal;
            position[(axis + 1) % 3] = corner % 2 ? 1 : -1;
            position[(axis + 2) % 3] = corner / 2 ? 1 : -1;
            mesh.Vertices.push_back({position * size / 2.0f, normal});
        }
        mesh.AddGrid(face * 4, 2);
    }
    return mesh;
}

/// A sphere cut into eighths that are pulled apart to the corners.
MeshData RoundedBox(glm::vec3 size, float round, int steps) {
    // Box limits `round` to half the thinnest side, so the core never gets a negative size.
    const glm::vec3 core = size / 2.0f - round;
    Profile meridian;
    AddArc(meridian, {0, -core.y}, round, -RightAngle, 0, steps);
    AddArc(meridian, {0, core.y}, round, 0, RightAngle, steps);

    MeshData mesh;
    const int columns = 4 * (steps + 1) + 1;
    for (const auto& [position, normal] : meridian) {
        for (int column = 0; column < columns; ++column) {
            // Each quarter has steps + 1 columns, so two neighbours both have one in the direction
            // where they meet, and the gap between those is a flat side. With 2 steps, columns 0
            // to 2 go round the first corner, and the modulo makes column 12 repeat column 0 to
            // close the loop.
            const int quarter = column / (steps + 1) % 4;
            const glm::vec2 out = Direction(RightAngle * (quarter + static_cast<float>(column % (steps + 1)) / steps));
            const glm::vec2 corner(quarter == 0 || quarter == 3 ? core.x : -core.x, quarter < 2 ? core.z : -core.z);
            const glm::vec2 plan = corner + out * position.x;
            mesh.Vertices.push_back({{plan.x, position.y, plan.y}, {out.x * normal.x, normal.y, out.y * normal.x}});
        }
    }
    mesh.AddGrid(0, columns);
    const uint32_t quarter = steps + 1;
    // In the first and last rows the arc has shrunk to radius 0, so the columns of a quarter all
    // sit on one corner of the core. Four corners remain, and two triangles fill them.
    for (uint32_t lid : {0u, static_cast<uint32_t>(mesh.Vertices.size() - columns)}) {
        mesh.AddTriangle(lid, lid + quarter, lid + 2 * quarter);
        mesh.AddTriangle(lid, lid + 2 * quarter, lid + 3 * quarter);
    }
    return mesh;
}

/// Fills an anticlockwise outline by cutting off corners that cover no other point.
void AddCap(MeshData& mesh, const std::vector<glm::vec2>& outline, float z, float facing) {
    const auto first = static_cast<uint32_t>(mesh.Vertices.size());
    for (glm::vec2 point : outline) mesh.Vertices.push_back({{point, z}, {0, 0, facing}});
    std::vector<uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    // `misses` counts the corners refused since the last cut. Once it reaches the number of points
    // left, none can be cut, as may happen when an outline crosses itself, and the loop ends with
    // the rest unfilled.
    for (size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); at %= left.size()) {
        const uint32_t a = left[(at + left.size() - 1) % left.size()];
        const uint32_t b = left[at];
        const uint32_t c = left[(at + 1) % left.size()];
        const auto isLeftOf = [&](uint32_t from, uint32_t to, uint32_t point) {
            // Zero counts as left: a corner on a straight line may be cut off as an empty
            // triangle, and a point on a triangle's edge counts as covered.
            return Cross(outline[to] - outline[from], outline[point] - outline[from]) >= 0;
        };
        const auto isCovered = [&](uint32_t p) {
            return p != a && p != b && p != c && isLeftOf(a, b, p) && isLeftOf(b, c, p) && isLeftOf(c, a, p);
        };
        if (isLeftOf(a, b, c) && std::ranges::none_of(left, isCovered)) {
            mesh.AddTriangle(first + a, first + b, first + c);
            // `at` now stands on the corner after the removed one; the loop's modulo wraps it if
            // that was the last.
            left.erase(left.begin() + static_cast<ptrdiff_t>(at));
            misses = 0;
        } else {
            ++at;
            ++misses;
        }
    }
}

}  // namespace

int Detail::SidesOf(float radius) const {
    const int sides = Sides > 0 ? Sides : std::max(4 * StepsOfSize(radius * Scale, 8, 14), 8);
    // A radius of 1 at scale 1 gives 36 sides, or 21 when coarse. The outer minimum stops the
    // coarse floor of 6 from raising a smaller count: 4 sides stay 4.
    return IsCoarse ? std::min(sides, std::max(6, sides * 3 / 5)) : sides;
}

int Detail::CornerSteps(float radius) const {
    // Smooth shading makes one step look round as long as the corner is small.
    const int steps = Sides > 0 ? std::max(1, Sides / 4) : StepsOfSize(radius * Scale, 5.5f, 16);
    // Halving rounds up, so that a single step remains one.
    return std::min(IsCoarse ? (steps + 1) / 2 : steps, 8);
}

MeshData Box(glm::vec3 size, float round, Detail detail) {
    const float thinnest = std::min({size.x, size.y, size.z});
    round = std::min(round, thinnest / 2);
    MeshData mesh = round > 0 ? RoundedBox(size, round, detail.CornerSteps(round)) : SharpBox(size);
    // The faces across the thinnest side are the largest, so the texture is projected along that
    // side. A cube takes this first branch.
    if (size.z == thinnest) {
        ProjectUv(mesh, 0, 1);
    } else if (size.y == thinnest) {
        ProjectUv(mesh, 0, 2);
    } else {
        ProjectUv(mesh, 2, 1);
    }
    return mesh;
}

MeshData Quad(glm::vec2 size) {
    MeshData mesh;
    mesh.AddQuad(glm::vec3(0), {size.x / 2, 0, 0}, {0, size.y / 2, 0}, glm::u8vec4(255));
    return mesh;
}

MeshData Capsule(float radius, float height, float arc, Detail detail) {
    const float shaft = std::max(0.0f, height / 2 - radius);
    const int steps = std::max(2, detail.SidesOf(radius) / 4);
    Profile profile;
    AddArc(profile, {0, -shaft}, radius, -RightAngle, 0, steps);
    // Without a shaft the two arcs meet at the equator, and its point would be there twice.
    if (shaft == 0) profile.pop_back();
    AddArc(profile, {0, shaft}, radius, 0, RightAngle, steps);
    return Revolve(profile, arc, detail);
}

MeshData Cone(float bottomRadius, float topRadius, float height, float round, float arc, Detail detail) {
    const float top = height / 2;
    // Starting and ending on the axis closes both ends. With a top radius of 0 the last two points
    // are equal, and Lathe drops one.
    const glm::vec2 profile[] = {{0, -top}, {bottomRadius, -top}, {topRadius, top}, {0, top}};
    return Lathe(profile, round, arc, detail);
}

MeshData Torus(float radius, float tubeRadius, float arc, Detail detail) {
    // Leaves Sides at 0, so that a given count applies to the ring and the tube picks its own.
    const Detail tubeDetail{.Scale = detail.Scale, .IsCoarse = detail.IsCoarse};
    Profile profile;
    // Starts and ends at half a turn, which puts the tube's seam on the inside of the ring.
    AddArc(profile, {radius, 0}, tubeRadius, -Pi, Pi, tubeDetail.SidesOf(tubeRadius / 2));
    return Revolve(profile, arc, detail);
}

MeshData Lathe(std::span<const glm::vec2> profile, float round, float arc, Detail detail) {
    std::vector<glm::vec2> points = WithoutRepeats(profile);
    if (points.size() < 2) return {};
    std::vector<glm::vec2> solid = points;
    // Closes the profile along the axis, just to learn which way it runs. From (1, -1) up to (1,
    // 1) the area is 2; the same points from the top down give -2 and are reversed.
    solid.insert(solid.end(), {{0, points.back().y}, {0, points.front().y}});
    if (SignedArea(solid) < 0) std::ranges::reverse(points);

    // The two end points take the normal of their only edge and are never rounded.
    Profile shaded{{points[0], OutwardNormal(points[0], points[1])}};
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        AddProfileCorner(shaded, points[i - 1], points[i], points[i + 1], round, detail.CornerSteps(round));
    }
    shaded.push_back({points.back(), OutwardNormal(points[points.size() - 2], points.back())});
    return Revolve(shaded, arc, detail);
}

MeshData Extrusion(std::span<const glm::vec2> outline, float depth, float round, Detail detail) {
    std::vector<glm::vec2> points = WithoutRepeats(outline);
    if (points.size() > 1 && points.front() == points.back()) points.pop_back();
    if (points.size() < 3) return {};
    if (SignedArea(points) < 0) std::ranges::reverse(points);
    round = std::min(round, depth / 2);
    const int steps = detail.CornerSteps(round);

    // The rim's cross-section: distance out of the outline against depth.
    Profile rim;
    if (round > 0) {
        // Both arcs have their outer ends at distance 0, so the rim meets the caps, which keep the
        // outline's own size.
        AddArc(rim, {0, round - depth / 2}, round, -RightAngle, 0, steps);
        AddArc(rim, {0, depth / 2 - round}, round, 0, RightAngle, steps);
    } else {
        rim = {{{0, -depth / 2}, {1, 0}}, {{0, depth / 2}, {1, 0}}};
    }

    MeshData mesh;
    const auto addRim = [&](glm::vec2 point, glm::vec2 growth, glm::vec2 out) {
        for (const auto& [position, normal] : rim) {
            mesh.Vertices.push_back({{point + growth * position.x, position.y}, {out * normal.x, normal.y}});
        }
    };
    const size_t count = points.size();
    for (size_t i = 0; i <= count; ++i) {
        const glm::vec2 point = points[i % count];
        const glm::vec2 normal = OutwardNormal(points[(i + count - 1) % count], point);
        const float bend = Bend(normal, OutwardNormal(point, points[(i + 1) % count]));
        // Long enough to move both edges out by the same distance: a right angle gives 1 / cos 45°
        // = 1.41. The lower limit of 0.3 keeps very sharp corners from shooting out further than
        // 3.33.
        const glm::vec2 mitre = Turned(normal, bend / 2) / std::max(0.3f, std::cos(bend / 2));
        const bool isSmooth = std::abs(bend) < CreaseAngle;
        const int turns = isSmooth ? 0 : StepsFor(bend, steps);
        // The last pass only closes the loop.
        for (int turn = 0; turn <= (i < count ? turns : 0); ++turn) {
            const glm::vec2 out = Turned(normal, isSmooth ? bend / 2 : bend * turn / turns);
            // Round a convex corner the rim fans out. At a sharp concave one a fan would fold over
            // itself, so all columns share the mitre's place and only their normals turn.
            addRim(point, isSmooth || bend < 0 ? mitre : out, out);
        }
    }
    mesh.AddGrid(0, static_cast<uint32_t>(rim.size()));
    AddCap(mesh, points, -depth / 2, -1);
    AddCap(mesh, points, depth / 2, 1);
    // Comes last because it measures and maps all vertices, caps included.
    ProjectUv(mesh, 0, 1);
    return mesh;
}

}  // namespace knockabout::shapes
