/*
 * Compares drawing a thousand cubes as one item with a list of instances against a thousand items
 * holding one model matrix each. Both benchmarks share one lazily built scene and the same camera,
 * mesh, material and target, so only the form of submission differs. Each iteration begins a
 * frame, renders it, then reads the target back, so the time includes the device's work and the
 * readback.
 */
#include "engine/platform/Platform.h"
#include "engine/render/RenderDevice.h"

#include <benchmark/benchmark.h>
#include <glm/gtc/matrix_transform.hpp>

#include <memory>
#include <vector>

namespace korvane {
namespace {

// A field of 1,000 cubes on one material, as a map's repeated decorations are.
struct CubeField {
    CubeField() : platform(PlatformOptions{"bench", 256, 256, true}), material(Shader::Find("Standard")) {
        cube = Mesh::Cube();
        // 40 columns by 25 rows gives the 1,000 places: x runs from -20 to 19 and z from 0 to 24.
        for (int x = 0; x < 40; ++x)
            for (int z = 0; z < 25; ++z)
                places.push_back(
                    glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(x - 20, 0.0f, z)), glm::vec3(0.5f)));
        camera.position = {0.0f, 15.0f, -15.0f};
        camera.rotation = glm::angleAxis(glm::radians(40.0f), glm::vec3(1, 0, 0));
        target = std::make_unique<RenderTexture>(256, 256, 24);
    }

    // Members are built in declaration order, so the platform and the renderer exist before the
    // material looks up its shader.
    Platform platform;
    RenderDevice renderer;
    Material material;
    std::shared_ptr<Mesh> cube;
    std::vector<glm::mat4> places;
    CameraView camera;
    std::unique_ptr<RenderTexture> target;
};

CubeField& Field() {
    static CubeField field;
    return field;
}

void Finish(benchmark::State& a_state, CubeField& a_field) {
    a_field.renderer.ReadPixels(a_field.target.get());  // waits for the device to finish
    // Overwritten every iteration, so the counter reports the last frame's draws and not a sum.
    a_state.counters["draws"] = a_field.renderer.GetDrawCalls();
}

void Instanced(benchmark::State& a_state) {
    CubeField& field = Field();
    DrawItem item;
    item.mesh = field.cube.get();
    item.material = &field.material;
    item.instances = field.places;
    for (auto _ : a_state) {
        field.renderer.BeginFrame(0.0f);
        field.renderer.Render(field.camera, {&item, 1}, field.target.get());
        Finish(a_state, field);
    }
}

void OneDrawEach(benchmark::State& a_state) {
    CubeField& field = Field();
    // The list is filled once, outside the loop, so building it is not part of the measured time.
    std::vector<DrawItem> items(field.places.size());
    for (size_t i = 0; i < items.size(); ++i) {
        items[i].mesh = field.cube.get();
        items[i].material = &field.material;
        items[i].model = field.places[i];
    }
    for (auto _ : a_state) {
        field.renderer.BeginFrame(0.0f);
        field.renderer.Render(field.camera, items, field.target.get());
        Finish(a_state, field);
    }
}

BENCHMARK(Instanced)->Name("Engine/Instancing")->Unit(benchmark::kMillisecond);
BENCHMARK(OneDrawEach)->Name("Engine/Instancing/baseline")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane
