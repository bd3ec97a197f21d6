#pragma once

namespace korvane {

/// The mixer, opened on first need. Without a usable sound device the game runs silent: clips still
/// load and sources still keep time, but nothing is mixed.
class AudioDevice final {
public:
    /// Tries once to open the mixer; true when it is open.
    static bool Open();
    static bool IsOpen() { return ms_open; }
    /// Stops every channel and closes the mixer; the next `Open` tries again.
    static void Close();

private:
    static inline bool ms_tried = false;
    static inline bool ms_open = false;
};

}  // namespace korvane
