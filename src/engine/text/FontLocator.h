#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace korvane {

/// Finds the font files that font assets name by file name alone, in the folders where the
/// system keeps its fonts, so a project need not ship a large font of its own.
class FontLocator final {
public:
    /// The folders searched, each with its sub-folders: those of `KORVANE_FONT_PATH` (separated by
    /// ':'), then `~/.local/share/fonts`, `/usr/local/share/fonts`, `/usr/share/fonts` and
    /// `/system/fonts`.
    static std::vector<std::filesystem::path> GetSystemFolders();
    /// The first file of that exact name below the system folders, or nothing.
    static std::optional<std::filesystem::path> FindSystemFont(const std::string& a_fileName);
};

}  // namespace korvane
