/*
 * Gives a test its own folder under the system's temporary directory, and helpers that write and
 * read whole files byte for byte. The folder goes away with its `TempFolder` object, so paths
 * taken from it must not outlive it.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace korvane::test {

/// A fresh folder for one test, removed with everything in it afterwards.
class TempFolder {
public:
    TempFolder() {
        std::random_device random;
        m_path = std::filesystem::temp_directory_path() / ("korvane-update-" + std::to_string(random()));
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder() {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor, which would end the program.
        std::error_code error;
        std::filesystem::remove_all(m_path, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::string& a_name) const { return m_path / a_name; }

private:
    std::filesystem::path m_path;
};

inline void WriteText(const std::filesystem::path& a_path, const std::string& a_text) {
    std::filesystem::create_directories(a_path.parent_path());
    std::ofstream(a_path, std::ios::binary) << a_text;
}

inline std::string ReadText(const std::filesystem::path& a_path) {
    std::ifstream in(a_path, std::ios::binary);
    // A file that cannot be opened reads as an empty string, not as an error.
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace korvane::test
