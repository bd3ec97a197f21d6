#pragma once

#include "host/CommandLine.h"

namespace korvane {

/// One run of the host, from the command line's options to the exit status: opens the platform,
/// the world and the asset loader, loads the game scene, hands over to its root component, plays
/// the frames (and recorded input) until something ends the run, and shuts down in order.
///
/// Exit status: 0; 1 when the module did not load or an error escaped a step; 2 for bad settings
/// or recorded input (the error names what is wrong).
int RunHost(const LaunchOptions& a_options);

/// Asks the running host to end after the current frame; safe to call from a signal handler.
void RequestHostStop();

/// Registers the described types of every floor, so that scenes and templates can name them. `RunHost`
/// calls it; a test that builds the host's parts by itself calls it first. Registering twice does nothing.
void RegisterHostTypes();

}  // namespace korvane
