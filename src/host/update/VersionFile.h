#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Bytes.h"

namespace korvane {

/// One file of a version list or of a virtual disk.
struct VFile {
    /// The file's path relative to the store, with '/' between folders.
    std::string name;
    std::int64_t len = 0;
    /// CRC-32 of the content as 8 hexadecimal digits, most significant first.
    std::string hash;
    std::int64_t id = 0;
    /// Where the content starts inside the disk; -1 when the file is not in one.
    std::int64_t offset = -1;

    bool operator==(const VFile&) const = default;
};

/// The resource version and the files of a version list ("ver"). With the virtual disk in use,
/// entry 0 is the disk "res" itself.
struct VersionList {
    std::int32_t version = 0;
    std::vector<VFile> files;
};

/// The store's own file names, which no listed resource may take.
inline constexpr std::string_view kVersionFileName = "ver";
inline constexpr std::string_view kShippedVersionFileName = "ver.tmp";
inline constexpr std::string_view kDiskFileName = "res";

/// The CRC-32 text of a hash field: 8 lower-case hexadecimal digits.
std::string Crc32Text(std::uint32_t a_crc);
/// CRC-32 of a whole file, read in pieces; nothing when it cannot be read.
std::optional<std::uint32_t> Crc32OfFile(const std::filesystem::path& a_path);
/// Hash texts compare without regard to letter case.
bool SameHash(std::string_view a_left, std::string_view a_right);

/// Both readers treat the bytes as outside input and make the whole list unreadable for any of:
/// a name not in its one spelling (parts between single '/', none empty, "." or ".."), a name
/// that is or lies under one of the store's own files, a name listed twice or as a folder of
/// another entry (letter case aside), a hash that is not 8 hexadecimal digits, a negative length, lengths that add up
/// past the largest int64, or a count or length the bytes cannot hold. Nothing is allocated for a
/// count before it is known to fit. The reason goes to `a_error`.
std::optional<VersionList> ReadVersionList(ByteSpan a_bytes, std::string* a_error = nullptr);
std::optional<VersionList> ReadVersionFile(const std::filesystem::path& a_path, std::string* a_error = nullptr);
/// The version number alone, or -1 when the file is missing or unreadable.
std::int32_t ReadVersionNumber(const std::filesystem::path& a_path);
Bytes WriteVersionList(const VersionList& a_list);

/// The records of a virtual disk ("res"), with each entry's `offset` set. Only the records are
/// read; the disk is unreadable unless its contents fill the rest of the file exactly.
std::optional<std::vector<VFile>> ReadDiskIndex(const std::filesystem::path& a_path, std::string* a_error = nullptr);
/// The records that start a disk holding `a_files` in this order.
Bytes WriteDiskRecords(const std::vector<VFile>& a_files);

/// Where one file of a new disk comes from: `length` bytes of `source` from `sourceOffset`.
struct DiskEntry {
    VFile file;
    std::filesystem::path source;
    std::int64_t sourceOffset = 0;
};

/// Writes a disk beside `a_target`, syncs it and renames it over the target, so that a crash
/// leaves the old disk or the new one. Contents are streamed, never held whole. A source that
/// is shorter than its entry's length fails the write and leaves the target untouched.
bool WriteDisk(const std::filesystem::path& a_target, const std::vector<DiskEntry>& a_entries,
               std::string* a_error = nullptr);

}  // namespace korvane
