/*
 * Passes the command line to the parser and the parsed options to RunHost, whose result becomes
 * the exit status.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "host/CommandLine.h"
#include "host/HostApp.h"

int main(int a_argc, char** a_argv) {
    const std::vector<std::string> arguments(a_argv + 1, a_argv + a_argc);
    std::string help;
    try {
        const auto options = korvane::ParseCommandLine(arguments, help);
        // No options means that the help text is to be printed instead.
        if (!options) {
            std::fputs(help.c_str(), stdout);
            return 0;
        }
        return korvane::RunHost(*options);
    } catch (const korvane::CommandLineError& error) {
        std::fprintf(stderr, "korvane: %s\n", error.what());
        return 2;
    }
}
