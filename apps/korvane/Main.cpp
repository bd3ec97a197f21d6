#include <cstdio>
#include <string>
#include <vector>

#include "base/LeakCheck.h"
#include "host/CommandLine.h"
#include "host/HostApp.h"

int main(int a_argc, char** a_argv) {
    const std::vector<std::string> arguments(a_argv + 1, a_argv + a_argc);
    std::string help;
    try {
        const auto options = korvane::ParseCommandLine(arguments, help);
        if (!options) {
            std::fputs(help.c_str(), stdout);
            return 0;
        }
        const int status = korvane::RunHost(*options);
        // The window has closed, and the graphics driver's threads are ending with it.
        korvane::CheckForLeaksOnItsOwn();
        return status;
    } catch (const korvane::CommandLineError& error) {
        std::fprintf(stderr, "korvane: %s\n", error.what());
        return 2;
    }
}
