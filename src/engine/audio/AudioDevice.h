#pragma once

namespace korvane {

/// The mixer, opened on first need. Without a usable sound device the game runs silent: clips still
/// load and sources still keep time, but nothing is mixed.
class AudioDevice final {
public:
    /// Tries once to open the mixer; true when it is open.
    static bool Open();
    static bool IsOpen() { return ms_open; }
    /// Mixes into no device at all (headless runs): clips load and time runs as with a sound card.
    /// Takes effect at the next `Open`.
    static void SetWithoutSoundCard(bool a_without) { ms_withoutSoundCard = a_without; }
    /// Stops every channel and closes the mixer; the next `Open` tries again.
    static void Close();

private:
    static inline bool ms_tried = false;
    static inline bool ms_open = false;
    static inline bool ms_withoutSoundCard = false;
};

}  // namespace korvane
