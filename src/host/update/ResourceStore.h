#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/update/VersionFile.h"

namespace korvane {

/// The local resource store (the folder "DLC/" of the persistent data path): the server's list
/// "ver", the shipped list "ver.tmp", the virtual disk "res", and resource files beside them that
/// were copied or downloaded and wait to be merged into the disk.
///
/// Whatever a run was doing when it stopped, the store can tell where every listed file can be
/// read right now, and bring the disk to hold exactly what a list names.
class ResourceStore final {
public:
    /// `a_shippedDisk`, when given, is the disk shipped with the application; files that a list
    /// names as they were shipped are taken from it rather than fetched again.
    explicit ResourceStore(std::filesystem::path a_folder, std::filesystem::path a_shippedDisk = {});

    const std::filesystem::path& GetFolder() const { return m_folder; }
    std::filesystem::path PathOf(std::string_view a_name) const;
    std::filesystem::path VersionPath() const { return PathOf(kVersionFileName); }
    std::filesystem::path ShippedVersionPath() const { return PathOf(kShippedVersionFileName); }
    std::filesystem::path DiskPath() const { return PathOf(kDiskFileName); }

    /// The records of the store's disk, or nothing when it is missing or unreadable.
    std::optional<std::vector<VFile>> ReadDisk() const;

    /// For each entry of `a_list` (entry 0, the disk itself, gives nothing), where its exact bytes
    /// are now: the store's disk, a separate file whose length and CRC-32 match, or the shipped
    /// disk, tried in that order. Nothing where it must be downloaded.
    std::vector<std::optional<DiskEntry>> Locate(const VersionList& a_list) const;

    /// True when every file of `a_list` can be read right now, so that `Merge` can take it in.
    /// A list the store cannot supply is stale: it no longer describes what is there.
    bool CanSupply(const VersionList& a_list) const;

    /// Makes the disk hold exactly the files of `a_list`, in list order. The new disk is written
    /// beside the old, synced and renamed over it; only then are the separate files it took in
    /// removed. When the disk holds the list already nothing is written. Fails, leaving the store
    /// as it was, when a file is nowhere to be found or the disk cannot be written.
    bool Merge(const VersionList& a_list, std::string* a_error = nullptr) const;
    /// True when the disk holds exactly the files of `a_list`, in list order.
    bool DiskHolds(const VersionList& a_list) const;
    /// The same, with nothing left beside the disk to merge.
    bool HoldsExactly(const VersionList& a_list) const;
    /// A list of what the disk holds, the disk itself as entry 0, under `a_version`; nothing when
    /// there is no readable disk.
    std::optional<VersionList> ListOfDisk(std::int32_t a_version) const;

    /// Removes the store with everything in it.
    void Delete() const;

private:
    std::filesystem::path m_folder;
    std::filesystem::path m_shippedDisk;
};

}  // namespace korvane
