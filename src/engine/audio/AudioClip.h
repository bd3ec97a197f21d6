#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"

struct Mix_Chunk;

namespace korvane {

class AssetLoader;

/// A sound loaded from a WAV or Ogg Vorbis file. Its length comes from the file itself, so it is
/// the same with or without a sound card; the mixed samples exist only while the mixer is open.
class AudioClip final : public Asset {
public:
    static constexpr const char* kAssetKind = "AudioClip";
    /// Larger files are refused: a clip lives in memory whole.
    static constexpr std::size_t kMaxFileBytes = 32u << 20;

    /// Throws `AssetError` naming `a_path` when the bytes are neither a sound WAV nor Ogg Vorbis
    /// file, or are too large.
    static std::unique_ptr<AudioClip> Parse(const std::string& a_path, std::string_view a_bytes);
    /// Makes the loader read ".wav" and ".ogg" files as clips.
    static void RegisterKind(AssetLoader& a_loader);

    ~AudioClip() override;

    /// Seconds.
    float GetLength() const { return m_length; }
    int GetFrequency() const { return m_frequency; }
    int GetChannels() const { return m_channels; }
    /// Sample frames per channel.
    std::int64_t GetSamples() const { return m_samples; }
    /// Null when the game runs silent.
    Mix_Chunk* GetChunk() const { return m_chunk; }

private:
    AudioClip() = default;

    float m_length = 0;
    int m_frequency = 0;
    int m_channels = 0;
    std::int64_t m_samples = 0;
    Mix_Chunk* m_chunk = nullptr;
};

/// What an Ogg Vorbis stream says of itself: its rate, channels and last sample position.
struct OggVorbisInfo {
    int frequency = 0;
    int channels = 0;
    std::int64_t samples = 0;
};

/// Walks every page of the stream, checking its framing and checksum. Throws `std::runtime_error`
/// saying what is wrong.
OggVorbisInfo ReadOggVorbisInfo(std::string_view a_bytes);

}  // namespace korvane
