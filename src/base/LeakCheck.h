#pragma once

namespace korvane {

/// Under the address sanitizer, runs its leak check now, and only once: the check at exit then finds
/// it done. A leak fails the program as it would at exit. Elsewhere it does nothing.
///
/// The check stops and scans every thread, and its tracer has been seen to crash with a graphics
/// driver's thread beside the main one. Call this where the program's own threads are done with, or
/// call `CheckForLeaksOnItsOwn` to wait for the others too.
void CheckForLeaksNow();

/// `CheckForLeaksNow`, once the program's other threads have ended (it waits a second at most for
/// the system to finish those that are going away).
void CheckForLeaksOnItsOwn();

}  // namespace korvane
