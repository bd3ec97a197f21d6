/*
 * Turns the bytes of a WAV or Ogg Vorbis file into a clip: rate, channels and length first, then
 * decoded samples if the mixer opens. Parse picks the format from the leading bytes; SDL supplies
 * the WAV figures and ReadOggVorbisInfo the Ogg ones, checking each page with the little-endian
 * and CRC helpers. Only then does Parse ask AudioDevice to open, so a silent clip lacks nothing
 * but its chunk. RegisterKind hands Parse to the asset loader, and the destructor frees the chunk.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <stdexcept>

#include "engine/assets/AssetLoader.h"
#include "engine/audio/AudioDevice.h"

namespace korvane {

namespace {

// Builds the value from the highest byte down: 44 AC 00 00 gives 0x0000AC44, which is 44100.
// Nothing checks the bounds here, so the caller must already know that four bytes follow a_at.
std::uint32_t ReadLe32(std::string_view a_bytes, std::size_t a_at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(a_bytes[a_at + i]);
    return value;
}

std::uint64_t ReadLe64(std::string_view a_bytes, std::size_t a_at) {
    // The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined.
    return ReadLe32(a_bytes, a_at) | (static_cast<std::uint64_t>(ReadLe32(a_bytes, a_at + 4)) << 32);
}

// The page checksum: CRC-32 with polynomial 0x04c11db7, most significant bit first, no reflection
// and no final inversion, taken over the page with its checksum field zeroed.
const std::array<std::uint32_t, 256>& OggCrcTable() {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> result{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            // Each entry is one byte value shifted out through the top of the register. For 1, the
            // set bit reaches the top after seven shifts and the eighth leaves 0x04c11db7.
            std::uint32_t r = i << 24;
            for (int bit = 0; bit < 8; ++bit)
                r = (r & 0x80000000u) ? (r << 1) ^ 0x04c11db7u : r << 1;
            result[i] = r;
        }
        return result;
    }();
    return table;
}

std::uint32_t OggPageCrc(std::string_view a_page) {
    const auto& table = OggCrcTable();
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < a_page.size(); ++i) {
        // The stored checksum sits in bytes 22 to 25; reading those as zero here avoids copying
        // the page.
        const unsigned char byte = (i >= 22 && i < 26) ? 0 : static_cast<unsigned char>(a_page[i]);
        crc = (crc << 8) ^ table[((crc >> 24) ^ byte) & 0xff];
    }
    return crc;
}

bool IsWav(std::string_view a_bytes) {
    // The length test must come first: substr(8, 4) throws when there are fewer than 8 bytes.
    return a_bytes.size() >= 12 && a_bytes.substr(0, 4) == "RIFF" && a_bytes.substr(8, 4) == "WAVE";
}

}  // namespace

OggVorbisInfo ReadOggVorbisInfo(std::string_view a_bytes) {
    constexpr std::size_t kHeader = 27;
    OggVorbisInfo info;
    std::uint32_t serial = 0;
    std::size_t at = 0;
    bool first = true;
    std::int64_t lastGranule = -1;
    while (at < a_bytes.size()) {
        if (a_bytes.size() - at < kHeader || a_bytes.substr(at, 4) != "OggS")
            throw std::runtime_error("no Ogg page at byte " + std::to_string(at));
        if (a_bytes[at + 4] != 0)
            throw std::runtime_error("unknown Ogg version at byte " + std::to_string(at));
        const std::size_t segments = static_cast<unsigned char>(a_bytes[at + 26]);
        if (a_bytes.size() - at < kHeader + segments)
            throw std::runtime_error("Ogg page cut short at byte " + std::to_string(at));
        // The segment table holds the body's length in parts of at most 255 bytes. Entries of 255
        // and 10 give a body of 265 and a page of 27 + 2 + 265 = 294 bytes.
        std::size_t body = 0;
        for (std::size_t i = 0; i < segments; ++i)
            body += static_cast<unsigned char>(a_bytes[at + kHeader + i]);
        const std::size_t pageSize = kHeader + segments + body;
        if (a_bytes.size() - at < pageSize)
            throw std::runtime_error("Ogg page cut short at byte " + std::to_string(at));
        const std::string_view page = a_bytes.substr(at, pageSize);
        if (OggPageCrc(page) != ReadLe32(page, 22))
            throw std::runtime_error("Ogg page checksum wrong at byte " + std::to_string(at));
        const std::uint32_t pageSerial = ReadLe32(page, 14);
        const std::string_view payload = page.substr(kHeader + segments);
        if (first) {
            // The identification header: type 1, "vorbis", version, channels, rate.
            if (payload.size() < 30 || payload[0] != 1 || payload.substr(1, 6) != "vorbis")
                throw std::runtime_error("not an Ogg Vorbis stream");
            info.channels = static_cast<unsigned char>(payload[11]);
            // A rate with its top bit set turns negative as an int, so the test below refuses it
            // too.
            info.frequency = static_cast<int>(ReadLe32(payload, 12));
            if (info.channels == 0 || info.frequency <= 0)
                throw std::runtime_error("Ogg Vorbis header gives no channels or rate");
            // The first page fixes which stream is measured. Pages with another serial still have
            // to pass the checks above, but their positions are ignored.
            serial = pageSerial;
            first = false;
        } else if (pageSerial == serial) {
            const auto granule = static_cast<std::int64_t>(ReadLe64(page, 6));
            // -1: no packet ends on this page.
            if (granule != -1)
                lastGranule = granule;
        }
        at += pageSize;
    }
    if (first)
        throw std::runtime_error("empty Ogg stream");
    // The last position seen is the stream's total. A stream of headers alone, or with no usable
    // position, counts as 0 samples.
    info.samples = lastGranule > 0 ? lastGranule : 0;
    return info;
}

std::unique_ptr<AudioClip> AudioClip::Parse(const std::string& a_path, std::string_view a_bytes) {
    // The limit also keeps the size within an int, which the casts for SDL below rely on.
    if (a_bytes.size() > kMaxFileBytes)
        throw AssetError(a_path + ": a sound of " + std::to_string(a_bytes.size()) + " bytes is larger than " +
                         std::to_string(kMaxFileBytes));
    // The constructor is private, so std::make_unique could not reach it.
    std::unique_ptr<AudioClip> clip(new AudioClip());
    if (IsWav(a_bytes)) {
        SDL_AudioSpec format{};
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        SDL_RWops* stream = SDL_RWFromConstMem(a_bytes.data(), static_cast<int>(a_bytes.size()));
        if (!stream || !SDL_LoadWAV_RW(stream, 1, &format, &buffer, &length))
            throw AssetError(a_path + ": not a readable WAV file: " + SDL_GetError());
        // Only the format and the byte length are needed from this decode; the mixer makes its own
        // samples below.
        SDL_FreeWAV(buffer);
        // One frame is a sample for every channel: 16-bit stereo takes 16 / 8 * 2 = 4 bytes, so
        // 176400 bytes are 44100 frames.
        const int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(format.format) / 8) * format.channels;
        if (frameBytes <= 0 || format.freq <= 0)
            throw AssetError(a_path + ": WAV file gives no channels or rate");
        clip->m_frequency = format.freq;
        clip->m_channels = format.channels;
        clip->m_samples = length / frameBytes;
    } else if (a_bytes.substr(0, 4) == "OggS") {
        try {
            const OggVorbisInfo info = ReadOggVorbisInfo(a_bytes);
            clip->m_frequency = info.frequency;
            clip->m_channels = info.channels;
            clip->m_samples = info.samples;
        } catch (const std::runtime_error& error) {
            // Rethrown as AssetError so that callers meet one error type, with the path in front.
            throw AssetError(a_path + ": " + error.what());
        }
    } else {
        throw AssetError(a_path + ": neither a WAV nor an Ogg Vorbis file");
    }
    // Both branches have refused a rate of zero or less, so the division holds: 66150 frames at
    // 44100 give 1.5 seconds.
    clip->m_length = static_cast<float>(static_cast<double>(clip->m_samples) / clip->m_frequency);
    clip->SetPath(a_path);
    clip->SetName(a_path);
    if (AudioDevice::Open()) {
        SDL_RWops* stream = SDL_RWFromConstMem(a_bytes.data(), static_cast<int>(a_bytes.size()));
        // The mixer converts to its own output format, so the file's rate and channels could not
        // be read back from the chunk. The 1 makes the mixer close the stream.
        clip->m_chunk = stream ? Mix_LoadWAV_RW(stream, 1) : nullptr;
        if (!clip->m_chunk)
            throw AssetError(a_path + ": the sound does not decode: " + Mix_GetError());
    }
    return clip;
}

void AudioClip::RegisterKind(AssetLoader& a_loader) {
    a_loader.RegisterKind(kAssetKind, {".wav", ".ogg"},
                          [](const std::string& a_path, std::string a_bytes, AssetLoader&) -> std::unique_ptr<Asset> {
                              return Parse(a_path, a_bytes);
                          });
}

AudioClip::~AudioClip() {
    if (m_chunk)
        Mix_FreeChunk(m_chunk);
}

}  // namespace korvane
