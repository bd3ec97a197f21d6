/*
 * Reads and writes the store's version list and its virtual disk, two formats that share one
 * layout of count and records. Reading goes through one bounded reader into ReadRecords, which
 * checks each record as it arrives and the names as a set at the end, so a caller gets a complete
 * list or none. A version list puts a 32-bit version before the count; a disk puts the contents
 * after the records, in record order and without gaps, so offsets are worked out from the lengths
 * and not stored. WriteDisk builds the new disk under a temporary name and renames it into place.
 */
#include "host/update/VersionFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

#include "base/Digest.h"
#include "engine/assets/FileSource.h"
#include "host/update/FileFaults.h"

namespace korvane {

namespace {

// The smallest record: a one-byte name, its length, and an 8-digit hash, each with its prefix.
constexpr std::int64_t kSmallestRecord = 1 + 1 + 8 + 1 + 8;
constexpr std::size_t kCopyPiece = 1 << 16;

/// Little-endian fields from a stream whose remaining size is known, so that no count or
/// length is believed beyond what is there.
class FieldReader {
public:
    FieldReader(std::istream& a_in, std::int64_t a_size) : m_in(a_in), m_remaining(a_size) {}

    std::int64_t Remaining() const { return m_remaining; }

    bool Raw(void* a_out, std::int64_t a_count) {
        // The test comes before the read and m_remaining shrinks only after a full read, so
        // Remaining() also tells how many bytes have been consumed; ReadDiskIndex relies on that
        // to find where the contents start.
        if (a_count > m_remaining)
            return false;
        m_in.read(static_cast<char*>(a_out), static_cast<std::streamsize>(a_count));
        if (!m_in)
            return false;
        m_remaining -= a_count;
        return true;
    }

    template <class T>
    std::optional<T> Integer() {
        std::array<std::uint8_t, sizeof(T)> bytes{};
        if (!Raw(bytes.data(), sizeof(T)))
            return std::nullopt;
        // Shifting byte by byte gives the same value whatever the host's own byte order: 2A 01 00
        // 00 becomes 42 + 256 = 298. The final cast keeps the low bits, so FF FF FF FF read as a
        // 32-bit signed field is -1.
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            value |= std::uint64_t{bytes[i]} << (8 * i);
        return static_cast<T>(value);
    }

