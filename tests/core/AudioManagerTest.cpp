/*
 * Checks background music and short sounds with a fake audio source that plays until a test ends
 * it. Templates held in memory carry that source, the manager instantiates them through the asset
 * manager, and the tests step time by ticking the manager by hand. Music moves through fade in,
 * playing, fade out and stopped, with at most one track waiting behind the current one. Short
 * sounds hold a numeric id until a tick finds them ended or they are stopped.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "MemoryFiles.h"
#include "core/AssetManager.h"
#include "core/AudioManager.h"
#include "core/CoreAssets.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace korvane {
namespace {

// An audio source whose clip plays until the test ends it.
class FakeAudioSource final : public Component, public IAudioSource {
public:
    // Templates name the component by this string, so it must match the "type" written into the
    // files by the fixture.
    static constexpr const char* kTypeName = "TestAudioSource";
    // Live sources in order of construction, which lets tests reach the source behind a sound id:
    // with three new sounds, all[1] belongs to id 2.
    static inline std::vector<FakeAudioSource*> all;

    FakeAudioSource() { all.push_back(this); }
    // The constructor added this pointer, so the search finds it and erase gets a valid position.
    ~FakeAudioSource() override { all.erase(std::find(all.begin(), all.end(), this)); }

    void Play() override { playing = true; }
    void PlayOneShot() override { playing = true; }
    void Stop() override { playing = false; }
    bool IsPlaying() const override { return playing; }
    float GetVolume() const override { return volume; }
    void SetVolume(float a_volume) override { volume = a_volume; }
    bool GetLoop() const override { return loop; }
    void SetLoop(bool a_loop) override { loop = a_loop; }

    bool playing = false;
    float volume = 1;
    bool loop = false;
};

class Sounds : public ::testing::Test {
protected:
    Sounds() : loader(std::make_unique<test::MemoryFiles>(&files, &reads)) {
        // The result is not used. The call makes the component type known before a template that
        // names it is loaded.
        TypeOf<FakeAudioSource>();
        for (const char* name : {"A", "B", "C", "Click"})
            files[std::string(name) + ".template"] =
                R"({"root": {"name": ")" + std::string(name) + R"(", "components": [{"type": "TestAudioSource"}]}})";
        // A template without components, for the case where an instance has nothing to play.
        files["Mute.template"] = R"({"root": {"name": "Mute"}})";
        CoreAssets::SetLoader(&loader);
        audio = AudioManager::Get();
    }
    ~Sounds() override {
        // The manager goes first, while the loader, the world and its objects still exist.
        AudioManager::Destroy();
        CoreAssets::SetLoader(nullptr);
    }

    // Steps the manager by 0.02 s frames.
    void Run(int a_frames) {
        // Fifty ticks make one second. The world itself is not stepped, so changes seen after Run
        // come from the manager alone.
        for (int i = 0; i < a_frames; ++i)
            audio->Tick(0.02f);
    }
    FakeAudioSource* Music() const {
        // The cast holds because the fixture's templates use no other kind of source.
        return audio->GetCurrentBGM() ? static_cast<FakeAudioSource*>(audio->GetCurrentBGM()->GetSource()) : nullptr;
    }
    std::string MusicPath() const { return audio->GetCurrentBGM() ? audio->GetCurrentBGM()->asset->GetPath() : ""; }

    World world;
    std::map<std::string, std::string> files;
    int reads = 0;
    AssetLoader loader;
    AudioManager* audio = nullptr;
};

TEST_F(Sounds, MusicFadesInOverFiveSecondsAndAChangeFadesOutFirst) {
    audio->PlayBGM("A", true, 1);
    FakeAudioSource* a = Music();
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->playing);
    EXPECT_TRUE(a->loop);
    EXPECT_EQ(a->GetGameObject()->GetTransform()->GetParent(), audio->GetRoot()->GetTransform());
    // Volume moves by 0.2 per second, or 0.004 per tick: 125 ticks give 0.5 and 250 give 1. One
    // more tick settles it on exactly 1 and turns the state to Playing.
    Run(125);
    EXPECT_NEAR(a->volume, 0.5f, 1e-4f);
    Run(125);
    EXPECT_NEAR(a->volume, 1.f, 1e-4f);
    Run(1);
    EXPECT_EQ(a->volume, 1.f);
    EXPECT_EQ(audio->GetCurrentBGM()->state, AudioManager::EAudioState::Playing);

    audio->PlayBGM("B", true, 0.8f);
    // B is already loaded and waits as the next track while A keeps its place until its fade out
    // is done.
    EXPECT_EQ(MusicPath(), "A");
    EXPECT_EQ(audio->GetNextBGM()->asset->GetPath(), "B");
    Run(125);
    EXPECT_NEAR(a->volume, 0.5f, 1e-4f);
    Run(125);
    EXPECT_FALSE(a->playing);
    EXPECT_EQ(audio->GetCurrentBGM()->state, AudioManager::EAudioState::Stopped);
    // The change takes a tick of its own: A stops on the last tick of its fade, and B replaces it
    // on this one, starting from silence.
    Run(1);
    EXPECT_EQ(MusicPath(), "B");
    EXPECT_FALSE(a->GetGameObject()->GetActiveSelf()) << "A is parked";
    EXPECT_EQ(Music()->volume, 0.f);
    Run(100);
    // Two seconds at 0.2 per second give 0.4. The rate does not scale with the target, since 0.8
    // spread over five seconds would give 0.32 here.
    EXPECT_NEAR(Music()->volume, 0.4f, 1e-4f);
}

TEST_F(Sounds, TheCurrentPathIsNotRestartedEvenWhileItFadesOut) {
    audio->PlayBGM("A", true, 1);
    Run(10);
    audio->StopBGM();
    // The path is compared with the current track even though that track is on its way out, so the
    // call neither queues A again nor turns the fade around.
    audio->PlayBGM("A", true, 1);
    EXPECT_EQ(audio->GetCurrentBGM()->state, AudioManager::EAudioState::FadeOut);
    EXPECT_EQ(audio->GetNextBGM(), nullptr);
}

TEST_F(Sounds, OnlyTheLastTrackAskedForWhileFadingOutWaits) {
    audio->PlayBGM("A", true, 1);
    Run(300);
    audio->PlayBGM("B", true, 1);
    // Taken before C is asked for, because C pushes B out of the waiting place and B could no
    // longer be reached through the manager.
    const Handle<GameObject> b(audio->GetNextBGM()->asset->GetGameObject());
    audio->PlayBGM("C", true, 1);
    EXPECT_EQ(audio->GetNextBGM()->asset->GetPath(), "C");
    EXPECT_FALSE(b->GetActiveSelf());
    EXPECT_EQ(b->GetTransform()->GetParent(), AssetManager::Get()->GetPoolObject()->GetTransform());
    // Fading out from full volume takes 250 ticks and the change one more, so 260 leaves C as the
    // current track.
    Run(260);
    EXPECT_EQ(MusicPath(), "C");
}

TEST_F(Sounds, MuteHoldsAFadeAtSilenceAndResetResumesIt) {
    audio->PlayBGM("A", true, 0.6f);
    // Ten ticks bring the fade to 0.04, so the mute falls in the middle of it.
    Run(10);
    audio->SetBGMMute();
    Run(50);
    EXPECT_EQ(Music()->volume, 0.f);
    audio->SetBGMVolume(0.9f);
    EXPECT_EQ(Music()->volume, 0.f) << "a muted track keeps its volume";
    audio->SetBGMReset();
    // Reset returns to the 0.6 given to PlayBGM. The 0.9 set during the mute was dropped, not kept
    // for later.
    EXPECT_FLOAT_EQ(Music()->volume, 0.6f);
    Run(1);
    EXPECT_EQ(audio->GetCurrentBGM()->state, AudioManager::EAudioState::Playing);
    audio->SetBGMVolume(0.3f);
    EXPECT_FLOAT_EQ(Music()->volume, 0.3f);
}

TEST_F(Sounds, DisabledMusicFadesOutAndStaysOff) {
    audio->PlayBGM("A", true, 1);
    Run(300);
    audio->SetBGMEnabled(false);
    EXPECT_EQ(audio->GetCurrentBGM()->state, AudioManager::EAudioState::FadeOut);
    audio->PlayBGM("B", true, 1);
    // While music is off a request is not even queued, so nothing takes over when A has faded out.
    EXPECT_EQ(audio->GetNextBGM(), nullptr);
    Run(260);
    EXPECT_EQ(audio->GetCurrentBGM(), nullptr);
}

TEST_F(Sounds, ShortSoundsTakeTheLowestFreeIdAndAreReleasedWhenTheyEnd) {
    EXPECT_EQ(audio->PlayAudio("Click", false, 0.5f), 1);
    EXPECT_EQ(audio->PlayAudio("Click", false, 0.5f), 2);
    EXPECT_EQ(audio->PlayAudio("Click", false, 0.5f), 3);
    ASSERT_EQ(FakeAudioSource::all.size(), 3u);
    EXPECT_EQ(FakeAudioSource::all[1]->volume, 0.5f);
    // The end of a clip is noticed by the next tick, which frees id 2 and parks its instance. Ids
    // 1 and 3 play on, so the next sound gets 2, not 4.
    FakeAudioSource::all[1]->playing = false;
    Run(1);
    EXPECT_EQ(audio->GetPlayingCount(), 2u);
    EXPECT_FALSE(FakeAudioSource::all[1]->GetGameObject()->GetActiveSelf());
    // The ended sound's instance is parked and comes back for the next one.
    EXPECT_EQ(audio->PlayAudio("Click", false, 0.5f), 2);
    EXPECT_EQ(FakeAudioSource::all.size(), 3u);

    audio->StopAudio(1);
    // An id that is not in use is ignored. Of the three sounds playing, just id 1 has been
    // stopped.
    audio->StopAudio(99);
    EXPECT_EQ(audio->GetPlayingCount(), 2u);
}

TEST_F(Sounds, MutedSoundsPlaySilentAndAreStillReleased) {
    audio->SetAudioMute(true);
    EXPECT_EQ(audio->PlayAudio("Click", false, 0.7f), 1);
    ASSERT_EQ(FakeAudioSource::all.size(), 1u);
    // The sound keeps its id and plays at 0 in place of 0.7. Its release depends on the source
    // having ended, not on what can be heard.
    EXPECT_EQ(FakeAudioSource::all[0]->volume, 0.f);
    EXPECT_TRUE(FakeAudioSource::all[0]->playing);
    FakeAudioSource::all[0]->playing = false;
    Run(1);
    EXPECT_EQ(audio->GetPlayingCount(), 0u);
}

TEST_F(Sounds, ATemplateWithoutASourcePlaysNothing) {
    // An instance that cannot play gives -1, while a template that does not exist throws. Callers
    // have to handle both.
    EXPECT_EQ(audio->PlayAudio("Mute", false, 1), -1);
    audio->PlayBGM("Mute", true, 1);
    EXPECT_EQ(audio->GetCurrentBGM(), nullptr);
    EXPECT_THROW(audio->PlayAudio("Missing", false, 1), AssetError);
}

}  // namespace
}  // namespace korvane
