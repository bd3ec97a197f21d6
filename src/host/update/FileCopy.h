#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/Bytes.h"

namespace korvane {

/// Copies bytes of one file into the store a piece at a time, so that a long copy can show its
/// progress frame by frame. The bytes go to a temporary file, which is synced and renamed over the
/// target only once whole: a failed or abandoned copy leaves the target as it was and no partial file.
class FileCopy final {
public:
    /// `a_length` bytes of `a_source` from `a_offset`; a negative length copies to the source's end.
    FileCopy(std::filesystem::path a_source, std::filesystem::path a_target, std::filesystem::path a_temporary,
             std::int64_t a_offset = 0, std::int64_t a_length = -1);
    ~FileCopy();
    FileCopy(const FileCopy&) = delete;
    FileCopy& operator=(const FileCopy&) = delete;

    /// Copies up to `a_maxBytes`; true once the copy has ended, well or not.
    bool Step(std::int64_t a_maxBytes);
    /// Copies to the end.
    bool Run() { return Step(INT64_MAX); }
    bool IsDone() const { return m_done; }
    /// Empty unless the copy failed.
    const std::string& GetError() const { return m_error; }
    float GetProgress() const;

private:
    bool Open();
    bool Finish();
    bool Fail(std::string a_error);

    std::filesystem::path m_source;
    std::filesystem::path m_target;
    std::filesystem::path m_temporary;
    std::int64_t m_offset;
    std::int64_t m_length;
    std::int64_t m_copied = 0;
    std::ifstream m_in;
    std::FILE* m_out = nullptr;
    bool m_opened = false;
    bool m_done = false;
    std::string m_error;
};

/// Writes a small file of the store whole: to "NAME.new" beside it, synced, then renamed over it.
bool WriteStoreFile(const std::filesystem::path& a_path, ByteSpan a_bytes, std::string* a_error = nullptr);
/// Removes a file of the store; a failure is logged, since what it leaves is only redundant.
void RemoveStoreFile(const std::filesystem::path& a_path);
/// Makes a rename in `a_folder` reach the disk.
void SyncFolder(const std::filesystem::path& a_folder);

}  // namespace korvane
