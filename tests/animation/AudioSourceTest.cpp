/*
 * Writes small WAV and Ogg files in memory and checks how an AudioSource loads, times and stops
 * them. WAV data goes from MemoryFiles through an AssetLoader attached to a World, and playback
 * moves on only as the tests run frames of a fixed 0.1 s, so expectations are counted in frames.
 * One test forces a missing audio driver to show that timing works without a device. The Ogg test
 * skips the loader and gives hand-made pages straight to ReadOggVorbisInfo.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "../engine/EngineTestSupport.h"
#include "AnimationTestSupport.h"
#include "engine/assets/AssetLoader.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/scene/World.h"

namespace korvane {
namespace {

using test::MemoryFiles;

// Appends the lowest a_bytes bytes, least significant first: 0x2000 in two bytes becomes 00 20.
// a_bytes must not exceed 4, because a shift by 32 or more is undefined here.
void PutLe(std::string& a_out, std::uint32_t a_value, int a_bytes) {
    for (int i = 0; i < a_bytes; ++i)
        a_out.push_back(static_cast<char>((a_value >> (8 * i)) & 0xff));
}

// A 16-bit PCM file of a square wave, written out field by field.
std::string MakeWav(int a_rate, int a_channels, int a_frames) {
    std::string data;
    // The level flips every 50 frames. Read as signed 16-bit, 0xe000 is -8192 and 0x2000 is 8192,
    // and the channels of one frame sit side by side.
    for (int frame = 0; frame < a_frames; ++frame)
        for (int channel = 0; channel < a_channels; ++channel)
            PutLe(data, (frame / 50) % 2 ? 0x2000 : 0xe000, 2);
    std::string wav = "RIFF";
    // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36.
    PutLe(wav, static_cast<std::uint32_t>(36 + data.size()), 4);
    wav += "WAVEfmt ";
    // The format body is 16 bytes. At 22050 Hz mono it holds 44100 bytes per second and 2 bytes
    // per frame, and these must agree with the rate, channels and 16-bit depth.
    PutLe(wav, 16, 4);
    PutLe(wav, 1, 2);
    PutLe(wav, a_channels, 2);
    PutLe(wav, a_rate, 4);
    PutLe(wav, a_rate * a_channels * 2, 4);
    PutLe(wav, a_channels * 2, 2);
    PutLe(wav, 16, 2);
    wav += "data";
    PutLe(wav, static_cast<std::uint32_t>(data.size()), 4);
    return wav + data;
}

class AudioSourceTest : public ::testing::Test {
protected:
    // 11025 frames at 22050 Hz last 0.5 s. The cut file ends after 30 bytes, 10 bytes into the
    // format body, while the noise file has a correct Ogg marker followed by rubbish.
    AudioSourceTest()
        : loader(std::make_unique<MemoryFiles>(std::map<std::string, std::string>{
              {"Sound/beep.wav", MakeWav(22050, 1, 11025)},
              {"Sound/cut.wav", MakeWav(22050, 1, 11025).substr(0, 30)},
              {"Sound/noise.ogg", std::string("OggS") + std::string(60, '\x7f')},
          })) {
        world.SetFixedFrameTime(0.1);
        loader.AttachToWorld();
    }

    // Members are destroyed in reverse order, so the loader goes before the world it was attached
    // to.
    World world;
    AssetLoader loader;
};

TEST_F(AudioSourceTest, ClipLastsItsTrueLengthOnTheEngineClock) {
    AudioSource* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    source->SetClipPath("Sound/beep");
    ASSERT_NE(source->GetClip(), nullptr);
    EXPECT_FLOAT_EQ(source->GetClip()->GetLength(), 0.5f);

    source->Play();
    // Four frames reach 0.4 s, still inside the clip. The two after the loop reach 0.6 s, so
    // rounding at exactly 0.5 s cannot decide the result.
    for (int frame = 0; frame < 4; ++frame) {
        world.RunFrame();
        EXPECT_TRUE(source->IsPlaying()) << "frame " << frame;
    }
    world.RunFrame();
    world.RunFrame();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, LoopAndOneShotsKeepPlayingUntilStopped) {
    AudioSource* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    source->SetClipPath("Sound/beep.wav");
    source->SetLoop(true);
    source->Play();
    for (int frame = 0; frame < 20; ++frame)
        world.RunFrame();
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());

    // A one-shot counts as playing until its own end, over an earlier one.
    source->PlayOneShot();
    world.RunFrame();
    world.RunFrame();
    world.RunFrame();
    // This second shot starts at 0.3 s and ends at 0.8 s. At 0.6 s the first has ended but the
    // source still plays, and at 0.9 s both are over.
    source->PlayOneShot();
    world.RunFrame();
    world.RunFrame();
    world.RunFrame();
    EXPECT_TRUE(source->IsPlaying());
    world.RunFrame();
    world.RunFrame();
    world.RunFrame();
    EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioWithoutSoundCard, ClipStillLoadsAndKeepsItsLength) {
    AudioDevice::Close();
    // Override priority beats an SDL_AUDIODRIVER environment variable, so the driver is missing on
    // every machine.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    {
        // The inner scope destroys the source's world and the loader before the hint and the
        // device are reset.
        World world;
        world.SetFixedFrameTime(0.1);
        AssetLoader loader(std::make_unique<MemoryFiles>(
            std::map<std::string, std::string>{{"Sound/beep.wav", MakeWav(8000, 2, 2000)}}));
        loader.AttachToWorld();
        AudioSource* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
        source->SetClipPath("Sound/beep");
        EXPECT_FALSE(AudioDevice::IsOpen());
        ASSERT_NE(source->GetClip(), nullptr);
        EXPECT_EQ(source->GetClip()->GetChunk(), nullptr);
        // 2000 frames at 8000 Hz last 0.25 s, so the shot is alive after two frames and over after
        // three, timed without any chunk.
        source->PlayOneShot();
        world.RunFrame();
        world.RunFrame();
        EXPECT_TRUE(source->IsPlaying());
        world.RunFrame();
        EXPECT_FALSE(source->IsPlaying());
    }
    // Hints are process-wide, so the forced driver must be dropped before later tests run.
    SDL_ResetHints();
    AudioDevice::Close();
}

TEST_F(AudioSourceTest, DamagedClipIsAnErrorNamingTheFile) {
    test::CapturedErrors errors;
    AudioSource* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    for (const char* path : {"Sound/cut", "Sound/noise"}) {
        source->SetClipPath(path);
        EXPECT_EQ(source->GetClip(), nullptr) << path;
        EXPECT_TRUE(errors.Contains(path)) << path;
    }
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    // Called directly, Parse reports failure by throwing. Through SetClipPath, a failure shows as
    // a null clip and a captured message.
    EXPECT_THROW(AudioClip::Parse("big.wav", std::string(AudioClip::kMaxFileBytes + 1, '\0')), AssetError);
}

TEST_F(AudioSourceTest, TemplatesSetTheFieldsByName) {
    const TypeInfo* type = TypeRegistry::Get().Find("AudioSource");
    ASSERT_NE(type, nullptr);
    Component* component = GameObject::Create("speaker")->AddComponent(*type);
    auto* source = dynamic_cast<AudioSource*>(component);
    ASSERT_NE(source, nullptr);
    // A volume of 2 is out of range and reads back as 1.
    type->SetField(*source, *type->FindField("volume"), FieldValue(2.0));
    type->SetField(*source, *type->FindField("loop"), FieldValue(true));
    type->SetField(*source, *type->FindField("clip"), FieldValue(std::string("Sound/beep")));
    EXPECT_FLOAT_EQ(source->GetVolume(), 1.f);
    EXPECT_TRUE(source->GetLoop());
    EXPECT_NE(source->GetClip(), nullptr);
}

// Pages are built here with their checksums, so the length comes from the last page's position.
std::string OggPage(std::uint32_t a_serial, std::uint32_t a_sequence, std::int64_t a_granule,
                    const std::string& a_body) {
    std::string page = "OggS";
    page.push_back(0);
    page.push_back(a_sequence == 0 ? 2 : 0);
    // PutLe takes 32 bits, so the 64-bit position goes out as two halves, low first. A position of
    // -1 becomes eight 0xff bytes.
    PutLe(page, static_cast<std::uint32_t>(a_granule), 4);
    PutLe(page, static_cast<std::uint32_t>(static_cast<std::uint64_t>(a_granule) >> 32), 4);
    PutLe(page, a_serial, 4);
    PutLe(page, a_sequence, 4);
    // The checksum is computed with its own field at zero and patched in afterwards at offset 22.
    PutLe(page, 0, 4);
    // One segment carries the whole body, so a_body must stay under 255 bytes; a length of 255
    // would mean that the packet goes on.
    page.push_back(1);
    page.push_back(static_cast<char>(a_body.size()));
    page += a_body;
    // The checksum, computed bit by bit.
    std::uint32_t crc = 0;
    for (unsigned char byte : page) {
        crc ^= static_cast<std::uint32_t>(byte) << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04c11db7u : crc << 1;
    }
    for (int i = 0; i < 4; ++i)
        page[22 + i] = static_cast<char>((crc >> (8 * i)) & 0xff);
    return page;
}

TEST(OggVorbisInfo, LengthComesFromTheLastPageAndDamageIsRefused) {
    std::string id = "\x01vorbis";
    PutLe(id, 0, 4);
    id.push_back(2);
    PutLe(id, 48000, 4);
    id += std::string(30 - id.size(), '\0');
    // The length must come from the last page of serial 7. The page at -1 carries no position, and
    // the page of serial 9 belongs to another stream.
    const std::string stream = OggPage(7, 0, 0, id) + OggPage(7, 1, -1, "comments") + OggPage(9, 0, 5, "other") +
                               OggPage(7, 2, 72000, "audio");
    const OggVorbisInfo info = ReadOggVorbisInfo(stream);
    EXPECT_EQ(info.frequency, 48000);
    EXPECT_EQ(info.channels, 2);
    EXPECT_EQ(info.samples, 72000);

    std::string flipped = stream;
    // One changed bit in the last body breaks that page's checksum.
    flipped[flipped.size() - 2] ^= 1;
    EXPECT_THROW(ReadOggVorbisInfo(flipped), std::runtime_error);
    EXPECT_THROW(ReadOggVorbisInfo(stream.substr(0, stream.size() - 3)), std::runtime_error);
    // This page's checksum is right, but its body is not a Vorbis identification header.
    EXPECT_THROW(ReadOggVorbisInfo(OggPage(7, 0, 0, std::string(30, 'x'))), std::runtime_error);
}

}  // namespace
}  // namespace korvane
