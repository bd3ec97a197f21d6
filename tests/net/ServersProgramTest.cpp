/*
 * Runs the korvane-servers program as a child process and checks the addresses it announces and
 * how it stops. The child's standard input and output are pipes held by the test, which reads the
 * first printed line and compares it with the JSON file the child was told to write. The lobby and
 * match addresses are then tried with a real connection. Last, the child is told to stop in one of
 * three ways and must exit with status 0.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace korvane {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The ways of telling the program to stop; the parameterised test below runs once for each.
enum class EStop { InputCloses, Terminate, Interrupt };

// korvane-servers as a process of its own, its standard input and output pipes of the test's.
class ServersProcess {
public:
    // Forks and replaces the child with the program. Index 0 of a pipe is its reading end and
    // index 1 its writing end, so the child reads from input[0] and writes to output[1], and the
    // parent keeps the other two.
    explicit ServersProcess(const fs::path& a_portsOut) {
        int input[2];
        int output[2];
        if (pipe(input) != 0 || pipe(output) != 0)
            throw std::runtime_error("pipe");
        m_pid = fork();
        if (m_pid == 0) {
            dup2(input[0], STDIN_FILENO);
            dup2(output[1], STDOUT_FILENO);
            // Were the child to keep the writing end of its own input, that input would not reach
            // its end when the test closes its copy.
            close(input[1]);
            close(output[0]);
            execl(KORVANE_SERVERS, "korvane-servers", "--ports-out", a_portsOut.c_str(), nullptr);
            // Reached only when execl fails. _exit ends the child without running the exit
            // handlers and buffer flushes it inherited from the test process.
            _exit(127);
        }
        close(input[0]);
        // With the parent's copy gone, a read meets the end of the output once the child has
        // exited, instead of blocking.
        close(output[1]);
        m_input = input[1];
        m_output = output[0];
    }

    ~ServersProcess() {
        // A child that Wait has reaped is left alone, because its process id may by then belong to
        // another process.
        if (m_pid > 0 && !m_exited) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        CloseInput();
        close(m_output);
    }

    /// The first line it prints, or "" when none comes within `a_timeout`.
    std::string FirstLine(std::chrono::milliseconds a_timeout = 10s) {
        std::string line;
        const auto deadline = std::chrono::steady_clock::now() + a_timeout;
        while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
            // Polls in slices of 50 ms so that the loop gets back to its deadline when the child
            // prints nothing.
            pollfd ready{m_output, POLLIN, 0};
            if (poll(&ready, 1, 50) <= 0)
                continue;
            char byte;
            // Reads a byte at a time, which leaves whatever follows the newline in the pipe. Any
            // result but 1, the end of the output included, stops the loop.
            if (read(m_output, &byte, 1) != 1)
                break;
            line += byte;
        }
        return line.substr(0, line.find('\n'));
    }

    void CloseInput() {
        if (m_input >= 0)
            close(m_input);
        // The mark makes a second call harmless, as when a test has closed the input and the
        // destructor does so again.
        m_input = -1;
    }

    void Signal(int a_signal) { kill(m_pid, a_signal); }

    /// Its exit status, or -1 when it is still running after `a_timeout`.
    int Wait(std::chrono::milliseconds a_timeout = 10s) {
        const auto deadline = std::chrono::steady_clock::now() + a_timeout;
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            // With WNOHANG the call returns 0 while the child runs, so the loop can keep its
            // deadline; the child's id comes back once it has ended and been reaped.
            if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_exited = true;
                // A death by signal is reported as 128 plus the signal number, as shells do:
                // SIGTERM, 15, gives 143. A program that dies of the signal instead of handling it
                // therefore fails the check for 0.
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(10ms);
        }
        return -1;
    }

private:
    pid_t m_pid = -1;
    int m_input = -1;
    int m_output = -1;
    bool m_exited = false;
};

// Tries one blocking connection to an address written as ip:port. The last colon splits the two,
// and the error code overload turns a refusal into false instead of an exception.
bool Accepts(const std::string& a_address) {
    const std::size_t colon = a_address.rfind(':');
    asio::io_context context;
    asio::ip::tcp::socket socket(context);
    asio::error_code error;
    socket.connect({asio::ip::make_address(a_address.substr(0, colon)),
                    static_cast<unsigned short>(std::stoi(a_address.substr(colon + 1)))},
                   error);
    return !error;
}

class ServersProgram : public ::testing::TestWithParam<EStop> {};

TEST_P(ServersProgram, NamesItsAddressesTwiceAndStopsCleanlyWhenToldTo) {
    const fs::path portsOut = fs::temp_directory_path() / ("korvane-servers-ports-" + std::to_string(getpid()));
    // Removes any leftover, so a file found later was written by this run's child.
    fs::remove(portsOut);
    ServersProcess servers(portsOut);

    std::istringstream line(servers.FirstLine());
    std::string word;
    std::string resources;
    std::string lobby;
    std::string match;
    std::string battle;
    line >> word;
    ASSERT_EQ(word, "servers:");
    // The label in front of an address is read into the same word and dropped, so only the order
    // of the addresses matters here.
    line >> word >> resources >> word >> lobby >> word >> match >> word >> battle;
    // The file is opened as soon as the line has been read, so the program has to write it before
    // it prints.
    std::ifstream file(portsOut);
    ASSERT_TRUE(file) << "no " << portsOut;
    const nlohmann::json ports = nlohmann::json::parse(file);
    EXPECT_EQ(ports.at("resources"), resources);
    EXPECT_EQ(ports.at("lobby"), lobby);
    EXPECT_EQ(ports.at("match"), match);
    EXPECT_EQ(ports.at("battle"), battle);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(resources.rfind("http://127.0.0.1:", 0), 0u) << resources;
    EXPECT_TRUE(Accepts(lobby)) << lobby;
    EXPECT_TRUE(Accepts(match)) << match;

    switch (GetParam()) {
        case EStop::InputCloses:
            servers.CloseInput();
            break;
        case EStop::Terminate:
            servers.Signal(SIGTERM);
            break;
        case EStop::Interrupt:
            servers.Signal(SIGINT);
            break;
    }
    EXPECT_EQ(servers.Wait(), 0);
    fs::remove(portsOut);
}

INSTANTIATE_TEST_SUITE_P(Stops, ServersProgram,
                         ::testing::Values(EStop::InputCloses, EStop::Terminate, EStop::Interrupt),
                         [](const ::testing::TestParamInfo<EStop>& a_info) {
                             switch (a_info.param) {
                                 case EStop::InputCloses:
                                     return "InputCloses";
                                 case EStop::Terminate:
                                     return "Terminate";
                                 case EStop::Interrupt:
                                     return "Interrupt";
                             }
                             return "";
                         });

}  // namespace
}  // namespace korvane
