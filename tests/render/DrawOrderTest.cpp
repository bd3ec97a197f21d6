/*
 * Renders small scenes of overlapping quads into one target and reads single pixels back, to pin
 * which surface ends up visible. Smaller z is nearer to the camera, and At takes positions from -1
 * to 1 with the centre at 0, 0. Tests change the fixture's camera, material properties or draw
 * items between draws, so the order of steps inside a test matters. The target keeps its contents
 * from one Draw to the next, and some tests depend on that. Draw calls add up until the next
 * BeginFrame.
 */
#include "RenderFixture.h"
#include "engine/render/Gl.h"

#include <glm/gtc/quaternion.hpp>

namespace korvane::test {
namespace {

using DrawOrder = RenderTest;

// The same two quads are submitted in both orders, so only their depth can explain red winning
// twice.
TEST_F(DrawOrder, NearerOpaqueSurfaceWinsWhicheverIsDrawnFirst) {
    const auto red = Colored("Unlit", {1, 0, 0, 1});
    const auto green = Colored("Unlit", {0, 1, 0, 1});
    const DrawItem nearFirst[] = {Quad(*red, {0, 0, 1}), Quad(*green, {0, 0, 2})};
    const DrawItem farFirst[] = {Quad(*green, {0, 0, 2}), Quad(*red, {0, 0, 1})};
    EXPECT_TRUE(Near(At(Draw(nearFirst), 0, 0), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(Draw(farFirst), 0, 0), {255, 0, 0, 255}));
}

TEST_F(DrawOrder, TransparentSurfacesBlendBackToFrontWhateverTheSubmissionOrder) {
    const auto red = Colored("Sprite", {1, 0, 0, 0.5f});
    const auto blue = Colored("Sprite", {0, 0, 1, 0.5f});
    // Blue behind red over black: blue gives (0, 0, 0.5), then red over it (0.5, 0, 0.25).
    const glm::ivec4 expected{128, 0, 64, 255};
    // In bytes the expected colour is 0.5 * 255 = 128 red and 0.25 * 255 = 64 blue. Blending in
    // the wrong order would give (64, 0, 128), far outside the tolerance of 4, so both submission
    // orders have to be sorted by distance.
    const DrawItem nearFirst[] = {Quad(*red, {0, 0, 1}), Quad(*blue, {0, 0, 2})};
    const DrawItem farFirst[] = {Quad(*blue, {0, 0, 2}), Quad(*red, {0, 0, 1})};
    EXPECT_TRUE(Near(At(Draw(nearFirst), 0, 0), expected, 4));
    EXPECT_TRUE(Near(At(Draw(farFirst), 0, 0), expected, 4));
}

TEST_F(DrawOrder, TransparentDrawsAfterOpaqueEvenWhenSubmittedFirst) {
    const auto glass = Colored("Sprite", {0, 0, 1, 0.5f});
    const auto wall = Colored("Unlit", {1, 0, 0, 1});
    // Drawn in the order given, the wall would cover the glass in front of it.
    const DrawItem items[] = {Quad(*glass, {0, 0, 1}), Quad(*wall, {0, 0, 2})};
    // Half of the glass's blue over the wall's full red: (0.5, 0, 0.5), or 128 in both channels.
    EXPECT_TRUE(Near(At(Draw(items), 0, 0), {128, 0, 128, 255}, 4));
}

TEST_F(DrawOrder, ZTestAddValueDrawsOverNearerSurfaces) {
    const auto wall = Colored("Unlit", {1, 0, 0, 1});
    auto bullet = Colored("Unlit", {0, 1, 0, 1});
    // The bullet has scale 1, smaller than the wall, so the corners of the picture show the wall
    // alone.
    const DrawItem items[] = {Quad(*wall, {0, 0, 1}), Quad(*bullet, {0, 0, 5}, 1.0f)};
    EXPECT_TRUE(Near(At(Draw(items), 0, 0), {255, 0, 0, 255})) << "a flat bullet behind the wall stays hidden";
    // The items were built before this change, and the next Draw still sees it: an item refers to
    // its material instead of holding a copy of its values.
    bullet->SetFloat("_ZTestAddValue", 1.0f);
    EXPECT_TRUE(Near(At(Draw(items), 0, 0), {0, 255, 0, 255}));
    // The corner lies outside the bullet and must stay red, so the property may affect only pixels
    // that the bullet covers.
    EXPECT_TRUE(Near(At(Draw(items), 0.9f, 0.9f), {255, 0, 0, 255}));
}

TEST_F(DrawOrder, CameraDrawsOnlyTheLayersOfItsMask) {
    const auto red = Colored("Unlit", {1, 0, 0, 1});
    DrawItem item = Quad(*red, {0, 0, 1});
    item.layer = 5;
    // The mask has one bit for each layer. Layer 5 is bit 1 << 5 = 32, so the inverted mask admits
    // every layer but this one, and the mask set afterwards admits this one alone.
    m_camera.cullingMask = ~(1u << 5);
    EXPECT_TRUE(Near(At(Draw({&item, 1}), 0, 0), {0, 0, 0, 255}));
    m_camera.cullingMask = 1u << 5;
    EXPECT_TRUE(Near(At(Draw({&item, 1}), 0, 0), {255, 0, 0, 255}));
}

TEST_F(DrawOrder, DepthClearKeepsWhatEarlierCamerasDrewAndViewportLimitsTheDrawing) {
    const auto red = Colored("Unlit", {1, 0, 0, 1});
    const auto green = Colored("Unlit", {0, 1, 0, 1});
    const DrawItem back = Quad(*red, {0, 0, 1});
    // The returned image is ignored: this draw is here to leave red colour and near depth in the
    // target for the second camera.
    Draw({&back, 1});
    // A second camera on the right half, clearing depth alone, draws green behind the red one's depth.
    m_camera.clear = ECameraClear::Depth;
    // Viewport values are fractions of the target: x, y, width, height. The right half starts at
    // 0.5, which is position 0 for At, so -0.5 probes outside it and 0.5 inside.
    m_camera.viewport = {0.5f, 0.0f, 0.5f, 1.0f};
    const DrawItem front = Quad(*green, {0, 0, 5});
    const Image image = Draw({&front, 1});
    EXPECT_TRUE(Near(At(image, -0.5f, 0), {255, 0, 0, 255})) << "outside the viewport";
    EXPECT_TRUE(Near(At(image, 0.5f, 0), {0, 255, 0, 255})) << "depth was cleared, so the farther quad shows";
}

TEST_F(DrawOrder, InstancedDrawPutsEveryInstanceInPlaceInOneCall) {
    const auto red = Colored("Unlit", {1, 0, 0, 1});
    const std::vector<glm::mat4> places = {
        glm::scale(glm::translate(glm::mat4(1.0f), {-0.5f, -0.5f, 1}), glm::vec3(0.4f)),
        glm::scale(glm::translate(glm::mat4(1.0f), {0.5f, -0.5f, 1}), glm::vec3(0.4f)),
        glm::scale(glm::translate(glm::mat4(1.0f), {0.5f, 0.5f, 1}), glm::vec3(0.4f)),
    };
    DrawItem item = Quad(*red, {0, 0, 0});
    item.instances = places;
    // Restarts the draw call count, so that the 1 expected below covers this Draw alone.
    m_renderer->BeginFrame(0.0f);
    const Image image = Draw({&item, 1});
    EXPECT_EQ(m_renderer->GetDrawCalls(), 1);
    EXPECT_TRUE(Near(At(image, -0.5f, -0.5f), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(image, 0.5f, -0.5f), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(image, 0.5f, 0.5f), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(image, -0.5f, 0.5f), {0, 0, 0, 255})) << "no instance there";
    EXPECT_TRUE(Near(At(image, 0, 0), {0, 0, 0, 255}));

    // The next plain draw must not inherit the instances.
    const DrawItem single = Quad(*red, {-0.5f, 0.5f, 1}, 0.4f);
    // The single quad sits in the corner that the instances left empty. Red there and black at
    // (0.5, 0.5) prove that it used its own placement and no leftover instance matrices.
    const Image after = Draw({&single, 1});
    EXPECT_TRUE(Near(At(after, -0.5f, 0.5f), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(after, 0.5f, 0.5f), {0, 0, 0, 255}));
    // No BeginFrame came between the two draws, so the count goes on from 1 to 2.
    EXPECT_EQ(m_renderer->GetDrawCalls(), 2);
}

TEST_F(DrawOrder, RenderTextureShowsOnAnotherSurface) {
    const auto green = Colored("Unlit", {0, 1, 0, 1});
    auto picture = std::make_shared<RenderTexture>(16, 16);
    const DrawItem inside = Quad(*green, {0, 0, 1});
    // The picture must be rendered before the second pass samples it. Passing it as the target
    // keeps this pass out of the fixture's own image.
    m_renderer->Render(m_camera, {&inside, 1}, picture.get());

    // The material's colour multiplies the texture, so white leaves the picture's green unchanged.
    auto screen = Colored("Unlit", {1, 1, 1, 1});
    screen->SetMainTexture(picture);
    const DrawItem shown = Quad(*screen, {0, 0, 1}, 1.0f);
    const Image image = Draw({&shown, 1});
    EXPECT_TRUE(Near(At(image, 0, 0), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(At(image, 0.8f, 0.8f), {0, 0, 0, 255}));
}

TEST_F(DrawOrder, CubeShowsAFaceFromEverySideAndHidesItsInside) {
    const auto red = Colored("Unlit", {1, 0, 0, 1});
    DrawItem item = Quad(*red, {0, 0, 0}, 1.0f);
    const auto cube = Mesh::Cube();
    // The item takes a plain pointer, so the local cube has to outlive every Draw below.
    item.mesh = cube.get();
    const glm::vec3 sides[] = {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    for (const glm::vec3& side : sides) {
        m_camera.position = side * 10.0f;
        // Looking along the y axis, an up vector of (0, 1, 0) would be parallel to the view
        // direction and leave the rotation undefined, so z serves as up for those two sides.
        const glm::vec3 up = std::abs(side.y) > 0.5f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
        m_camera.rotation = glm::quatLookAtLH(-side, up);
        EXPECT_TRUE(Near(At(Draw({&item, 1}), 0, 0), {255, 0, 0, 255}))
            << "from " << side.x << ", " << side.y << ", " << side.z;
    }
    m_camera.position = {0, 0, 0};
    // glm's constructor takes w first, so this is the identity rotation. With the position at the
    // origin, the camera is in the middle of the cube.
    m_camera.rotation = glm::quat(1, 0, 0, 0);
    EXPECT_TRUE(Near(At(Draw({&item, 1}), 0, 0), {0, 0, 0, 255})) << "from inside, every face is a back face";
}

TEST_F(DrawOrder, RenderTextureOfImpossibleSizeIsKeptWithinTheDevice) {
    GLint limit = 0;
    // The limit differs between devices, so it is read from the driver, which needs a current GL
    // context.
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    // Each side is clamped on its own: 1 << 30 comes down to the device's limit while -5 goes up
    // to 1.
    const RenderTexture huge(1 << 30, -5);
    EXPECT_EQ(huge.GetWidth(), limit);
    EXPECT_EQ(huge.GetHeight(), 1);
    const RenderTexture tiny(0, 0);
    EXPECT_EQ(tiny.GetWidth(), 1);
}

TEST_F(DrawOrder, EmptyViewportDrawsNothingAndKeepsTheTarget) {
    const auto red = Colored("Unlit", {1, 0, 0, 1});
    const DrawItem item = Quad(*red, {0, 0, 1});
    Draw({&item, 1});
    m_camera.viewport = {0.5f, 0.5f, 0.0f, 0.0f};
    // A blue background makes an unwanted clear visible: the pixel would turn blue instead of
    // keeping the red of the first draw.
    m_camera.background = {0, 0, 1, 1};
    m_renderer->BeginFrame(0.0f);
    EXPECT_TRUE(Near(At(Draw({&item, 1}), 0, 0), {255, 0, 0, 255}));
    EXPECT_EQ(m_renderer->GetDrawCalls(), 0);
}

}  // namespace
}  // namespace korvane::test
