/*
 * Plays small JSON timelines through a PlayableDirector and checks its tracks, wrap modes, clock,
 * bindings and error messages. The fixture serves timelines and an animation clip from memory,
 * binds each track to an object and leaves starting to the tests. Play applies time zero at once,
 * and each world frame then adds 0.25 s, so the one-second intro takes four frames. Results are
 * read from the host's x position, the badge's active flag and the recorded cues.
 */
#include <gtest/gtest.h>

#include "../engine/EngineTestSupport.h"
#include "AnimationTestSupport.h"
#include "engine/animation/Director.h"
#include "engine/assets/AssetLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/scene/World.h"

namespace korvane {
namespace {

// A slide of x from 0 to 2 over a second, a badge shown from 0.5 to 1, and cues at 0 and 0.75.
const char* const kIntro = R"({
  "tracks": [
    {"name": "Slide", "kind": "animation", "clips": [{"start": 0, "clip": "Anim/slide"}]},
    {"name": "Badge", "kind": "activation", "clips": [{"start": 0.5, "duration": 0.5}]},
    {"name": "Cues", "kind": "event", "events": [{"time": 0.75, "method": "OnCue", "argument": "late"},
                                                 {"time": 0, "method": "OnCue", "argument": "start"}]}
  ]})";

// Two keys make x twice the time, so 0.25 s gives 0.5 and the end gives 2.
const char* const kSlide = R"({"curves": [
    {"component": "Transform", "field": "localPosition", "keys": [[0, [0, 0, 0]], [1, [2, 0, 0]]]}]})";

class DirectorTest : public ::testing::Test {
protected:
    // Each bad timeline fails for its own reason: a clip entry without a clip name, a reference to
    // an absent animation, an unknown track kind, and JSON that stops midway.
    DirectorTest()
        : loader(std::make_unique<test::MemoryFiles>(std::map<std::string, std::string>{
              {"Anim/slide.anim", kSlide},
              {"Fx/intro.timeline", kIntro},
              {"Fx/broken.timeline", R"({"tracks": [{"name": "A", "clips": [{"start": 0}]}]})"},
              {"Fx/lost.timeline", R"({"tracks": [{"name": "A", "clips": [{"clip": "Anim/none"}]}]})"},
              {"Fx/odd.timeline", R"({"tracks": [{"name": "A", "kind": "sound"}]})"},
              {"Fx/junk.timeline", "{\"tracks\": [1,"},
          })) {
        // 0.25 is exact in binary, so frames land precisely on the times 0.5, 0.75 and 1 that the
        // intro uses.
        world.SetFixedFrameTime(0.25);
        loader.AttachToWorld();
        host = GameObject::Create("host");
        badge = GameObject::Create("badge", host->GetTransform());
        cues = host->AddComponent<test::CueRecorder>();
        director = host->AddComponent<PlayableDirector>();
        // With this off, a test can choose its wrap and update modes before playback begins.
        director->SetPlayOnAwake(false);
        director->SetPlayableAssetPath("Fx/intro");
        director->SetGenericBinding("Slide", host);
        director->SetGenericBinding("Badge", badge);
        director->SetGenericBinding("Cues", host);
        director->stopped = [this](PlayableDirector&) { ++stops; };
    }
    float X() const { return host->GetTransform()->GetLocalPosition().x; }

    World world;
    AssetLoader loader;
    // These are plain pointers that the fixture does not delete, and some tests destroy the
    // objects behind them.
    GameObject* host = nullptr;
    GameObject* badge = nullptr;
    test::CueRecorder* cues = nullptr;
    PlayableDirector* director = nullptr;
    int stops = 0;
};

