/*
 * Draws small scenes to an offscreen display and compares the pixels read back with colors worked
 * out by hand or with an earlier shot. The Picture fixture carries the shared state: tests spawn
 * objects, Shoot steps the world and stores a picture in shot, and At looks up the pixel that
 * shows a world point. Tests of warming up and of interrupted frames compare whole bitmaps
 * instead, which works because nothing in their scenes moves between shots.
 */
#include "engine/render/renderer.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include <gmock/gmock.h>

#include "engine/drawing_warm_up.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/gl/side_context.h"
#include "engine/render/mesh_renderer.h"
#include "support/test_world.h"

namespace knockabout {
namespace {

MATCHER_P3(IsColor, r, g, b, "") {
    *result_listener << arg.r << " " << arg.g << " " << arg.b;
    // The channels are signed integers here, so a pixel darker than expected gives a negative
    // difference instead of wrapping round.
    return glm::all(glm::lessThanEqual(glm::abs(arg - glm::ivec3(r, g, b)), glm::ivec3(8)));
}

/// A camera ten metres before the origin, looking at it against black.
class Picture : public testing::Test {
protected:
    // The step comes first so that newly spawned objects have started and particles have been
    // emitted. It also advances time by a frame, which tests with ages or durations must count in.
    void Shoot() {
        world.Step();
        App().Draw(*display);
        shot = display->ReadPixels();
    }

    glm::ivec3 At(Vector3 point) const {
        // Screen points count y from the bottom and bitmap rows from the top, hence the flip.
        // There is no range check, so the point must be in view.
        const glm::ivec2 pixel = Vector2(camera.WorldToScreenPoint(point));
        return shot.At(pixel.x, shot.Size.y - 1 - pixel.y);
    }

    SceneObject& Card(Vector3 position, std::string_view material, std::string_view more = "") {
        // Unlit, so the pixel shows the plain material color and can be predicted without a light.
        SceneObject& card = world.Spawn(
            fmt::format("MeshRenderer: {{mesh: {{quad: 2}}, material: {{lit: false, {}}}, {}}}", material, more));
        card.SetPosition(position);
        return card;
    }

