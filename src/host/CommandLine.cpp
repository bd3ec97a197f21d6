#include "host/CommandLine.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>

namespace korvane {
namespace {

void ParseSize(const std::string& a_text, LaunchOptions& a_options) {
    const auto x = a_text.find('x');
    auto number = [&](std::string_view a_part) {
        int value = 0;
        const auto [end, error] = std::from_chars(a_part.data(), a_part.data() + a_part.size(), value);
        if (error != std::errc() || end != a_part.data() + a_part.size() || value < 1 || value > 16384)
            throw CommandLineError("--size: expected WIDTHxHEIGHT, got \"" + a_text + "\"");
        return value;
    };
    if (x == std::string::npos)
        throw CommandLineError("--size: expected WIDTHxHEIGHT, got \"" + a_text + "\"");
    a_options.width = number(std::string_view(a_text).substr(0, x));
    a_options.height = number(std::string_view(a_text).substr(x + 1));
}

// CLI11's own range check names the largest double as the upper end.
const CLI::Validator kAboveZero(
    [](std::string& a_text) -> std::string {
        double value = 0;
        if (!CLI::detail::lexical_cast(a_text, value) || !(value > 0))
            return "expected a number above 0, got " + a_text;
        return {};
    },
    "POSITIVE");

}  // namespace

std::optional<LaunchOptions> ParseCommandLine(const std::vector<std::string>& a_arguments, std::string& a_help) {
    LaunchOptions options;
    std::string size;
    long long frames = 0;
    double dt = 0;

    CLI::App app("Korvane: the game host. Starts a project, or shipped resources as on a device.", "korvane");
    auto* project =
        app.add_option("--project", options.project, "read resources straight from DIR/Assets (default: the sample)");
    auto* streaming =
        app.add_option("--streaming", options.streaming, "start as on a device from the shipped ver and res in DIR");
    project->excludes(streaming);
    app.add_option("--data", options.data,
                   "the persistent data path (default: $XDG_DATA_HOME/korvane, else ~/.local/share/korvane)");
    app.add_option("--settings", options.settings, "JSON of deployment settings, over the project's settings.json");
    app.add_option("--module", options.module, "with a project: run this Lua file as the script module")
        ->excludes(streaming);
    app.add_flag("--headless", options.headless, "no window and no sound card");
    auto* sizeOption = app.add_option("--size", size,
                                      "window size, WIDTHxHEIGHT (default: " + std::to_string(options.width) + "x" +
                                          std::to_string(options.height) + ")");
    auto* framesOption =
        app.add_option("--frames", frames, "quit after N frames (default: no limit)")->check(CLI::NonNegativeNumber);
    auto* dtOption = app.add_option("--dt", dt,
                                    "step the clocks by this many seconds a frame, without waiting (default: real "
                                    "time, at 60 frames a second)")
                         ->check(kAboveZero);
    app.add_option("--input", options.input,
                   "play input from FILE, one step a line: wait N, tap LABEL, down/move/up X Y [ID], type TEXT, "
                   "shot FILE.png, quit");
    app.add_option("--tap-timeout", options.tapTimeout,
                   "end the run with status 1 when a recorded tap finds no button for this many seconds of real "
                   "time (default: 60)")
        ->check(kAboveZero);
    app.footer(
        "Exit status: 0 when the run ends; 1 when the module did not load or an error escaped a step (even if the "
        "game quit cleanly after it); 2 for bad arguments, settings or input.");

    std::vector<std::string> reversed(a_arguments.rbegin(), a_arguments.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        a_help = app.help();
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw CommandLineError(error.what());
    }
    if (!size.empty() || sizeOption->count())
        ParseSize(size, options);
    if (framesOption->count())
        options.frames = frames;
    if (dtOption->count())
        options.dt = dt;
    return options;
}

}  // namespace korvane
