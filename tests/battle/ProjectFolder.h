/*
 * Gives a test a real directory to write project files into and read results back from. Paths
 * passed to its methods are relative to Assets, and the writers create the folders in between.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/render/Image.h"

namespace korvane::test {

/// A project's Assets folder in a fresh temporary directory, removed with the object.
class ProjectFolder {
public:
    // The process id keeps test programs that run side by side apart. Two live objects with the
    // same name in one process would share a folder, and the second would empty it. Leftovers of
    // an earlier run are cleared first.
    explicit ProjectFolder(const std::string& a_name)
        : m_root(std::filesystem::temp_directory_path() / ("korvane-" + a_name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(Assets());
    }
    ~ProjectFolder() {
        std::error_code ignored;
        // The overload with an error code does not throw for a failed removal, which matters in a
        // destructor.
        std::filesystem::remove_all(m_root, ignored);
    }

    std::filesystem::path Assets() const { return m_root / "Assets"; }

    void Write(const std::string& a_relative, const std::string& a_text) const {
        const std::filesystem::path file = Assets() / a_relative;
        std::filesystem::create_directories(file.parent_path());
        // Binary mode keeps line endings exactly as given.
        std::ofstream(file, std::ios::binary) << a_text;
    }
    void WritePicture(const std::string& a_relative, glm::u8vec4 a_color) const {
        const std::filesystem::path file = Assets() / a_relative;
        std::filesystem::create_directories(file.parent_path());
        Image(4, 4, a_color).SavePng(file.string());
    }
    // A file that cannot be opened reads as an empty text.
    std::string Read(const std::string& a_relative) const {
        std::ifstream file(Assets() / a_relative, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    /// Every file left in the folder of a file, by name.
    std::size_t FilesBeside(const std::string& a_relative) const {
        // Subfolders are counted too.
        std::size_t count = 0;
        for ([[maybe_unused]] const auto& entry :
             std::filesystem::directory_iterator((Assets() / a_relative).parent_path()))
            ++count;
        return count;
    }

private:
    std::filesystem::path m_root;
};

}  // namespace korvane::test
