/*
 * Loads an effect template from memory, instantiates it and checks that both the settings and the
 * emitted particles follow the JSON. OneFile hands the text to the loader in place of a disk, the
 * asset builds the object, and one world frame lets the burst out. The particle types are
 * registered before the load, since the JSON names its components by string.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/AssetLoader.h"
#include "engine/assets/FileSource.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace korvane::test {
namespace {

// A file source with a single entry. Paths must match exactly, and another path gives nullopt, not
// an empty text.
class OneFile final : public IFileSource {
public:
    OneFile(std::string a_path, std::string a_bytes) : m_path(std::move(a_path)), m_bytes(std::move(a_bytes)) {}
    bool Exists(const std::string& a_path) const override { return a_path == m_path; }
    std::optional<std::string> Read(const std::string& a_path) const override {
        return a_path == m_path ? std::optional<std::string>(m_bytes) : std::nullopt;
    }

private:
    std::string m_path;
    std::string m_bytes;
};

// The example of the resource formats' page.
constexpr const char* kSpark = R"({"root": {"name": "Spark", "components": [
  {"type": "ParticleSystem", "fields": {
    "duration": 1, "looping": false, "startLifetime": {"min": 0.5, "max": 1}, "startSpeed": {"min": 2, "max": 4},
    "startColor": {"min": [1, 0.8, 0.2, 1], "max": [1, 0.3, 0, 1]},
    "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 40}]},
    "shape": {"shapeType": "Sphere", "radius": 0.2},
    "colorOverLifetime": {"enabled": true, "keys": [{"time": 0, "color": [1, 1, 1, 1]}, {"time": 1, "color": [1, 1, 1, 0]}]}
  }},
  {"type": "ParticleSystemRenderer", "fields": {"sortingOrder": 5}}
]}})";

TEST(ParticleTemplate, ATemplateSetsEveryModuleAndTheBurstComesOutWithinItsBounds) {
    World world;
    world.SetFixedFrameTime(0.1);
    RegisterParticleTypes();
    // The test asks the loader for the short name and a kind; the path here is the full one under
    // which the loader must look it up.
    AssetLoader loader(std::make_unique<OneFile>("Template/Effect/Spark.template", kSpark));
    const auto request = loader.Load("Effect/Spark", AssetLoader::kTemplateKind);
    ASSERT_EQ(request->GetError(), "");
    GameObject* spark = request->GetAsset<TemplateAsset>()->Instantiate();
    auto* system = spark->GetComponent<ParticleSystem>();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(spark->GetComponent<ParticleSystemRenderer>()->GetSortingOrder(), 5);
    EXPECT_FALSE(system->GetLooping());
    EXPECT_EQ(system->GetShape().shape, EParticleShape::Sphere);
    ASSERT_EQ(system->GetEmission().bursts.size(), 1u);
    EXPECT_EQ(system->GetStartColor().max, Color(1, 0.3f, 0, 1));

    world.RunFrame();
    ASSERT_EQ(system->GetParticleCount(), 40) << "played on awake, the burst at 0";
    for (const ParticleState& particle : system->GetParticles()) {
        EXPECT_GE(particle.lifetime, 0.5f);
        EXPECT_LE(particle.lifetime, 1.0f);
        // Green runs from 0.8 at min down to 0.3 at max, so the smaller number is the lower bound
        // although it belongs to max. Red is 1 at both ends and can be compared exactly.
        EXPECT_GE(particle.color.g, 0.3f - 1e-4f);
        EXPECT_LE(particle.color.g, 0.8f + 1e-4f);
        EXPECT_EQ(particle.color.r, 1.0f);
        // After 0.1 s of a life between 0.5 and 1 s, alpha is about 0.8 to 0.9.
        EXPECT_LT(particle.color.a, 1.0f) << "faded by its colour over lifetime";
        const float speed = particle.velocity.Magnitude();
        EXPECT_GE(speed, 2.0f - 1e-4f);
        EXPECT_LE(speed, 4.0f + 1e-4f);
    }
}

}  // namespace
}  // namespace korvane::test
