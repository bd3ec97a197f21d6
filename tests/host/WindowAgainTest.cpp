#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/Platform.h"
#include "engine/render/GpuResources.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

namespace korvane {
namespace {

// A red quad drawn over the whole of a small target, read back at its centre.
glm::u8vec4 DrawRedQuad(const Mesh& a_mesh) {
    RenderDevice device;
    RenderTexture target(16, 16, 24);
    auto material = std::make_shared<Material>(Shader::Find("Unlit"));
    material->SetColor("_Color", {1, 0, 0, 1});
    CameraView camera;
    camera.position = {0.0f, 0.0f, -10.0f};
    camera.orthographic = true;
    camera.orthographicSize = 1.0f;
    camera.nearClip = 0.1f;
    camera.farClip = 100.0f;
    DrawItem item;
    item.mesh = &a_mesh;
    item.material = material.get();
    item.model = glm::mat4(2.0f);
    item.model[3][3] = 1.0f;
    device.Render(camera, std::span<const DrawItem>(&item, 1), &target);
    return device.ReadPixels(&target).GetPixel(8, 8);
}

// The host keeps shared meshes (the cube and the quad of every mesh filter) for the whole process; a
// second window, as the next run in the same process opens, gets a copy of its own.
TEST(WindowAgain, AMeshKeptFromAnEarlierWindowDrawsInTheNext) {
    std::shared_ptr<Mesh> quad;
    {
        Platform first(PlatformOptions{"first", 16, 16, true});
        quad = Mesh::Quad();
        EXPECT_EQ(DrawRedQuad(*quad), glm::u8vec4(255, 0, 0, 255));
    }
    const int vertexArrays = GpuResources::Live(EGpuResource::VertexArray);
    Platform second(PlatformOptions{"second", 16, 16, true});
    EXPECT_EQ(DrawRedQuad(*quad), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(GpuResources::Live(EGpuResource::VertexArray), vertexArrays) << "the copy replaces the old one";
}

}  // namespace
}  // namespace korvane
