/*
 * Moves bytes into a temporary file, syncs it and renames it over the target, so the target's name
 * leads to the old content or to the complete new content. The first `Step` opens both files and
 * settles the range, further ones go on from `m_copied`, and the one that reaches `m_length` also
 * finishes. Each failure of a `FileCopy` ends in `Fail`, which marks the copy done too, so callers
 * must look at the error text to tell success from failure. `WriteStoreFile` takes the same path
 * in one call for bytes already in memory.
 */
#include "host/update/FileCopy.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>
#include <utility>
#include <vector>

#include "base/ErrorLog.h"
#include "host/update/FileFaults.h"

namespace korvane {

namespace {

constexpr std::size_t kPiece = 1 << 16;

// Closes the file whatever the sync gave, so the caller must not use `a_file` afterwards. The
// flush comes first because `fsync` covers only what has left the stdio buffer.
bool SyncAndClose(std::FILE* a_file, const std::filesystem::path& a_path) {
    const bool synced =
        std::fflush(a_file) == 0 && !FileFaults::Fails(EFileOp::Sync, a_path) && ::fsync(::fileno(a_file)) == 0;
    return (std::fclose(a_file) == 0) && synced;
}

bool RenameInto(const std::filesystem::path& a_from, const std::filesystem::path& a_to) {
    if (FileFaults::Fails(EFileOp::Rename, a_to))
        return false;
    std::error_code error;
    std::filesystem::rename(a_from, a_to, error);
    if (error)
        return false;
    // The new name is an entry of the folder, which syncing the file itself does not cover.
    SyncFolder(a_to.parent_path());
    return true;
}

void RemoveQuietly(const std::filesystem::path& a_path) {
    std::error_code error;
    std::filesystem::remove(a_path, error);
}

}  // namespace

// A bare file name has an empty parent path; it stands for the current folder here, since `open`
// rejects an empty name.
void SyncFolder(const std::filesystem::path& a_folder) {
    const int folder = ::open(a_folder.empty() ? "." : a_folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

FileCopy::FileCopy(std::filesystem::path a_source, std::filesystem::path a_target, std::filesystem::path a_temporary,
                   std::int64_t a_offset, std::int64_t a_length)
    : m_source(std::move(a_source)),
      m_target(std::move(a_target)),
      m_temporary(std::move(a_temporary)),
      m_offset(a_offset),
      m_length(a_length) {}

FileCopy::~FileCopy() {
    // Abandoned half way: the partial file goes, the target stays as it was.
    if (m_out) {
        std::fclose(m_out);
        RemoveQuietly(m_temporary);
    }
}

// The length is negative until `Open` settles a copy to the source's end, and zero for an empty
// range; both read as 0 rather than being divided by. A failed copy reads as 1, like a finished
// one.
float FileCopy::GetProgress() const {
    if (m_done)
        return 1.f;
    return m_length > 0 ? static_cast<float>(static_cast<double>(m_copied) / static_cast<double>(m_length)) : 0.f;
}

// Returns true because `Step` answers whether the copy has ended, not whether it went well; `Open`
// negates it to say that nothing was opened.
bool FileCopy::Fail(std::string a_error) {
    if (m_out) {
        std::fclose(m_out);
        m_out = nullptr;
    }
    RemoveQuietly(m_temporary);
    m_error = std::move(a_error);
    m_done = true;
    return true;
}

bool FileCopy::Open() {
    m_opened = true;
    std::error_code error;
    const auto size = std::filesystem::file_size(m_source, error);
    if (error || FileFaults::Fails(EFileOp::Open, m_source))
        return !Fail("cannot read " + m_source.string());
    // From offset 40 of a 100-byte source, a length of -1 becomes 60. From offset 120 it becomes
    // -20, which the next check refuses.
    if (m_length < 0)
        m_length = static_cast<std::int64_t>(size) - m_offset;
    if (m_offset < 0 || m_length < 0 || m_offset + m_length > static_cast<std::int64_t>(size))
        return !Fail(m_source.string() + " is shorter than its listed length");
    m_in.open(m_source, std::ios::binary);
    m_in.seekg(m_offset);
    if (!m_in)
        return !Fail("cannot read " + m_source.string());
    // The error is not read here: if the folder is still missing, `fopen` fails and reports it.
    std::filesystem::create_directories(m_temporary.parent_path(), error);
    m_out = FileFaults::Fails(EFileOp::Open, m_temporary) ? nullptr : std::fopen(m_temporary.c_str(), "wb");
    if (!m_out)
        return !Fail("cannot write " + m_temporary.string());
    return true;
}

// With 150000 bytes to copy and a budget of 100000, the first call copies pieces of 65536 and
// 34464 bytes and returns false; the second copies the last 50000 and finishes. An empty range
// finishes in the first call.
bool FileCopy::Step(std::int64_t a_maxBytes) {
    if (m_done)
        return true;
    if (!m_opened && !Open())
        return true;
    std::vector<char> piece(kPiece);
    std::int64_t budget = a_maxBytes;
    while (m_copied < m_length && budget > 0) {
        const auto want = static_cast<std::streamsize>(std::min<std::int64_t>({m_length - m_copied, budget, kPiece}));
        m_in.read(piece.data(), want);
        // The size was checked in `Open`, so a short read here means that the source shrank or
        // could not be read.
        if (m_in.gcount() != want || FileFaults::Fails(EFileOp::Read, m_source))
            return Fail("cannot read " + m_source.string());
        if (FileFaults::Fails(EFileOp::Write, m_temporary) ||
            std::fwrite(piece.data(), 1, static_cast<std::size_t>(want), m_out) != static_cast<std::size_t>(want))
            return Fail("cannot write " + m_temporary.string() + ": the disk may be full");
        m_copied += want;
        budget -= want;
    }
    if (m_copied < m_length)
        return false;
    return Finish();
}

bool FileCopy::Finish() {
    // `m_out` is emptied before the close, so that neither `Fail` nor the destructor closes the
    // file a second time.
    std::FILE* out = std::exchange(m_out, nullptr);
    if (!SyncAndClose(out, m_temporary))
        return Fail("cannot write " + m_temporary.string() + ": the disk may be full");
    if (!RenameInto(m_temporary, m_target))
        return Fail("cannot put " + m_target.string() + " in place");
    m_done = true;
    return true;
}

bool WriteStoreFile(const std::filesystem::path& a_path, ByteSpan a_bytes, std::string* a_error) {
    std::filesystem::path temporary = a_path;
    temporary += ".new";
    const auto fail = [&](const std::string& a_reason) {
        RemoveQuietly(temporary);
        if (a_error)
            *a_error = a_reason;
        return false;
    };
    std::FILE* out = FileFaults::Fails(EFileOp::Open, temporary) ? nullptr : std::fopen(temporary.c_str(), "wb");
    if (!out)
        return fail("cannot write " + temporary.string());
    const bool written = !FileFaults::Fails(EFileOp::Write, temporary) &&
                         std::fwrite(a_bytes.data(), 1, a_bytes.size(), out) == a_bytes.size();
    // `SyncAndClose` stands first in the condition so that the file is closed even when the write
    // failed.
    if (!SyncAndClose(out, temporary) || !written)
        return fail("cannot write " + temporary.string() + ": the disk may be full");
    if (!RenameInto(temporary, a_path))
        return fail("cannot put " + a_path.string() + " in place");
    return true;
}

// A file that is already gone is no error to `std::filesystem::remove`, so it logs nothing.
void RemoveStoreFile(const std::filesystem::path& a_path) {
    std::error_code error;
    if (FileFaults::Fails(EFileOp::Remove, a_path))
        error = std::make_error_code(std::errc::io_error);
    else
        std::filesystem::remove(a_path, error);
    if (error)
        ErrorLog::Warning("cannot remove " + a_path.string() + ": " + error.message());
}

}  // namespace korvane
