/*
 * Builds models from short text descriptions and checks the resulting triangles by volume, bounds
 * and vertex color. VolumeOf turns a mesh slot into one number, which the first test compares with
 * the volume known from geometry at both levels of detail. The last test feeds in broken models,
 * templates and pictures and looks for a telling part of the refusal.
 */
#include "engine/render/mesh.h"

#include <numbers>

#include <gmock/gmock.h>

#include "support/test_world.h"

namespace knockabout {
namespace {

using testing::HasSubstr;

constexpr float Pi = std::numbers::pi_v<float>;

/// Comes out wrong for a solid with a hole in its skin or a triangle inside out.
float VolumeOf(const Mesh& mesh, Mesh::Detail detail) {
    const MeshData& data = mesh.Slots(detail).at(0);
    // The shift moves the solid away from the origin. A closed surface keeps its volume wherever
    // it stands, but a missing face would otherwise go unnoticed if its plane ran through the
    // origin, where it adds nothing.
    const auto corner = [&](size_t index) { return data.Vertices[data.Indices[index]].Position + Vector3(3, 5, 7); };
    float volume = 0;
    for (size_t i = 0; i < data.Indices.size(); i += 3) {
        // Signed volume of the tetrahedron between the origin and a triangle; the parts outside
        // the solid cancel only if the winding is consistent.
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    }
    return volume;
}

TEST(Mesh, EveryShapeIsAClosedSolidOfItsSize) {
    // The rounded box is a core of 1, six slabs of 0.5, twelve quarter cylinders and eight corners
    // making one sphere of radius 0.5. The four-sided cylinder is a square of area 2 inside the
    // unit circle. The mirrored box makes four copies of volume 2, and its negative scale must not
    // leave triangles inside out.
    const std::pair<const char*, float> shapes[] = {
        {"box: [1, 2, 3]", 6},
        {"{box: 2, round: 0.5}", 1 + 3 + 3 * Pi / 4 + Pi / 6},
        {"sphere: 1", Pi * 4 / 3},
        {"capsule: [1, 4]", Pi * 4 / 3 + Pi * 2},
        {"{cylinder: [1, 2], round: 0.05}", Pi * 2},
        {"cone: [1, 3]", Pi},
        {"torus: [2, 1]", 4 * Pi * Pi},
        {"lathe: [[0, 2], [1, 2], [1, 1], [2, 1], [2, 0], [0, 0]]", Pi * 5},
        {"{extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 2], [3, 2], [3, 0]], depth: 2}", 10},
        {"{extrude: [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], depth: 1, round: 0.01}", 3.08f},
        {"{cylinder: [1, 1], sides: 4, flat: true}", 2},
        {"{box: 1, position: [2, 0, 2], mirror: [X, Z], scale: [1, -2, 1]}", 8},
    };
    TestWorld world;
    for (const auto& [text, volume] : shapes) {
        const Mesh& mesh = world.Make<Mesh>(text, ".mesh");
        EXPECT_NEAR(VolumeOf(mesh, Mesh::Detail::Fine), volume, volume * 0.03f) << text;
        EXPECT_NEAR(VolumeOf(mesh, Mesh::Detail::Coarse), volume, volume * 0.08f) << text;
    }
}

TEST(Mesh, GroupsPlaceRepeatAndPaintTheirPieces) {
    TestWorld world;
    world.AddFile("Bolt.mesh", "box: 1");
    // The second Bolt is turned from (0, 0, 2) to (2, 0, 0) and raised by 1. With the group's
    // offset it is centered on (2, 11, 0), which gives the upper bounds in x and y.
    const Mesh& mesh = world.Make<Mesh>(R"(
color: "#ff0000"
position: [0, 10, 0]
pieces:
  - {mesh: Bolt, position: [0, 0, 2], repeat: {count: 2, turn: [0, 90, 0], step: [0, 1, 0]}}
  - {box: 1, color: "#0000ff", slot: 1}
)",
                                        ".mesh");

    EXPECT_LT(glm::distance(mesh.GetBounds().Min(), Vector3(-0.5f, 9.5f, -0.5f)), 1e-4f);
    EXPECT_LT(glm::distance(mesh.GetBounds().Max(), Vector3(2.5f, 11.5f, 2.5f)), 1e-4f);
    ASSERT_EQ(mesh.Slots().size(), 2u);
    EXPECT_EQ(mesh.Slots()[0].Vertices.back().Tint, glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(mesh.Slots()[1].Vertices.back().Tint, glm::u8vec4(0, 0, 255, 255));
}

TEST(Mesh, MistakesInModelsAndPicturesAreRefusedAtLoad) {
    TestWorld world;
    world.AddFile("Loop.mesh", "pieces: [{mesh: Loop}]");
    // Loop is refused only once something asks for it. Where a message starts with a line number,
    // the text has leading line breaks to prove that lines are counted.
    const std::array<const char*, 3> mistakes[] = {
        {"pieces:\n  - {box: 1, sphere: 1}", ".mesh", "one shape"},
        {"pieces:\n  - {color: red}", ".mesh", "needs a shape"},
        {"cylinder: [1, 0]", ".mesh", "cylinder: every measure must be above 0"},
        {"{repeat: {count: 500}, pieces: [{box: 1, repeat: {count: 500}}]}", ".mesh", "more than"},
        {"mesh: Loop", ".mesh", "contains itself"},
        {"\nMeshRenderer: {mesh: Nowhere}", ".template", ":2: MeshRenderer.mesh"},
        {"no picture", ".svg", "not an SVG"},
        {R"(<svg viewBox="0 0 40 40" data-border="30"/>)", ".svg", "does not fit"},
        {"<svg viewBox='0 0 9 9'>\n<path id='a' d='M0 0 Q1,2 3'/></svg>", ".svg", ":2: path: Q takes 4 numbers, not 3"},
        {"<svg viewBox='0 0 9 9'><path d='M0 0 L1-.5 x9 Z'/></svg>", ".svg", "cannot be read from \"x9\""},
        {"<svg viewBox='0 0 9 9'><!-- <b> --><text>Hi</text></svg>", ".svg", "text: the game cannot draw"},
        {"<svg viewBox='0 0 9 9'>\n\n<g></svg>", ".svg", ":3: g: is not closed"},
    };
    for (const auto& [text, extension, message] : mistakes)
        EXPECT_THAT(world.Refusal(text, extension), HasSubstr(message));
}

}  // namespace
}  // namespace knockabout
