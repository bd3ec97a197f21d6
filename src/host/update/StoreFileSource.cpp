/*
 * Maps each file name in the version list to a byte range, either inside the virtual disk or in a
 * separate file, and opens that range anew for each read. `Initialize` builds the map once, so
 * changes to the store are seen only after another call. In development a folder source is set
 * instead, and lookups go to it.
 */
#include "host/update/StoreFileSource.h"

#include <fstream>
#include <map>
#include <system_error>

#include "host/update/ResourceStore.h"

namespace korvane {

std::string StoreFileSource::Initialize(bool a_development, const std::filesystem::path& a_projectRoot) {
    // Clearing first means that a failed call leaves nothing served, rather than the files of the
    // previous one.
    Clear();
    if (a_development) {
        if (a_projectRoot.empty() || !std::filesystem::is_directory(a_projectRoot / "Assets"))
            return "the development road reads a project's folders, and there is no project here";
        m_folder = std::make_unique<FolderFileSource>(a_projectRoot);
        m_initialized = true;
        return {};
    }
    const ResourceStore store(m_store);
    std::string why;
    const auto list = ReadVersionFile(store.VersionPath(), &why);
    if (!list)
        return store.VersionPath().string() + ": " + why;
    std::map<std::string, VFile, std::less<>> disk;
    if (const auto records = store.ReadDisk())
        for (const VFile& file : *records)
            disk.insert_or_assign(file.name, file);
    // Entry 0 is the disk itself and is not offered as an asset.
    for (std::size_t i = 1; i < list->files.size(); ++i) {
        const VFile& file = list->files[i];
        const auto held = disk.find(file.name);
        if (held != disk.end() && held->second.len == file.len && SameHash(held->second.hash, file.hash)) {
            m_places[file.name] = Place{store.DiskPath(), held->second.offset, file.len};
            continue;
        }
        // Only a file the update left beside the disk; it was checked when it was written.
        std::error_code error;
        const std::filesystem::path separate = store.PathOf(file.name);
        // On failure `file_size` returns the largest value, which a listed length of -1 would
        // equal after the cast; hence the test of `error` as well.
        if (std::filesystem::file_size(separate, error) == static_cast<std::uintmax_t>(file.len) && !error)
            m_places[file.name] = Place{separate, 0, file.len};
    }
    m_initialized = true;
    return {};
}

void StoreFileSource::Clear() {
    m_places.clear();
    m_folder.reset();
    m_initialized = false;
}

bool StoreFileSource::Exists(const std::string& a_path) const {
    if (m_folder)
        return m_folder->Exists(a_path);
    return m_places.contains(a_path);
}

std::optional<std::string> StoreFileSource::Read(const std::string& a_path) const {
    if (m_folder)
        return m_folder->Read(a_path);
    const auto found = m_places.find(a_path);
    if (found == m_places.end())
        return std::nullopt;
    std::ifstream in(found->second.file, std::ios::binary);
    // A file that did not open leaves the stream failed, so the seek fails too and one test covers
    // both cases.
    if (!in.seekg(found->second.offset))
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(found->second.length), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file cut short since the store was read yields nothing rather than a part of it.
    if (in.gcount() != static_cast<std::streamsize>(bytes.size()))
        return std::nullopt;
    return bytes;
}

}  // namespace korvane
