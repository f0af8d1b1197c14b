/*
 * Renders small scenes to an offscreen display and checks them by the colours of single pixels. A
 * test shows a tree, calls Shoot to draw and read back one picture, then asks At for a point or
 * Across for a whole line, in canvas units from the middle of the screen. Both read the last
 * picture, so a change is seen only after another Shoot.
 */
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/draw/atlas.h"
#include "engine/ui/image.h"
#include "ui_fixture.h"

namespace knockabout {
namespace {

// A base class of its own, listed before UiFixture, so that the display is built before the world
// and outlives it.
struct WithDisplay {
    Display display{{.Size = {270, 480}, .IsOffscreen = true}};
};

/// Draws over black, and names each pixel by the channels that are lit: "r", "rg" for yellow, "" for black.
class UiDrawing : protected WithDisplay, public UiFixture {
protected:
    UiDrawing() {
        // Red with a green top left corner, which is as large as its border.
        world.AddFile("Tile.svg", R"(<svg width="300" height="300" data-border="100">
            <rect width="300" height="300" fill="#f00"/><rect width="100" height="100" fill="#0f0"/></svg>)");
    }

    void Shoot() {
        App().Draw(display);
        shot = display.ReadPixels();
    }

    // Takes y from the bottom, as screen points do, while the bitmap counts its rows from the top:
    // y 0 reads row 479 of 480.
    glm::u8vec4 PixelAt(glm::ivec2 pixel) const { return shot.At(pixel.x, shot.Size.y - 1 - pixel.y); }
    static std::string NameOf(glm::u8vec4 pixel) {
        return std::string(pixel.r > 200 ? "r" : "") + (pixel.g > 200 ? "g" : "") + (pixel.b > 200 ? "b" : "");
    }
    std::string At(float x, float y) const { return NameOf(PixelAt(ToScreen({x, y}))); }

    /// The colours along a level line, from the left, each run named once.
    std::string Across(float y) const {
        std::string runs, last;
        for (int x = 0; x < shot.Size.x; ++x) {
            const std::string name = NameOf(PixelAt({x, ToScreen({0, y}).y}));
            // Black neither starts a run nor ends one, so red, black, red is named as a single
            // run.
            if (!name.empty() && std::exchange(last, name) != name) runs += name + " ";
        }
        return runs;
    }

    Bitmap shot;
};

// Unsliced, the green corner stretches to a third of each side, 333 by 200 units, and covers
// (-250, 150); sliced, it keeps its border size and reaches only the first sample. With the aspect
// kept, the picture spans -300 to 300, so the first sample is black. A radial 0.7 sweeps 252
// degrees clockwise from the top and stops short of the top left samples.
TEST_F(UiDrawing, ImagesAreSlicedFittedAndFilled) {
    // The colours at the top left corner, then in the middle of each quarter, clockwise from the top left.
    const std::pair<std::string, std::array<std::string, 5>> cases[] = {
        {"sliced: false", {"g", "g", "r", "r", "r"}},
        {"sliced: true", {"g", "r", "r", "r", "r"}},
        {"keepAspect: true", {"", "g", "r", "r", "r"}},
        {"fill: Horizontal, fillAmount: 0.4", {"g", "r", "", "", "r"}},
        {"fill: Vertical, fillFrom: Top, fillAmount: 0.4, sliced: false", {"g", "g", "r", "", ""}},
        {"fill: Radial, fillAmount: 0.7", {"", "", "r", "r", "r"}},
        {"fill: Radial, fillAmount: 0.2, fillFrom: Left, clockwise: false", {"", "", "", "", "r"}},
        {"fill: Radial, fillAmount: 0", {}}};
    for (const auto& [fields, colors] : cases) {
        Show("{name: It, RectTransform: {size: [1000, 600]}, Image: {sprite: Tile, " + fields + "}}");
        Shoot();
        const std::array seen{At(-480, 280), At(-250, 150), At(250, 150), At(250, -150), At(-250, -150)};
        EXPECT_EQ(seen, colors) << fields;
        // Show does not remove the tree before it, which would otherwise still be drawn in the
        // next case.
        root->SetActive(false);
    }
}

// Window clips to 200 units either way, though the turned square reaches further on all four
// sides. Lifted has a canvas with a sorting order, so it shows outside the clip and above Later,
// which follows it in the tree.
TEST_F(UiDrawing, GroupsFadeClipsCutAndSortingLiftsOutOfBoth) {
    Show(R"({name: Window, RectTransform: {size: 400}, RectClip: {}, CanvasGroup: {}, children: [
                {name: Turned, rotation: [0, 0, 45], RectTransform: {size: 900}, Image: {color: [1, 0, 0]}},
                {name: Lifted, RectTransform: {size: 200, position: [0, 500]}, Canvas: {sortingOrder: 1},
                 Image: {color: [0, 1, 0]}}]},
            {name: Later, RectTransform: {size: [600, 100], position: [0, 500]}, Image: {color: [0, 0, 1]}})");
    Shoot();
    EXPECT_EQ(At(185, -185), "r");
    EXPECT_EQ(At(215, 0) + At(-215, 0) + At(0, 215) + At(0, -215), "");
    EXPECT_EQ(Across(500), "b g b ");

