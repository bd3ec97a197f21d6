#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

/// Where the asset loader reads files: a project's folder, or a packed disk. Paths are relative,
/// with '/' between folders.
class IFileSource {
public:
    virtual ~IFileSource() = default;
    virtual bool Exists(const std::string& a_path) const = 0;
    /// The whole file, or nothing when it cannot be read.
    virtual std::optional<std::string> Read(const std::string& a_path) const = 0;
};

/// A relative path that stays inside its root: no absolute path, no "..", no empty or "." parts
/// beyond the harmless, no backslashes or NUL bytes.
bool IsSafeRelativePath(std::string_view a_path);

/// Files straight from a folder on disk (a project's `Assets`).
class FolderFileSource final : public IFileSource {
public:
    explicit FolderFileSource(std::filesystem::path a_root) : m_root(std::move(a_root)) {}

    bool Exists(const std::string& a_path) const override;
    std::optional<std::string> Read(const std::string& a_path) const override;

private:
    std::filesystem::path m_root;
};

}  // namespace korvane
