/*
 * Compares a version list with the bytes present locally and brings the virtual disk in line with
 * it. Each question is answered afresh from the file system; the object keeps only two paths, so
 * an interrupted run leaves no state in memory to repair. Merging first checks whether there is
 * anything to do, then finds a source for every listed file, rewrites the disk if needed and only
 * then removes the separate copies. Throughout, entry 0 of a list is the disk itself, so loops
 * over listed files start at 1.
 */
#include "host/update/ResourceStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <system_error>

#include "host/update/FileCopy.h"

namespace korvane {

namespace {

using Records = std::map<std::string, VFile, std::less<>>;

// A name that occurs twice keeps its last record. A missing or unreadable disk gives an empty map,
// so lookups simply find nothing.
Records ByName(const std::optional<std::vector<VFile>>& a_files) {
    Records records;
    if (a_files)
        for (const VFile& file : *a_files)
            records.insert_or_assign(file.name, file);
    return records;
}

// Compares contents only; callers have to match the names themselves.
bool SameFile(const VFile& a_left, const VFile& a_right) {
    return a_left.len == a_right.len && SameHash(a_left.hash, a_right.hash);
}

// The length is compared first because it is cheap; the whole file is read for its checksum only
// when the length fits. A missing file sets `error` and counts as no match.
bool SeparateFileMatches(const std::filesystem::path& a_path, const VFile& a_file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(a_path, error);
    if (error || static_cast<std::int64_t>(size) != a_file.len)
        return false;
    const auto crc = Crc32OfFile(a_path);
    return crc && SameHash(Crc32Text(*crc), a_file.hash);
}

}  // namespace

ResourceStore::ResourceStore(std::filesystem::path a_folder, std::filesystem::path a_shippedDisk)
    : m_folder(std::move(a_folder)), m_shippedDisk(std::move(a_shippedDisk)) {}

std::filesystem::path ResourceStore::PathOf(std::string_view a_name) const {
    return m_folder / std::filesystem::path(std::string(a_name));
}

std::optional<std::vector<VFile>> ResourceStore::ReadDisk() const {
    return ReadDiskIndex(DiskPath());
}

std::vector<std::optional<DiskEntry>> ResourceStore::Locate(const VersionList& a_list) const {
    const Records disk = ByName(ReadDisk());
    const Records shipped = m_shippedDisk.empty() ? Records{} : ByName(ReadDiskIndex(m_shippedDisk));
    std::vector<std::optional<DiskEntry>> found(a_list.files.size());
    for (std::size_t i = 1; i < a_list.files.size(); ++i) {
        const VFile& file = a_list.files[i];
        const auto inDisk = disk.find(file.name);
        const std::filesystem::path separate = PathOf(file.name);
        if (inDisk != disk.end() && SameFile(inDisk->second, file)) {
            // Pairs the listed record with the offset found in the disk's own index, since that is
            // where the bytes start.
            found[i] = DiskEntry{file, DiskPath(), inDisk->second.offset};
        } else if (SeparateFileMatches(separate, file)) {
            found[i] = DiskEntry{file, separate, 0};
        } else if (const auto inShipped = shipped.find(file.name);
                   inShipped != shipped.end() && SameFile(inShipped->second, file)) {
            found[i] = DiskEntry{file, m_shippedDisk, inShipped->second.offset};
        }
    }
    return found;
}

bool ResourceStore::CanSupply(const VersionList& a_list) const {
    const auto found = Locate(a_list);
    // Slot 0 is always empty and would make the answer false, so it is skipped. An empty list has
    // no slot to skip and counts as supplied.
    return std::all_of(found.begin() + (found.empty() ? 0 : 1), found.end(),
                       [](const std::optional<DiskEntry>& a_entry) { return a_entry.has_value(); });
}

bool ResourceStore::DiskHolds(const VersionList& a_list) const {
    const auto disk = ReadDisk();
    // A list has one entry more than its disk: three files make four entries. Adding 1 on this
    // side avoids an unsigned wrap for an empty list, and equality ensures that `begin() + 1`
    // below is valid.
    if (!disk || disk->size() + 1 != a_list.files.size())
        return false;
    return std::equal(disk->begin(), disk->end(), a_list.files.begin() + 1,
                      [](const VFile& a_held, const VFile& a_listed) {
                          return a_held.name == a_listed.name && SameFile(a_held, a_listed);
                      });
}

bool ResourceStore::HoldsExactly(const VersionList& a_list) const {
    if (!DiskHolds(a_list))
        return false;
    for (std::size_t i = 1; i < a_list.files.size(); ++i) {
        std::error_code error;
        if (std::filesystem::exists(PathOf(a_list.files[i].name), error))
            return false;
    }
    return true;
}

std::optional<VersionList> ResourceStore::ListOfDisk(std::int32_t a_version) const {
    auto disk = ReadDisk();
    // Without a disk there is no checksum either, so the return below also guards the later use of
    // `*disk`.
    const auto crc = disk ? Crc32OfFile(DiskPath()) : std::nullopt;
    std::error_code error;
    const auto size = std::filesystem::file_size(DiskPath(), error);
    if (!crc || error)
        return std::nullopt;
    VersionList list{a_version, {VFile{std::string(kDiskFileName), static_cast<std::int64_t>(size), Crc32Text(*crc)}}};
    for (VFile& file : *disk) {
        // Clears the position inside the disk, which the index filled in; a list entry made here
        // carries -1 instead.
        file.offset = -1;
        list.files.push_back(std::move(file));
    }
    for (std::size_t i = 0; i < list.files.size(); ++i)
        list.files[i].id = static_cast<std::int64_t>(i);
    return list;
}

bool ResourceStore::Merge(const VersionList& a_list, std::string* a_error) const {
    if (HoldsExactly(a_list))
        return true;
    const std::vector<std::optional<DiskEntry>> sources = Locate(a_list);
    std::vector<DiskEntry> entries;
    for (std::size_t i = 1; i < sources.size(); ++i) {
        // All sources are resolved before anything is written, so one missing file fails the merge
        // with the store untouched.
        if (!sources[i]) {
            if (a_error)
                *a_error = fmt::format("\"{}\" is neither in the store nor downloaded", a_list.files[i].name);
            return false;
        }
        entries.push_back(*sources[i]);
    }
    const auto onDisk = ReadDisk();
    // True when the disk already has these files in this order and only leftovers beside it kept
    // `HoldsExactly` from agreeing. The rewrite is then skipped and just the clean-up below runs.
    const bool diskAsListed =
        onDisk && onDisk->size() == entries.size() &&
        std::equal(entries.begin(), entries.end(), onDisk->begin(), [&](const DiskEntry& a_entry, const VFile& a_held) {
            return a_entry.source == DiskPath() && a_entry.file.name == a_held.name && SameFile(a_entry.file, a_held);
        });
    if (!diskAsListed) {
        // Resets only the offset in the listed record; the place to read from is held separately
        // in the entry.
        for (DiskEntry& entry : entries)
            entry.file.offset = -1;
        if (!WriteDisk(DiskPath(), entries, a_error))
            return false;
    }
    // The disk holds every listed file now, so a file beside it of a listed name is only a copy.
    for (std::size_t i = 1; i < a_list.files.size(); ++i) {
        // Reached only once the disk is complete, since until then a separate file may be the sole
        // source of its bytes. A file that is absent is passed over.
        std::error_code error;
        const std::filesystem::path separate = PathOf(a_list.files[i].name);
        if (std::filesystem::is_regular_file(separate, error))
            RemoveStoreFile(separate);
    }
    return true;
}

void ResourceStore::Delete() const {
    std::error_code error;
    std::filesystem::remove_all(m_folder, error);
}

}  // namespace korvane
