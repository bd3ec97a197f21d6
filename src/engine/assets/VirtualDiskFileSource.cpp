#include "engine/assets/VirtualDiskFileSource.h"

#include <fstream>

namespace korvane {

VirtualDiskFileSource::VirtualDiskFileSource(std::filesystem::path a_disk, const std::vector<Entry>& a_entries)
    : m_disk(std::move(a_disk)) {
    // A later record of the same name wins, as a later write would.
    for (const Entry& entry : a_entries)
        m_entries[entry.name] = entry;
}

bool VirtualDiskFileSource::Exists(const std::string& a_path) const {
    return m_entries.contains(a_path);
}

std::optional<std::string> VirtualDiskFileSource::Read(const std::string& a_path) const {
    const auto found = m_entries.find(a_path);
    if (found == m_entries.end())
        return std::nullopt;
    std::ifstream disk(m_disk, std::ios::binary);
    if (!disk.seekg(found->second.offset))
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(found->second.length), '\0');
    disk.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A disk cut short since it was indexed yields nothing rather than a part of the file.
    if (disk.gcount() != static_cast<std::streamsize>(bytes.size()))
        return std::nullopt;
    return bytes;
}

bool LayeredFileSource::Exists(const std::string& a_path) const {
    for (const auto& layer : m_layers)
        if (layer->Exists(a_path))
            return true;
    return false;
}

std::optional<std::string> LayeredFileSource::Read(const std::string& a_path) const {
    for (const auto& layer : m_layers)
        if (layer->Exists(a_path))
            return layer->Read(a_path);
    return std::nullopt;
}

}  // namespace korvane
