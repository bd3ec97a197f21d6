/*
 * Runs protoc on a message in text form and returns the bytes it writes, so that tests have a
 * reference which does not come from the code they check.
 */
#include "ProtocEncoder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace korvane::test {

std::string ProtocEncode(const std::string& a_type, const std::string& a_text) {
    namespace fs = std::filesystem;
    const fs::path source = fs::path(KORVANE_SOURCE_DIR) / "src";
    std::string files;
    // Every schema file is passed, because the type may be declared in any of them.
    for (const auto& entry : fs::directory_iterator(source / "net" / "protocol")) {
        if (entry.path().extension() == ".proto")
            files += " net/protocol/" + entry.path().filename().string();
    }
    // The process id keeps test programs that run side by side from overwriting each other's
    // input.
    const fs::path input = fs::temp_directory_path() / ("korvane-protoc-" + std::to_string(::getpid()) + ".txt");
    // The unnamed stream closes at the end of this statement, so the text is written out before
    // protoc starts.
    std::ofstream(input) << a_text;
    const std::string command = "cd '" + source.string() + "' && '" KORVANE_PROTOC "' -I . --encode=korvane.pb." +
                                a_type + files + " < '" + input.string() + "'";
    std::string bytes;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe != nullptr) {
        char buffer[4096];
        size_t count = 0;
        while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            bytes.append(buffer, count);
        const int status = ::pclose(pipe);
        EXPECT_EQ(status, 0) << "protoc refused " << a_type << " { " << a_text << " }";
    } else {
        ADD_FAILURE() << "cannot run protoc";
    }
    fs::remove(input);
    return bytes;
}

std::string Hex(const std::string& a_bytes) {
    std::ostringstream out;
    // Room for two digits, a space and the terminating zero.
    char digits[4];
    for (unsigned char byte : a_bytes) {
        std::snprintf(digits, sizeof digits, "%02x ", byte);
        out << digits;
    }
    return out.str();
}

}  // namespace korvane::test
