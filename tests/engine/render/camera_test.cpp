/*
 * Checks that a camera's conversions between world and screen agree with its view-projection
 * matrix, and that what it framed stays visible when the screen changes shape. Both tests depend
 * on the screen size held by App(), which the second one changes as it goes.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace knockabout {
namespace {

TEST(Camera, ScreenPointsRaysAndTheDrawnPictureAgree) {
    TestWorld world;
    const Vector3 point(6, 3, 2);
    for (const char* settings : {"{fieldOfView: 50}", "{orthographic: true}"}) {
        auto& camera =
            world.Spawn<Camera>(fmt::format("{{position: [1, 2, 3], rotation: [0, 90, 0], Camera: {}}}", settings));

        // From x = 1 the camera looks along +X at a point with x = 6, so the depth returned in
        // screen.z is 5.
        const Vector3 screen = camera.WorldToScreenPoint(point);
        EXPECT_GT(screen.x, 270) << "looking along +X, a smaller z is to the right";
        EXPECT_GT(screen.y, 480);
        EXPECT_NEAR(screen.z, 5, 1e-4);
        EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(screen), point), 1e-3f);

        const Ray ray = camera.ScreenPointToRay(screen);
        EXPECT_LT(glm::length(glm::cross(point - ray.Origin, ray.Direction)), 1e-3f);
        const Vector4 clip = camera.GetView().ViewProjection * Vector4(point, 1);
        EXPECT_LT(glm::distance((Vector2(clip) / clip.w + 1.0f) / 2.0f * App().ScreenSize(), Vector2(screen)), 0.01f);
    }
}

TEST(Camera, WhatWasFramedStaysInViewOnAnyScreen) {
    TestWorld world;
    auto& camera = world.Spawn<Camera>("Camera: {}");
    const Vector3 corner = camera.ScreenToWorldPoint({540, 960, 10});
    for (glm::ivec2 size : {glm::ivec2(1080, 2340), {1920, 1080}, {1, 900}}) {
        App().SetScreenSize(size);
        const Vector2 share = Vector2(camera.WorldToScreenPoint(corner)) / Vector2(size);
        // At 1080x2340 the screen is narrower in shape than 540x960, so width is the limit: x
        // reaches 1 while y stops near 0.82.
        EXPECT_NEAR(std::max(share.x, share.y), 1, 1e-4) << size.x;
    }
}

}  // namespace
}  // namespace knockabout
