#include "host/update/DiskSource.h"

#include "host/update/VersionFile.h"

namespace korvane {

std::unique_ptr<VirtualDiskFileSource> OpenDiskSource(const std::filesystem::path& a_disk, std::string* a_error) {
    const auto index = ReadDiskIndex(a_disk, a_error);
    if (!index)
        return nullptr;
    std::vector<VirtualDiskFileSource::Entry> entries;
    entries.reserve(index->size());
    for (const VFile& file : *index)
        entries.push_back({file.name, file.offset, file.len});
    return std::make_unique<VirtualDiskFileSource>(a_disk, entries);
}

}  // namespace korvane
