/*
 * Checks the camera arithmetic of CameraView, first against numbers worked out by hand, then as
 * round trips between world, screen and ray, and last against pixels that were really drawn. The
 * arithmetic tests build their camera with Perspective and compare through ExpectNear, so they
 * need no window. The drawn test takes its renderer, target and quad from RenderTest, and so ties
 * the projection to what the rasteriser does. Screen points count from the bottom-left of the
 * target, and their z is the distance along the view direction.
 */
#include "RenderFixture.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace korvane::test {
namespace {

CameraView Perspective(glm::ivec2 a_size) {
    CameraView camera;
    camera.fieldOfView = 90.0f;
    camera.nearClip = 0.1f;
    camera.targetSize = a_size;
    return camera;
}

void ExpectNear(glm::vec3 a_actual, glm::vec3 a_expected, float a_tolerance = 1e-3f) {
    EXPECT_NEAR(a_actual.x, a_expected.x, a_tolerance);
    EXPECT_NEAR(a_actual.y, a_expected.y, a_tolerance);
    EXPECT_NEAR(a_actual.z, a_expected.z, a_tolerance);
}

TEST(Projection, PlacesWorldPointsWhereTheViewGeometrySays) {
    // 90 degrees high on a 2:1 target: at distance 1 the view spans y -1..1 and x -2..2.
    const CameraView perspective = Perspective({100, 50});
    // Half the width seen at distance 1 is 2 and half the height is 1, so x = 1 lies at 0.5 + 1/4
    // = 0.75 of 100 pixels and y = 0.5 at 0.75 of 50.
    ExpectNear(perspective.WorldToScreenPoint({1.0f, 0.5f, 1.0f}), {75.0f, 37.5f, 1.0f});
    ExpectNear(perspective.WorldToViewportPoint({-4.0f, -2.0f, 2.0f}), {0.0f, 0.0f, 2.0f});

    CameraView orthographic = perspective;
    orthographic.orthographic = true;
    orthographic.orthographicSize = 1.0f;
    orthographic.position = {0.0f, 0.0f, -10.0f};
    // Distance no longer scales x and y, so they match the perspective result at distance 1; z is
    // 3 - (-10) = 13.
    ExpectNear(orthographic.WorldToScreenPoint({1.0f, 0.5f, 3.0f}), {75.0f, 37.5f, 13.0f});

    // Turned a quarter about y, the camera looks along +x: +z is on its left.
    CameraView turned = Perspective({100, 100});
    turned.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    ExpectNear(turned.WorldToViewportPoint({10.0f, 0.0f, 0.0f}), {0.5f, 0.5f, 10.0f});
    EXPECT_LT(turned.WorldToViewportPoint({10.0f, 0.0f, 5.0f}).x, 0.5f);

    // A viewport on the right half measures screen points from the target's corner.
    CameraView half = Perspective({100, 50});
    half.viewport = {0.5f, 0.0f, 0.5f, 1.0f};
    // The viewport covers pixels 50 to 100, so the middle of the view is at 75.
    ExpectNear(half.WorldToScreenPoint({0.0f, 0.0f, 1.0f}), {75.0f, 25.0f, 1.0f});
}

TEST(Projection, ScreenToWorldUndoesWorldToScreen) {
    CameraView camera = Perspective({320, 200});
    camera.position = {3.0f, -2.0f, 1.0f};
    camera.rotation = glm::quat(glm::radians(glm::vec3(20.0f, 35.0f, 10.0f)));
    camera.viewport = {0.1f, 0.2f, 0.7f, 0.6f};
    // These points lie ahead of the turned camera; at depth 0 a perspective view has no screen
    // position to undo.
    const glm::vec3 points[] = {{3.0f, -2.0f, 9.0f}, {0.5f, 4.0f, 20.0f}, {7.0f, -1.0f, 6.0f}};
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        for (const glm::vec3& point : points) {
            const glm::vec3 screen = camera.WorldToScreenPoint(point);
            ExpectNear(camera.ScreenToWorldPoint(screen), point, 1e-3f);
        }
    }
}