TEST_F(DirectorTest, PlaysTracksOnTheirBindingsAndStopsItselfWithoutWrap) {
    ASSERT_NE(director->GetPlayableAsset(), nullptr);
    EXPECT_DOUBLE_EQ(director->GetDuration(), 1.0);
    EXPECT_EQ(director->GetOutputs(), (std::vector<std::string>{"Slide", "Badge", "Cues"}));
    director->SetWrapMode(EDirectorWrapMode::None);
    // Play evaluates time zero itself: the first cue arrives and the badge is switched off before
    // any frame has run.
    director->Play();
    EXPECT_EQ(cues->cues, std::vector<std::string>{"start"});
    EXPECT_FALSE(badge->GetActiveSelf());

    world.RunFrame();
    EXPECT_FLOAT_EQ(X(), 0.5f);
    world.RunFrame();
    EXPECT_TRUE(badge->GetActiveSelf());
    world.RunFrame();
    EXPECT_EQ(cues->cues, (std::vector<std::string>{"start", "late"}));
    EXPECT_EQ(director->GetState(), EPlayState::Playing);
    // The fourth frame reaches 1.0. The final pose is applied before the director stops, so x is
    // 2, while the badge's clip has ended and hides it. Stopping shows as Paused with an invalid
    // graph, and the callback fires once.
    world.RunFrame();
    EXPECT_FLOAT_EQ(X(), 2.f);
    EXPECT_FALSE(badge->GetActiveSelf());
    EXPECT_EQ(director->GetState(), EPlayState::Paused);
    EXPECT_TRUE(director->IsGraphDone());
    EXPECT_FALSE(director->IsGraphValid());
    EXPECT_EQ(stops, 1);
}

TEST_F(DirectorTest, HoldStaysOnTheLastFrameAndLoopSendsEventsEachPass) {
    director->SetWrapMode(EDirectorWrapMode::Hold);
    director->Play();
    // Eight frames cover 2 s, twice the timeline. Hold keeps the time at 1.0 and stays Playing,
    // and neither cue is sent again.
    for (int frame = 0; frame < 8; ++frame)
        world.RunFrame();
    EXPECT_EQ(director->GetState(), EPlayState::Playing);
    EXPECT_DOUBLE_EQ(director->GetTime(), 1.0);
    EXPECT_FLOAT_EQ(X(), 2.f);
    EXPECT_EQ(cues->cues.size(), 2u);

    director->Stop();
    cues->cues.clear();
    director->SetWrapMode(EDirectorWrapMode::Loop);
    director->Play();
    // Nine frames cover 2.25 s, so passes begin at 0, 1 and 2. Cues fall at 0, 0.75, 1, 1.75 and
    // 2, and the third pass stands at 0.25, where x is 0.5.
    for (int frame = 0; frame < 9; ++frame)
        world.RunFrame();
    EXPECT_EQ(cues->cues, (std::vector<std::string>{"start", "late", "start", "late", "start"}));
    EXPECT_FLOAT_EQ(X(), 0.5f);
}

TEST_F(DirectorTest, ManualTimeMovesOnlyWhenSetAndPauseHolds) {
    director->SetUpdateMode(EDirectorUpdateMode::Manual);
    // Playback begins at the timeline's end, and in Manual mode the frame below leaves the time
    // there.
    director->SetInitialTime(1);
    director->Play();
    world.RunFrame();
    EXPECT_DOUBLE_EQ(director->GetTime(), 1.0);
    director->SetTime(0.25);
    // Evaluate applies the pose for the time just set, without a frame.
    director->Evaluate();
    EXPECT_FLOAT_EQ(X(), 0.5f);

    director->SetUpdateMode(EDirectorUpdateMode::GameTime);
    // Pause keeps the graph valid and the time at 0.25, unlike a stop. After Resume one frame
    // leads to 0.5, where x is 1.
    director->Pause();
    world.RunFrame();
    EXPECT_DOUBLE_EQ(director->GetTime(), 0.25);
    EXPECT_TRUE(director->IsGraphValid());
    EXPECT_FALSE(director->IsGraphDone());
    director->Resume();
    world.RunFrame();
    EXPECT_FLOAT_EQ(X(), 1.f);
}

TEST_F(DirectorTest, DirectorSurvivesItsBoundObjectGoing) {
    director->Play();
    Destroy(badge);
    // Two frames reach 0.5 s, just when the badge track would switch on an object that is gone.
    // The slide must carry on regardless.
    world.RunFrame();
    world.RunFrame();
    EXPECT_EQ(director->GetState(), EPlayState::Playing);
    EXPECT_FLOAT_EQ(X(), 1.f);
}

