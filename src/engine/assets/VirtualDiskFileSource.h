#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/FileSource.h"

namespace korvane {

/// Files packed back to back in one disk file, read straight from their offsets. Only the
/// index is held; each read opens the disk and takes just that file's bytes.
class VirtualDiskFileSource final : public IFileSource {
public:
    struct Entry {
        std::string name;
        std::int64_t offset = 0;
        std::int64_t length = 0;
    };

    /// `a_entries` come from the disk's own records, already checked against its size.
    VirtualDiskFileSource(std::filesystem::path a_disk, const std::vector<Entry>& a_entries);

    bool Exists(const std::string& a_path) const override;
    std::optional<std::string> Read(const std::string& a_path) const override;

private:
    std::filesystem::path m_disk;
    std::unordered_map<std::string, Entry> m_entries;
};

/// Several sources as one: a path is read from the first source that has it.
class LayeredFileSource final : public IFileSource {
public:
    /// The first source is the top layer.
    explicit LayeredFileSource(std::vector<std::unique_ptr<IFileSource>> a_layers) : m_layers(std::move(a_layers)) {}

    bool Exists(const std::string& a_path) const override;
    std::optional<std::string> Read(const std::string& a_path) const override;

private:
    std::vector<std::unique_ptr<IFileSource>> m_layers;
};

}  // namespace korvane