    Get<CanvasGroup>("Window").SetAlpha(0.25f);
    Shoot();
    EXPECT_NEAR(PixelAt(ToScreen({0, 0})).r, 64, 2);
}

TEST_F(UiDrawing, TextIsSharpCentredOutlinedAndShadowed) {
    Show(R"({name: It, RectTransform: {}, Text: {text: I, size: 900, color: [1, 0, 0], outline: 60,
             outlineColor: [0, 1, 0], shadow: [150, 0], shadowColor: [0, 0, 1]}})");
    Shoot();
    EXPECT_EQ(Across(0), "g r g b ");
    // Equal colours at equal distances above and below show that the letter is centred: red at
    // 300, outline at 365, nothing at 430.
    EXPECT_EQ(At(0, 300) + At(0, -300) + At(0, 365) + At(0, -365) + At(0, 430) + At(0, -430), "rrgg");
    int blurred = 0;
    // A sharp stem leaves at most one partly covered pixel on either edge.
    for (int x = 0; x < shot.Size.x; ++x) blurred += PixelAt({x, 240}).r > 20 && PixelAt({x, 240}).r < 235;
    EXPECT_LE(blurred, 2);
}

// Each thing is smaller than the one before it in the tree, so the line shows nested bands. The
// depths of Near and Far contradict this order, so the bands come out right only if the tree
// decides and not the distance.
TEST_F(UiDrawing, ModelsAndParticlesKeepTheirPlaceInTheTreeAndHideWithIt) {
    Show(R"({name: Popup, RectTransform: {}, Canvas: {}, children: [
        {name: Card, RectTransform: {size: 1000}, Image: {color: [0, 0, 1]}},
        {name: Near, position: [0, 0, -900], MeshRenderer: {mesh: {quad: 800}, material: {lit: false, color: [1, 0, 0]}}},
        {name: Badge, RectTransform: {size: 600}, Image: {}},
        {name: Far, position: [0, 0, 900], MeshRenderer: {mesh: {quad: 400}, material: {lit: false, color: [0, 1, 0]}}},
        {name: Spark, scale: 200, ParticleSystem: {burst: 1, speed: 0, radius: 0, size: 1, color: [1, 0, 1]}}]})");
    Shoot();
    EXPECT_EQ(Across(0), "b r rgb g rb g rgb r b ");

    Get<Canvas>("Popup").SetEnabled(false);
    Shoot();
    EXPECT_EQ(Across(0), "");
}

// Here depth decides instead: Post is listed before Bar but stands nearer to the camera and covers
// its middle. At a scale of 0.01, Bar is 3 units wide, against 1 for Post and 5 for Wall.
TEST_F(UiDrawing, AWorldCanvasStandsAmongTheThingsOfTheWorld) {
    world.Spawn(R"(children: [{name: Eye, position: [0, 0, -10], Camera: {backgroundColor: black}},
        {name: Post, position: [0, 0, -1], MeshRenderer: {mesh: {quad: 1}, material: {lit: false, color: [1, 0, 0]}}},
        {name: Bar, scale: 0.01, RectTransform: {size: [300, 50]}, Canvas: {mode: World}, Image: {color: [0, 1, 0]}},
        {name: Wall, position: [0, 0, 1], MeshRenderer: {mesh: {quad: 5}, material: {lit: false, color: [0, 0, 1]}}}])");
    Shoot();
    EXPECT_EQ(Across(0), "b g r g b ");
}

TEST_F(UiDrawing, SpritesStayRightWhenTheyOverflowTheAtlas) {
    Show("{name: It, RectTransform: {size: 1000}, scale: 8, Image: {sliced: false}}");
    for (int i = 0; i < 28; ++i) {
        const std::string name = fmt::format("Big{}", i);
        world.AddFile(name + ".svg",
                      fmt::format(R"(<svg width="9" height="9"><rect width="9" height="9" fill="{}"/></svg>)",
                                  i % 2 ? "#f00" : "#00f"));
        Get<Image>("It").SetSprite(App().Assets().Load<Sprite>(name));
        Shoot();
        // Successive sprites differ in colour, so a picture left over from the one before would be
        // noticed.
        EXPECT_EQ(At(0, 0), i % 2 ? "r" : "b");
    }
}

TEST_F(UiDrawing, TheAtlasFillsAReservedPageFirst) {
    display.MakeCurrent();
    Atlas atlas;
    atlas.Reserve();
    atlas.Reserve();
    const AtlasRegion region = atlas.Add({{4, 4}, std::vector(16, glm::u8vec4(255))});
    EXPECT_EQ(atlas.PageCount(), 1);
    EXPECT_EQ(region.Page, 0);
}

}  // namespace
}  // namespace knockabout