TEST_F(DirectorTest, EventMayDestroyTheDirectorsOwnObject) {
    director->SetWrapMode(EDirectorWrapMode::Loop);
    director->Play();
    // Set after Play, which has already sent the cue at 0. The object is therefore destroyed by
    // the cue at 0.75, in the third frame, while the director is still working through its events,
    // and two more frames follow.
    cues->destroyOnCue = true;
    // The pointer cannot be used once the object is destroyed, so the id is kept to look it up.
    const ObjectId id = director->GetId();
    for (int frame = 0; frame < 5; ++frame)
        world.RunFrame();
    EXPECT_EQ(Object::Resolve(id), nullptr);
}

TEST_F(DirectorTest, TemplatesSetTheFieldsByName) {
    const TypeInfo* type = TypeRegistry::Get().Find("PlayableDirector");
    ASSERT_NE(type, nullptr);
    auto* made = dynamic_cast<PlayableDirector*>(GameObject::Create("made")->AddComponent(*type));
    ASSERT_NE(made, nullptr);
    // Enum fields are set by the name of their value, and the asset field by its path.
    type->Set(*made, "wrapMode", FieldValue("Loop"));
    type->Set(*made, "timeUpdateMode", FieldValue("Manual"));
    type->Set(*made, "initialTime", FieldValue(0.5));
    type->Set(*made, "playableAsset", FieldValue("Fx/intro"));
    // A binding is a struct of a track name and an object, and the field takes a list of them.
    FieldStruct binding;
    binding.fields.emplace_back("track", FieldValue("Badge"));
    binding.fields.emplace_back("object", FieldValue(static_cast<Object*>(badge)));
    type->Set(*made, "bindings", FieldValue(FieldList{{FieldValue(binding)}}));
    EXPECT_EQ(made->GetWrapMode(), EDirectorWrapMode::Loop);
    EXPECT_EQ(made->GetUpdateMode(), EDirectorUpdateMode::Manual);
    EXPECT_DOUBLE_EQ(made->GetInitialTime(), 0.5);
    EXPECT_NE(made->GetPlayableAsset(), nullptr);
    EXPECT_EQ(made->GetGenericBinding("Badge"), badge);

    const TypeInfo* animator = TypeRegistry::Get().Find("Animator");
    ASSERT_NE(animator, nullptr);
    EXPECT_NE(animator->FindField("runtimeAnimatorController"), nullptr);
    EXPECT_NE(animator->FindField("speed"), nullptr);
}

TEST_F(DirectorTest, DamagedTimelineIsAnErrorNamingTheFileAndPlace) {
    test::CapturedErrors errors;
    const std::pair<const char*, const char*> cases[] = {
        {"Fx/broken", "tracks[0].clips[0].clip: missing"},
        {"Fx/lost", "Anim/none"},
        {"Fx/odd", "sound is not animation"},
        {"Fx/junk", "not JSON: line 1, column"},
    };
    // Captured messages pile up across the cases, so each case looks for its own path and its own
    // detail.
    for (const auto& [path, part] : cases) {
        director->SetPlayableAssetPath(path);
        // The fixture had loaded the intro, so a null here shows that a failed load also drops the
        // earlier asset.
        EXPECT_EQ(director->GetPlayableAsset(), nullptr) << path;
        EXPECT_TRUE(errors.Contains(path) && errors.Contains(part)) << path;
    }
    // The loader's own words name the path; the director says who asked for it.
    director->SetPlayableAssetPath("Fx/nothing");
    EXPECT_TRUE(errors.Contains("host: PlayableDirector.playableAsset: asset not found: Fx/nothing"));
    // With no asset, Play does not start, and a frame changes nothing.
    director->Play();
    world.RunFrame();
    EXPECT_EQ(director->GetState(), EPlayState::Paused);
}

}  // namespace
}  // namespace korvane
