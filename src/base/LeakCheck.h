#pragma once

namespace korvane {

/// Under the address sanitizer, runs its leak check now, and only once: the check at exit then finds
/// it done. A leak fails the program as it would at exit. Elsewhere it does nothing.
///
/// The check stops and scans every thread, and its tracer has been seen to crash on a thread that
/// was going away under it; a graphics driver joins its threads when its window closes, which for
/// a program's shared window is a moment before the check at exit. Call this where every thread
/// stands, or call `CheckForLeaksOnItsOwn` once the others are done with.
void CheckForLeaksNow();

/// `CheckForLeaksNow`, once the program's other threads have ended (it waits a second at most for
/// the system to finish those that are going away).
void CheckForLeaksOnItsOwn();

}  // namespace korvane
