/*
 * Reads files below a root folder, refusing paths that are not plain relative ones. Read goes
 * through Exists, which applies the path check before touching the disk.
 */
#include "engine/assets/FileSource.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace korvane {

bool IsSafeRelativePath(std::string_view a_path) {
    if (a_path.empty() || a_path.front() == '/' || a_path.find('\\') != std::string_view::npos ||
        a_path.find('\0') != std::string_view::npos || a_path.find(':') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    // Compares whole pieces between slashes: "a/../b" is refused, while "a..b" passes. At the last
    // piece `end` is the size, so `start` moves past it and the loop ends.
    while (start <= a_path.size()) {
        const std::size_t end = std::min(a_path.find('/', start), a_path.size());
        if (a_path.substr(start, end - start) == "..")
            return false;
        start = end + 1;
    }
    return true;
}

bool FolderFileSource::Exists(const std::string& a_path) const {
    if (!IsSafeRelativePath(a_path))
        return false;
    std::error_code error;
    // The overload with an error code reports a failed lookup as false instead of throwing.
    return std::filesystem::is_regular_file(m_root / a_path, error);
}

std::optional<std::string> FolderFileSource::Read(const std::string& a_path) const {
    if (!Exists(a_path))
        return std::nullopt;
    std::ifstream file(m_root / a_path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad())
        return std::nullopt;
    return bytes;
}

}  // namespace korvane