TEST(Projection, EmptyTargetOrViewportGivesNumbersNotNaN) {
    // With a zero side, the aspect ratio or the division by the target's size has no value; only
    // finiteness is checked, not which numbers come out.
    for (const glm::ivec2 size : {glm::ivec2(0, 0), glm::ivec2(100, 0), glm::ivec2(0, 100)}) {
        CameraView camera = Perspective(size);
        for (const bool orthographic : {false, true}) {
            camera.orthographic = orthographic;
            const glm::vec3 screen = camera.WorldToScreenPoint({1.0f, 2.0f, 3.0f});
            const glm::vec3 world = camera.ScreenToWorldPoint({10.0f, 10.0f, 5.0f});
            const Ray ray = camera.ScreenPointToRay({10.0f, 10.0f});
            for (const float value : {screen.x, screen.y, screen.z, world.x, world.y, world.z, ray.direction.x,
                                      ray.direction.y, ray.direction.z})
                EXPECT_TRUE(std::isfinite(value)) << size.x << "x" << size.y;
            EXPECT_TRUE(std::isfinite(camera.GetProjectionMatrix()[0][0]));
        }
    }
    CameraView eye = Perspective({100, 100});
    EXPECT_TRUE(std::isfinite(eye.WorldToScreenPoint(eye.position).x)) << "a point at the eye itself";
}

TEST(Projection, RayThroughAScreenPointPassesTheWorldPointShownThere) {
    CameraView camera = Perspective({200, 100});
    camera.rotation = glm::angleAxis(glm::radians(30.0f), glm::vec3(1, 0, 0));
    const glm::vec3 target{1.0f, -2.0f, 6.0f};
    const glm::vec3 screen = camera.WorldToScreenPoint(target);
    const Ray ray = camera.ScreenPointToRay({screen.x, screen.y});
    const glm::vec3 toTarget = target - ray.origin;
    // This is the point of the ray nearest the target, and it equals the target only if the ray
    // passes through it. The formula relies on a direction of unit length.
    const glm::vec3 closest = ray.origin + ray.direction * glm::dot(toTarget, ray.direction);
    ExpectNear(closest, target, 1e-3f);
}

using ProjectionOnScreen = RenderTest;

TEST_F(ProjectionOnScreen, DrawnPointLandsOnThePixelWorldToScreenNames) {
    m_camera = Perspective({kSize, kSize});
    m_camera.rotation = glm::quat(glm::radians(glm::vec3(10.0f, -15.0f, 0.0f)));
    const auto red = Colored("Unlit", {1, 0, 0, 1});
    for (const glm::vec3 point : {glm::vec3(-1.0f, 0.5f, 6.0f), glm::vec3(0.2f, -0.3f, 3.0f)}) {
        DrawItem item = Quad(*red, point, 0.6f);
        // Multiplied on the right, the rotation acts before the scale and the move, so the quad
        // turns about its own centre.
        item.model = item.model * glm::mat4_cast(m_camera.rotation);  // face the camera
        const Image image = Draw({&item, 1});
        glm::vec2 sum{0.0f};
        int count = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                if (image.GetPixel(x, y).r > 128) {
                    // Takes the pixel's centre and flips the row, as images count from the top:
                    // row 0 becomes 63.5.
                    sum += glm::vec2(x + 0.5f, kSize - y - 0.5f);
                    ++count;
                }
        // Also guards the divisions below, because a failed ASSERT leaves the test.
        ASSERT_GT(count, 0);
        const glm::vec3 expected = m_camera.WorldToScreenPoint(point);
        EXPECT_NEAR(sum.x / count, expected.x, 1.0f);
        EXPECT_NEAR(sum.y / count, expected.y, 1.0f);
    }
}

}  // namespace
}  // namespace korvane::test