    // Declared before world, so it is constructed first and destroyed last. Being optional lets a
    // test swap it for a new one while the world lives on.
    std::optional<Display> display{DisplayOptions{.Size = {180, 320}, .IsOffscreen = true}};
    TestWorld world;
    Camera& camera = world.Spawn<Camera>("{position: [0, 0, -10], Camera: {backgroundColor: black}}");
    Bitmap shot;
};

TEST_F(Picture, TheSunCastsAShadowWhereItShouldAndLeavesTheRestClean) {
    world.Spawn("{rotation: [45, 0, 0], Sun: {}}");
    world.Spawn("MeshRenderer: {mesh: {box: [9, 9, 0.1]}, material: {gloss: 0}}");
    // The sun shines down and forward at 45 degrees, so a ball 2 up and 2 in front of the wall
    // throws its shadow on the origin. The point at y = -2 stays lit.
    SceneObject& ball = world.Spawn("{position: [0, 2, -2], MeshRenderer: {mesh: {sphere: 0.6}}}");
    for (int quality : {0, 2}) {
        App().Rendering().SetQualityLevel(quality);
        Shoot();
        EXPECT_LT(At({0, 0, 0}).r, At({0, -2, 0}).r - 50);
        EXPECT_GT(At({0, 0, 0}).r, 120) << "ambient light";
    }
    ball.SetActive(false);
    Shoot();
    // With the ball gone both points must match, or the wall would be shadowing itself.
    EXPECT_NEAR(At({0, 0, 0}).r, At({0, -2, 0}).r, 3);
}

TEST_F(Picture, EdgesAreSmoothedAndWarmingUpLeavesNoMark) {
    SceneObject& card = Card({0, 0, 0}, "color: white");
    // The tilt makes the edges cut across pixels. The scene is only black and white, so values in
    // between can come from smoothing alone.
    card.SetLocalEulerAngles({0, 0, 10});
    Shoot();
    EXPECT_GT(std::ranges::count_if(shot.Pixels, [](glm::u8vec4 pixel) { return pixel.r > 0 && pixel.r < 255; }), 100);

    const Bitmap before = shot;
    App().Rendering().RequestWarmUp();
    Shoot();
    EXPECT_TRUE(shot.Pixels == before.Pixels);
}

TEST_F(Picture, DrawingWarmedUpOnTheSideLeavesThePictureAsItWas) {
    if (!gl::SideDevice()) GTEST_SKIP() << "Drawing is not done in software here, so nothing is warmed up on the side";
    world.AddFile("Corner.svg", R"(<svg width="32" height="32"><rect width="16" height="16" fill="#f00"/></svg>)");
    world.Spawn("{rotation: [45, 0, 0], Sun: {}}");
    world.Spawn("{position: [1, 0, -1], MeshRenderer: {mesh: {sphere: 0.6}}}");
    Card({0, 1, 0}, "color: white");
    world.Spawn("{position: [0, -1, -1], SpriteRenderer: {sprite: Corner, width: 2}}");
    Shoot();
    const Bitmap before = shot;
    App().WarmUpDrawing();
    DrawingWarmUp& warmUp = *App().GetDrawingWarmUp();
    // Waiting here lets the side work end before a frame is drawn; otherwise that frame could
    // overtake it and the compiled count would vary.
    warmUp.WaitUntilEnded();
    ASSERT_EQ(warmUp.CompiledCount(), 3) << "every kind is compiled on the side when the first frame is not waiting";
    // The second frame shows that nothing left by the warm-up turns up later either.
    for (int frame = 0; frame < 2; ++frame) {
        Shoot();
        EXPECT_TRUE(shot.Pixels == before.Pixels) << frame;
    }
    EXPECT_TRUE(warmUp.IsFinished());
}

TEST_F(Picture, AFirstFrameWithNoCameraFinishesTheDrawingWarmUp) {
    // Without a camera nothing is drawn, yet the warm-up must not wait for a later frame that has
    // something to show.
    camera.SetEnabled(false);
    App().WarmUpDrawing();
    Shoot();
    EXPECT_TRUE(App().GetDrawingWarmUp()->IsFinished());
}

/// The process's, the driver's included.
std::ptrdiff_t ThreadCount() {
    // Linux lists one directory entry per thread here; the default-constructed iterator marks the
    // end.
    return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
}

TEST_F(Picture, DrawingWarmedUpOnTheSideEndsWithItsDeviceAndMakesNoObjectThere) {
    // Drawing once first brings up threads that the main display's driver may start, so they
    // belong to the count taken next.
    Shoot();
    const std::ptrdiff_t before = ThreadCount();
    const DrawingWarmUp warmUp(App().Rendering().Quality());
    ObjectId freed;
    {
        // Made after the warm-up has started: if the side work created an Object later, it would
        // take this freed slot and next would get another id.
        const Object gone;
        freed = gone.Id();
    }
    // Left alone, the warm-up ends once it has drawn everything, the device's threads with it.
    std::ptrdiff_t most = before;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Waits for the count to rise and then fall back. The deadline keeps a warm-up that never
    // starts or never ends from hanging the test.
    while ((most == before || ThreadCount() != before) && std::chrono::steady_clock::now() < end) {
        most = std::max(most, ThreadCount());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_GT(most, before + 1) << "nothing was drawn on the side";
    EXPECT_EQ(ThreadCount(), before);
    // The slot freed last is the one taken next, a generation on, as nothing was made or destroyed in between.
    const Object next;
    EXPECT_EQ(next.Id(), (ObjectId{freed.Slot, freed.Generation + 1}));
}

TEST_F(Picture, ABlankShownAmidTheFirstFrameLeavesNoMark) {
    world.Spawn("{rotation: [45, 0, 0], Sun: {}}");
    world.Spawn("{position: [1, 0, -1], MeshRenderer: {mesh: {sphere: 0.6}}}");
    Card({0, -1, 0}, "color: white");
    // Wanted at once, the context shows no blank of its own.
    display.reset();
    display.emplace(DisplayOptions{.Size = {180, 320}, .IsOffscreen = true});
    // Rendering().Draw is called directly below to get at its callback, so the context, the step
    // and the screen size are set up by hand here.
    display->MakeCurrent();
    world.Step();
    App().SetScreenSize(display->Size());
    App().Rendering().Draw([&] { display->ShowBlank(); });
    const Bitmap amid = display->ReadPixels();
    Shoot();
    EXPECT_TRUE(shot.Pixels == amid.Pixels);
    EXPECT_THAT(At({0, -1, 0}), IsColor(255, 255, 255));
}

TEST_F(Picture, FogThickensByItsModeAndSparesTheSky) {
    Card({0, 0, 0}, "color: black");
    Environment& environment = App().Rendering().GetEnvironment();
    environment.Skybox = &world.Make<Sky>("{top: '#0000ff', horizon: white, bottom: '#00ff00', spread: 20}", ".sky");
    const std::pair<FogMode, int> modes[] = {
        {FogMode::Linear, 64}, {FogMode::Exponential, 100}, {FogMode::ExponentialSquared, 56}};
    for (const auto& [mode, red] : modes) {
        // The card is 10 from the camera. Linear fog gives (10 - 5) / (25 - 5) = 0.25, or 64 of
        // 255. Exponential gives 1 - exp(-0.5), or 100, and squared 1 - exp(-0.25), or 56.
        environment.Fog = {.IsFog = true, .Color = {1, 0, 0}, .Mode = mode, .Density = 0.05f, .Start = 5, .End = 25};
        Shoot();
        EXPECT_THAT(At({0, 0, 0}), IsColor(red, 0, 0));
    }
    // Fog is still on from the last mode, so any red in these two pixels would mean that it
    // reached the sky.
    EXPECT_THAT(At({0, 5, 0}), IsColor(0, 0, 255));
    EXPECT_THAT(At({0, -5, 0}), IsColor(0, 255, 0));
}

TEST_F(Picture, SeeThroughThingsBlendFromFarToNearUnlessOrdered) {
    SceneObject& near = Card({0, 0, -1}, "color: [1, 0, 0, 0.5]");
    Card({0, 0, 0}, "color: [0, 1, 0, 0.5]");
    Card({0, 0, 1}, "color: [0, 0, 1]");
    Shoot();
    // Green over blue gives (0, 128, 128), and red over that gives (128, 64, 64).
    EXPECT_THAT(At({0, 0, 0}), IsColor(128, 64, 64));

    // Red is now drawn before green although it is nearer. Green still shows over it, so a
    // see-through surface must not write depth that hides later ones.
    near.GetComponent<MeshRenderer>()->SetSortingOrder(-1);
    Shoot();
    EXPECT_THAT(At({0, 0, 0}), IsColor(64, 128, 64));
}

TEST_F(Picture, ALaterCameraDrawsItsOwnLayersOverTheFirst) {
    camera.SetCullingMask(App().Layers().MaskOf("Default"));
    // This camera clears depth but keeps the colors, so its green card covers the red one despite
    // lying farther off. The white card's layer is in neither mask and stays unseen.
    world.Spawn("{position: [0, 0, -100], Camera: {orthographic: true, depth: 1, clear: Depth, cullingMask: UI}}");
    Card({0, 0, -5}, "color: [1, 0, 0]");
    Card({0, 0, 50}, "color: [0, 1, 0]").SetLayer(App().Layers().IndexOf("UI"));
    Card({0, 4, 0}, "color: white").SetLayer(App().Layers().IndexOf("Ground"));
    Shoot();
    EXPECT_THAT(At({0, 0, 0}), IsColor(0, 255, 0));
    EXPECT_THAT(At({0.9f, 0, -5}), IsColor(255, 0, 0));
    EXPECT_THAT(At({0, 4, 0}), IsColor(0, 0, 0));
}

TEST_F(Picture, PicturesStandTheRightWayUpAndSurviveANewDisplay) {
    world.AddFile("Corner.svg", R"(<svg width="32" height="32"><rect width="16" height="16" fill="#f00"/></svg>)");
    Card({0, 3, 0}, "texture: Corner, blend: Transparent");
    world.Spawn("SpriteRenderer: {sprite: Corner, width: 2}");
    world.Spawn("{position: [0, -3, 0], ParticleSystem: {burst: 1, speed: 0, size: 2, sprite: Corner}}");
    // The first display makes the textures, and the second has to show them again after the first
    // is gone. The red square fills only the top left quarter, so a flip in either direction would
    // move it.
    for (glm::ivec2 size : {glm::ivec2(1, 1), {200, 200}}) {
        display.emplace(DisplayOptions{.Size = size, .IsOffscreen = true});
        Shoot();
    }
    for (float y : {3.0f, 0.0f, -3.0f}) {
        EXPECT_THAT(At({-0.5f, y + 0.5f, 0}), IsColor(255, 0, 0)) << y;
        EXPECT_THAT(At({0.5f, y + 0.5f, 0}), IsColor(0, 0, 0)) << y;
        EXPECT_THAT(At({-0.5f, y - 0.5f, 0}), IsColor(0, 0, 0)) << y;
    }
}

TEST_F(Picture, AFarTextureShowsTheMeanOfItsTexelsInsteadOfSomeOfThem) {
    std::string stripes = R"(<svg width="64" height="64">)";
    for (int x = 0; x < 64; x += 2) stripes += fmt::format(R"(<rect x="{}" width="1" height="64" fill="#f00"/>)", x);
    world.AddFile("Stripes.svg", stripes + "</svg>");
    Card({0, 0, 0}, "texture: Stripes", "color: white").SetLocalScale(Vector3(0.25f));
    Shoot();
    // Red and empty columns alternate, so their mean is half red. Picking single texels would give
    // 0 or 255.
    EXPECT_THAT(At({0, 0, 0}), IsColor(128, 0, 0));
}

TEST_F(Picture, ParticlesChangeColorAndSizeOverTheirLives) {
    world.Spawn(R"(ParticleSystem: {burst: 1, speed: 0, size: 4, colorOverLife: [[1, 0, 0], [0, 0, 1]],
                                    sizeOverLife: [[0, 1], [1, 0]]})");
    Shoot();
    EXPECT_THAT(At({1.5f, 0, 0}), IsColor(255, 0, 0));
    // With the step inside the next Shoot the particle is 30 frames old and half way through its
    // life. Its size has dropped from 4 to 2, so it no longer reaches x = 1.5.
    world.Step(29);
    Shoot();
    EXPECT_THAT(At({0, 0, 0}), IsColor(128, 0, 128));
    EXPECT_THAT(At({1.5f, 0, 0}), IsColor(0, 0, 0));
}

TEST_F(Picture, ASkinnedMeshFollowsItsBones) {
    SceneObject& arm = world.Spawn(R"(
SkinnedMeshRenderer:
  mesh: {bones: [[0, 0, 0], [0, 2, 0]], box: [1, 2, 1], position: [0, 1, 0], topBone: 1, glow: 1}
  material: {gloss: 0}
  bones: [Shoulder, Hand]
children: [{name: Shoulder}, {name: Hand, position: [0, 2, 0]}]
)");
    // The top of the box hangs on Hand and the bottom on Shoulder, so the box leans: at height 1.8
    // its middle has moved to x = 1.8 and x = 0 is empty.
    arm.Find("Hand")->SetLocalPosition({2, 2, 0});
    Shoot();
    EXPECT_THAT(At({0, 0.1f, 0}), IsColor(255, 255, 255));
    EXPECT_THAT(At({1.8f, 1.8f, 0}), IsColor(255, 255, 255));
    EXPECT_THAT(At({0, 1.8f, 0}), IsColor(0, 0, 0));
}

TEST_F(Picture, ClonedMaterialsAreARenderersOwn) {
    SceneObject& original = Card({0, 2, 0}, "color: [1, 0, 0]");
    auto& twin = Instantiate(*original.GetComponent<MeshRenderer>(), Vector3(0, -2, 0), NoRotation);
    // Without this the two renderers would share a material, and the new color would show on the
    // original as well.
    twin.CloneMaterials();
    twin.GetMaterial()->SetColor({0, 0, 1});
    // A negative scale reverses the winding of the triangles, which would make the card vanish if
    // culling did not take it into account.
    twin.Owner().SetLocalScale({-1, 1, 1});
    Shoot();
    EXPECT_THAT(At({0, 2, 0}), IsColor(255, 0, 0));
    EXPECT_THAT(At({0, -2, 0}), IsColor(0, 0, 255)) << "mirrored, it still shows its front";
}

TEST_F(Picture, MarkLinesShowOverTheWorldForTheirTimeAndThenLeaveNoTrace) {
    Card({0, 0, 0}, "color: white");
    Shoot();
    const Bitmap plain = shot;
    DebugLines& lines = App().Rendering().Lines();
    lines.Add({-3, 0.5f, -1}, {3, 0.5f, -1}, {1, 0, 0});
    lines.Add({-3, -0.5f, 1}, {3, -0.5f, 1}, {0, 0, 1}, 0.5f);  // Behind the card.

    // Draws without a step, as a step would already end the line that was added without a
    // duration.
    App().Draw(*display);
    shot = display->ReadPixels();
    EXPECT_THAT(At({0, 0.5f, -1}), IsColor(255, 0, 0));
    EXPECT_THAT(At({0, -0.5f, 1}), IsColor(0, 0, 255));
    EXPECT_THAT(At({0, 0, 0}), IsColor(255, 255, 255));

    Shoot();
    EXPECT_THAT(At({0, 0.5f, -1}), IsColor(255, 255, 255)) << "it was for one frame";
    EXPECT_THAT(At({0, -0.5f, 1}), IsColor(0, 0, 255));
    world.Run(0.5f);
    Shoot();
    EXPECT_TRUE(lines.Shown().empty());
    EXPECT_TRUE(shot.Pixels == plain.Pixels);
}

}  // namespace
}  // namespace knockabout