    /// A 7-bit length prefix (at most five bytes, as for a 32-bit count) and that many bytes.
    std::optional<std::string> String() {
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            std::uint8_t byte = 0;
            // The shifts 0, 7, 14, 21 and 28 are the five bytes allowed; a fifth byte that still
            // has its high bit set leads to shift 35 and is refused. As an example, AC 02 gives 44
            // + (2 << 7) = 300.
            if (shift > 28 || !Raw(&byte, 1))
                return std::nullopt;
            length |= std::uint32_t{byte & 0x7Fu} << shift;
            if ((byte & 0x80) == 0)
                break;
        }
        // This must stay ahead of the string's allocation, or a few bytes of input could ask for
        // two gigabytes.
        if (length > 0x7FFFFFFFu || length > m_remaining)
            return std::nullopt;
        std::string text(length, '\0');
        if (!Raw(text.data(), length))
            return std::nullopt;
        return text;
    }

private:
    std::istream& m_in;
    std::int64_t m_remaining;
};

// Lowest byte first, the counterpart of FieldReader::Integer. Only the low a_size bytes of the
// value are written.
void PutInteger(Bytes& a_out, std::uint64_t a_value, int a_size) {
    for (int i = 0; i < a_size; ++i)
        a_out.push_back(static_cast<std::uint8_t>(a_value >> (8 * i)));
}

void PutString(Bytes& a_out, std::string_view a_text) {
    std::uint32_t length = static_cast<std::uint32_t>(a_text.size());
    // Seven bits go out per byte, lowest first, with the high bit set while more follow: 300 is
    // written as AC 02. An empty text is the single byte 00.
    while (length >= 0x80) {
        a_out.push_back(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    a_out.push_back(static_cast<std::uint8_t>(length));
    a_out.insert(a_out.end(), a_text.begin(), a_text.end());
}

// Name, length and hash must stay in the order in which ReadRecords takes them. The id and offset
// are not written, because the readers derive them from a record's position and the lengths before
// it.
void PutRecord(Bytes& a_out, const VFile& a_file) {
    PutString(a_out, a_file.name);
    PutInteger(a_out, static_cast<std::uint64_t>(a_file.len), 8);
    PutString(a_out, a_file.hash);
}

bool IsHashText(std::string_view a_hash) {
    return a_hash.size() == 8 && a_hash.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

/// The one spelling of a path the store accepts: parts between single '/', none empty, "." or
/// "..", so that two names that differ in text never name one file.
bool IsNormalName(std::string_view a_name) {
    if (!IsSafeRelativePath(a_name))
        return false;
    // The bound is <= so that a trailing slash is caught: for "a/" the second round starts at 2,
    // the size of the name, and finds an empty part. An empty name fails in the first round in the
    // same way.
    for (std::size_t start = 0; start <= a_name.size();) {
        const std::size_t end = std::min(a_name.find('/', start), a_name.size());
        const std::string_view part = a_name.substr(start, end - start);
        if (part.empty() || part == ".")
            return false;
        start = end + 1;
    }
    return true;
}

bool IsStoreFile(std::string_view a_name) {
    // Only the first folder matters for the store's own names, so "res/x" and "ver.tmp" are taken
    // while "version" is not. The hash rule looks at the last part instead, so "a/0012abcd" is
    // taken too. The comparison is by exact case, which is why ReadRecords passes a folded name.
    const std::string_view first = a_name.substr(0, a_name.find('/'));
    // "ver.*" and "res.*" are where the store writes a list or a disk before it takes its place.
    const auto ownOrBeside = [first](std::string_view a_own) {
        return first == a_own || (first.starts_with(a_own) && first.substr(a_own.size()).starts_with("."));
    };
    return ownOrBeside(kVersionFileName) || ownOrBeside(kDiskFileName) ||
           IsHashText(a_name.substr(a_name.rfind('/') + 1));
}

/// The name as a file system that does not tell letter case apart sees it, as those of some
/// devices do not.
std::string Folded(std::string_view a_name) {
    // Only the ASCII letters are folded; other bytes pass through unchanged.
    std::string folded(a_name);
    for (char& c : folded)
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
    return folded;
}

/// A name that two of the files take, or that is a folder of another file: the two could never
/// both be files of the store.
std::optional<std::string> TakenTwice(const std::vector<VFile>& a_files) {
    std::vector<std::string> names;
    names.reserve(a_files.size());
    for (const VFile& file : a_files)
        names.push_back(Folded(file.name));
    // Sorting puts equal names side by side and also serves the binary search below. That search
    // looks up each leading folder of a name: for "a/b/c" it tries "a" and then "a/b", and a hit
    // means that a file is also needed as a folder. The name returned is the folded spelling, not
    // the listed one.
    std::sort(names.begin(), names.end());
    if (const auto twice = std::adjacent_find(names.begin(), names.end()); twice != names.end())
        return *twice;
    for (const std::string_view name : names)
        for (std::size_t slash = name.find('/'); slash != std::string_view::npos; slash = name.find('/', slash + 1))
            if (std::binary_search(names.begin(), names.end(), name.substr(0, slash)))
                return std::string(name.substr(0, slash));
    return std::nullopt;
}

// Always returns false so that a bool function can return the call itself. A null a_error just
// drops the reason.
bool Fail(std::string* a_error, std::string a_reason) {
    if (a_error)
        *a_error = std::move(a_reason);
    return false;
}

/// The count and records of either file; a download in progress is named by its hash, so no
/// listed file may be. `a_allowDiskEntry` lets entry 0 be the disk itself.
std::optional<std::vector<VFile>> ReadRecords(FieldReader& a_in, bool a_allowDiskEntry, std::string* a_error) {
    const auto count = a_in.Integer<std::int32_t>();
    if (!count) {
        Fail(a_error, "the list ends before its count");
        return std::nullopt;
    }
    // Dividing what remains by the smallest record bounds the count before memory is reserved for
    // it: with 40 bytes left, at most 40 / 19 = 2 records are believed.
    if (*count < 0 || *count > a_in.Remaining() / kSmallestRecord) {
        Fail(a_error, fmt::format("the count {} does not fit in the list", *count));
        return std::nullopt;
    }
    std::vector<VFile> files;
    files.reserve(static_cast<std::size_t>(*count));
    // Every sum of lengths the store makes (a download's size, a disk's offsets) is a part of this.
    std::int64_t total = 0;
    for (std::int32_t i = 0; i < *count; ++i) {
        VFile file;
        auto name = a_in.String();
        // Each field is read only if the one before it was, so an empty hash stands for a failure
        // in any of the three.
        const auto len = name ? a_in.Integer<std::int64_t>() : std::nullopt;
        auto hash = len ? a_in.String() : std::nullopt;
        if (!hash) {
            Fail(a_error, fmt::format("the list ends inside entry {}", i));
            return std::nullopt;
        }
        // The exemption needs the exact spelling "res" in entry 0. "RES" there, or "res" in a
        // later entry, falls through to the store-name test and is refused.
        const bool diskItself = a_allowDiskEntry && i == 0 && *name == kDiskFileName;
        if (!IsNormalName(*name)) {
            Fail(a_error, fmt::format("entry {} has a name that is not a plain relative path", i));
            return std::nullopt;
        }
        if (!diskItself && IsStoreFile(Folded(*name))) {
            Fail(a_error, fmt::format("entry {} has a name that would overwrite the store's own files", i));
            return std::nullopt;
        }
        if (*len < 0) {
            Fail(a_error, fmt::format("entry {} has a negative length", i));
            return std::nullopt;
        }
        // Compared by subtraction because total + *len could itself overflow. It needs the
        // negative lengths to be turned away first.
        if (*len > std::numeric_limits<std::int64_t>::max() - total) {
            Fail(a_error, fmt::format("the lengths up to entry {} add up to more than any file can hold", i));
            return std::nullopt;
        }
        total += *len;
        if (!IsHashText(*hash)) {
            Fail(a_error, fmt::format("entry {} has a hash that is not 8 hexadecimal digits", i));
            return std::nullopt;
        }
        file.name = std::move(*name);
        file.len = *len;
        file.hash = std::move(*hash);
        // The id is the record's position in the list, counted from 0.
        file.id = i;
        files.push_back(std::move(file));
    }
    if (const auto twice = TakenTwice(files)) {
        Fail(a_error, fmt::format("\"{}\" is listed twice, or as a folder of another entry", *twice));
        return std::nullopt;
    }
    return files;
}

std::optional<VersionList> ReadList(FieldReader& a_in, std::string* a_error) {
    const auto version = a_in.Integer<std::int32_t>();
    if (!version) {
        Fail(a_error, "the list ends before its version");
        return std::nullopt;
    }
    auto files = ReadRecords(a_in, true, a_error);
    if (!files)
        return std::nullopt;
    return VersionList{*version, std::move(*files)};
}

std::optional<std::int64_t> FileSize(const std::filesystem::path& a_path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(a_path, error);
    if (error)
        return std::nullopt;
    return static_cast<std::int64_t>(size);
}

bool SyncFile(std::FILE* a_file, const std::filesystem::path& a_path) {
    // The order matters: fflush hands the C library's buffer to the system, and fsync then pushes
    // it to the device. An fsync alone would miss bytes still held in the buffer.
    return std::fflush(a_file) == 0 && !FileFaults::Fails(EFileOp::Sync, a_path) && ::fsync(::fileno(a_file)) == 0;
}

// The rename itself reaches the disk only once its folder is synced.
void SyncFolder(const std::filesystem::path& a_folder) {
    // A bare file name has an empty parent path, which stands for the current folder. Failure here
    // is not reported, since the rename has already happened.
    const int folder = ::open(a_folder.empty() ? "." : a_folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

}  // namespace

std::string Crc32Text(std::uint32_t a_crc) {
    return fmt::format("{:08x}", a_crc);
}

std::optional<std::uint32_t> Crc32OfFile(const std::filesystem::path& a_path) {
    std::ifstream in(a_path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::vector<char> piece(kCopyPiece);
    std::uint32_t crc = 0;
    // The last read usually comes up short and sets the stream's end and fail flags, so gcount()
    // and not the state says how much to hash. The running value is passed back in, which makes
    // the pieces count as one content. Only bad() marks a real read error afterwards.
    while (in) {
        in.read(piece.data(), static_cast<std::streamsize>(piece.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        crc = Digest::Crc32(AsBytes(std::string_view(piece.data(), got)), crc);
    }
    if (in.bad())
        return std::nullopt;
    return crc;
}

bool SameHash(std::string_view a_left, std::string_view a_right) {
    if (a_left.size() != a_right.size())
        return false;
    for (std::size_t i = 0; i < a_left.size(); ++i) {
        const auto lower = [](char a_c) { return a_c >= 'A' && a_c <= 'Z' ? static_cast<char>(a_c + 32) : a_c; };
        if (lower(a_left[i]) != lower(a_right[i]))
            return false;
    }
    return true;
}

std::optional<VersionList> ReadVersionList(ByteSpan a_bytes, std::string* a_error) {
    std::istringstream in(std::string(AsText(a_bytes)), std::ios::binary);
    FieldReader reader(in, static_cast<std::int64_t>(a_bytes.size()));
    return ReadList(reader, a_error);
}

std::optional<VersionList> ReadVersionFile(const std::filesystem::path& a_path, std::string* a_error) {
    std::ifstream in(a_path, std::ios::binary);
    const auto size = FileSize(a_path);
    if (!in || !size) {
        Fail(a_error, "the list cannot be opened");
        return std::nullopt;
    }
    FieldReader reader(in, *size);
    return ReadList(reader, a_error);
}

std::int32_t ReadVersionNumber(const std::filesystem::path& a_path) {
    // The whole list is parsed and checked, so one bad record gives -1 even if the version field
    // itself was readable.
    const auto list = ReadVersionFile(a_path);
    return list ? list->version : -1;
}

Bytes WriteVersionList(const VersionList& a_list) {
    Bytes out;
    PutInteger(out, static_cast<std::uint32_t>(a_list.version), 4);
    PutInteger(out, static_cast<std::uint32_t>(a_list.files.size()), 4);
    for (const VFile& file : a_list.files)
        PutRecord(out, file);
    return out;
}

std::optional<std::vector<VFile>> ReadDiskIndex(const std::filesystem::path& a_path, std::string* a_error) {
    std::ifstream in(a_path, std::ios::binary);
    const auto size = FileSize(a_path);
    if (!in || !size) {
        Fail(a_error, "the disk cannot be opened");
        return std::nullopt;
    }
    FieldReader reader(in, *size);
    auto files = ReadRecords(reader, false, a_error);
    if (!files)
        return std::nullopt;
    // What the records consumed is where the first content starts. For a 100-byte disk with two
    // smallest records, that is 4 + 2 * 19 = 42; lengths 30 and 28 then give offsets 42 and 72 and
    // end exactly at 100.
    std::int64_t offset = *size - reader.Remaining();
    for (VFile& file : *files) {
        if (file.len > *size - offset) {
            Fail(a_error, fmt::format("the content of \"{}\" runs past the end of the disk", file.name));
            return std::nullopt;
        }
        file.offset = offset;
        offset += file.len;
    }
    if (offset != *size) {
        Fail(a_error, "the disk holds bytes after its last file");
        return std::nullopt;
    }
    return files;
}

Bytes WriteDiskRecords(const std::vector<VFile>& a_files) {
    Bytes out;
    PutInteger(out, static_cast<std::uint32_t>(a_files.size()), 4);
    for (const VFile& file : a_files)
        PutRecord(out, file);
    return out;
}

bool WriteDisk(const std::filesystem::path& a_target, const std::vector<DiskEntry>& a_entries, std::string* a_error) {
    // The temporary file lies in the target's own folder, so the rename stays within one file
    // system. IsStoreFile keeps listed files away from names such as "res.new".
    std::filesystem::path temporary = a_target;
    temporary += ".new";
    std::FILE* out = FileFaults::Fails(EFileOp::Open, temporary) ? nullptr : std::fopen(temporary.c_str(), "wb");
    if (!out)
        return Fail(a_error, "cannot create " + temporary.filename().string());
    bool ok = true;
    std::string reason;
    std::vector<VFile> records;
    records.reserve(a_entries.size());
    for (const DiskEntry& entry : a_entries)
        records.push_back(entry.file);
    // The records can go first because they hold lengths, not offsets. Contents must follow in the
    // same order as a_entries, or ReadDiskIndex would assign them to the wrong files.
    const Bytes head = WriteDiskRecords(records);
    ok = std::fwrite(head.data(), 1, head.size(), out) == head.size();
    std::vector<char> piece(kCopyPiece);
    for (const DiskEntry& entry : a_entries) {
        if (!ok)
            break;
        std::ifstream in(entry.source, std::ios::binary);
        in.seekg(entry.sourceOffset);
        std::int64_t left = entry.file.len;
        while (ok && left > 0) {
            // A length of 150000 is copied as 65536, 65536 and 18928 bytes; a length of 0 reads
            // nothing.
            const auto want = static_cast<std::streamsize>(std::min<std::int64_t>(left, kCopyPiece));
            in.read(piece.data(), want);
            if (FileFaults::Fails(EFileOp::Read, entry.source)) {
                ok = false;
                reason = "cannot read \"" + entry.file.name + "\"";
                break;
            }
            // A source that could not be opened or positioned ends here as well, because gcount()
            // is then 0.
            if (in.gcount() != want) {
                ok = false;
                reason = "\"" + entry.file.name + "\" is shorter than its listed length";
                break;
            }
            ok = !FileFaults::Fails(EFileOp::Write, temporary) &&
                 std::fwrite(piece.data(), 1, static_cast<std::size_t>(want), out) == static_cast<std::size_t>(want);
            left -= want;
        }
    }
    ok = ok && SyncFile(out, temporary);
    // fclose stands first so that it runs even after a failure; its own result counts because
    // closing can still report a write error.
    ok = (std::fclose(out) == 0) && ok;
    std::error_code error;
    if (ok && FileFaults::Fails(EFileOp::Rename, a_target))
        ok = false;
    if (ok)
        std::filesystem::rename(temporary, a_target, error);
    // The old target has not been touched at this point, so removing the temporary file is all the
    // cleanup needed.
    if (!ok || error) {
        std::filesystem::remove(temporary, error);
        return Fail(a_error, reason.empty() ? "cannot write " + a_target.filename().string() : reason);
    }
    SyncFolder(a_target.parent_path());
    return true;
}

}  // namespace korvane
