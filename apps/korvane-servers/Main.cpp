/*
 * Runs resource, lobby, match and battle servers in one process on loopback until it is told to
 * stop. main blocks the stop signals and then builds the servers in the order of their needs: the
 * match server takes the battle relay's port, and the lobby's routes take the match server's port.
 * The addresses go to standard output in one line and, if asked for, to a JSON file. The main
 * thread then waits in WaitForTheEnd, and leaving the try block destroys the servers in reverse
 * order.
 */
#include "servers/BattleRelay.h"
#include "servers/CommandTable.h"
#include "servers/FileServer.h"
#include "servers/LobbyRoutes.h"
#include "servers/LobbyServer.h"
#include "servers/MatchServer.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <mutex>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace korvane;

std::mutex g_logLock;

// The lock keeps lines from different threads whole. The flush matters when standard output is a
// pipe or a file, where a line would otherwise sit in the buffer and a program waiting for the
// addresses would not see it.
void Log(const std::string& a_line) {
    std::lock_guard lock(g_logLock);
    std::fputs((a_line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

// Waits for SIGINT or SIGTERM, which the caller has blocked, or for standard input to close.
void WaitForTheEnd(const sigset_t& a_stopSignals) {
    // A tenth of a second is the longest sleep per round: a signal ends the wait at once, while
    // the end of input is noticed at the next look.
    const timespec step{0, 100'000'000};
    bool bInputOpen = true;
    while (true) {
        // A positive result is the signal's number. A timeout or an interruption gives -1 and
        // leads on to the look at standard input.
        if (sigtimedwait(&a_stopSignals, nullptr, &step) > 0)
            return;
        if (!bInputOpen)
            continue;
        pollfd input{STDIN_FILENO, POLLIN, 0};
        // The timeout of 0 makes poll look without waiting. With nothing to read, or on an error,
        // the loop goes back to sigtimedwait, which does the sleeping.
        if (poll(&input, 1, 0) <= 0)
            continue;
        if (input.revents & POLLNVAL) {
            // No standard input at all: only a signal ends the run.
            bInputOpen = false;
            continue;
        }
        char bytes[256];
        // The input is read only to be thrown away. A result of 0 is the end of input and a
        // negative one a failed read; either ends the run.
        if (read(STDIN_FILENO, bytes, sizeof(bytes)) <= 0)
            return;
    }
}

// Throws if the file cannot be opened, and the JSON library throws on malformed text, a missing
// section or key, or a value that is not a string. No default is put in place of a missing
// setting.
std::string ReadSetting(const fs::path& a_file, const char* a_section, const char* a_key) {
    std::ifstream in(a_file);
    if (!in)
        throw std::runtime_error("cannot read " + a_file.string());
    return nlohmann::json::parse(in).at(a_section).at(a_key).get<std::string>();
}

// CLI11's own range check names the largest double as the upper end.
const CLI::Validator kAboveZero(
    [](std::string& a_text) -> std::string {
        // A validator accepts by returning an empty string and rejects by returning a message, so
        // "1" passes while "0", "-3" and "abc" are refused.
        long long value = 0;
        if (!CLI::detail::lexical_cast(a_text, value) || value < 1)
            return "expected a whole number above 0, got " + a_text;
        return {};
    },
    "POSITIVE");

}  // namespace

int main(int a_argc, char** a_argv) {
    const fs::path sample = KORVANE_SAMPLE_DIR;
    std::string publish;
    std::string platform = "Android";
    int players = 1;
    int battleFrames = 200;
    unsigned seed = 1;
    double loss = 0;
    double reorder = 0;
    std::string commandsFile = (sample / "Assets/HotUpdateResources/Data/Cmd.json").string();
    std::string portsOut;

    CLI::App app("Stand-ins for the game's servers on loopback: resources, lobby, match and battle.",
                 "korvane-servers");
    app.add_option("--publish", publish, "serve this folder's files under /<platform>/")->check(CLI::ExistingDirectory);
    app.add_option("--platform", platform, "the platform folder the resources are served under (default: Android)");
    app.add_option("--players", players, "players in each match and battle room (default: 1)")->check(kAboveZero);
    app.add_option("--battle-frames", battleFrames, "frames in a battle (default: 200)")->check(kAboveZero);
    app.add_option("--seed", seed, "the match's random seed, and the lossy link's (default: 1)");
    app.add_option("--loss", loss, "share of battle datagrams dropped, both ways (default: 0)")
        ->check(CLI::Range(0.0, 1.0));
    app.add_option("--reorder", reorder, "share of battle datagrams sent after the next one (default: 0)")
        ->check(CLI::Range(0.0, 1.0));
    app.add_option("--commands", commandsFile, "the command table (default: the sample's)")->check(CLI::ExistingFile);
    app.add_option("--ports-out", portsOut, "also write the addresses to this file as JSON");
    app.footer(
        "The servers run until SIGINT, SIGTERM or the end of standard input. Exit status: 0 once stopped; 1 when "
        "a server cannot start or the command table cannot be read; 2 for bad arguments.");
    try {
        app.parse(a_argc, a_argv);
    } catch (const CLI::ParseError& error) {
        // 2 for bad arguments, as the host says it.
        return app.exit(error) == 0 ? 0 : 2;
    }

    // Blocked before any thread starts, so that every thread inherits the mask and only the
    // wait below ever takes these signals.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // A client gone mid-reply must not end the servers.
    signal(SIGPIPE, SIG_IGN);

    try {
        // Loaded before any server is built, so a bad table ends the run early. It is also
        // declared before the servers that are given it, and so outlives them.
        const standin::CommandTable commands = standin::CommandTable::Load(commandsFile);
        const fs::path settings = sample / "settings.json";

        standin::FileServer resources;
        resources.SetLog(Log);
        // Without --publish the resource server still starts, but no folder is put into it.
        if (!publish.empty())
            resources.PutFolder(platform + "/", publish);

        standin::BattleRelay battle(
            commands, {.players = players, .frames = battleFrames, .loss = loss, .reorder = reorder, .seed = seed},
            Log);
        // The same seed goes to the relay as unsigned and to the match as int, so a large one
        // changes sign here: 3000000000 becomes -1294967296.
        standin::MatchServer match(
            commands, {.players = players, .battlePort = battle.GetPort(), .randomSeed = static_cast<int>(seed)}, Log);
        // Both keys come from the sample's settings.json, whichever command table or publish
        // folder was chosen.
        standin::LobbyServer lobby(ReadSetting(settings, "HttpManager", "key"),
                                   ReadSetting(settings, "AESEncryption", "key1"));
        lobby.SetHandler(standin::LobbyRoutes(match.GetPort(), Log));

        const auto address = [](int a_port) { return "127.0.0.1:" + std::to_string(a_port); };
        const std::string resourcesUrl = resources.Url("");
        // The file first, so that whoever has read the line finds the file there too.
        if (!portsOut.empty()) {
            const nlohmann::json ports = {{"resources", resourcesUrl},
                                          {"lobby", address(lobby.GetPort())},
                                          {"match", address(match.GetPort())},
                                          {"battle", address(battle.GetPort())}};
            // Written whole under another name first, so a reader never sees half of it.
            const std::string partial = portsOut + ".partial";
            // The unnamed stream is closed at the end of this statement, so the text is written
            // out before the rename. Both names are in the same folder, which lets the rename
            // replace an older file in one step.
            std::ofstream(partial) << ports.dump() << "\n";
            fs::rename(partial, portsOut);
        }
        Log("servers: resources " + resourcesUrl + " lobby " + address(lobby.GetPort()) + " match " +
            address(match.GetPort()) + " battle " + address(battle.GetPort()));

        WaitForTheEnd(stopSignals);
        Log("servers: stopping");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "korvane-servers: %s\n", error.what());
        return 1;
    }
    return 0;
}
