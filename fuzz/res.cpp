// The virtual disk "res", whose records the store reads from the file itself. A disk that reads must
// have its files end to end after the records, filling the file exactly; written afresh, its records
// take no more room than they did, since the writer spells every length in the fewest bytes.

#include "host/update/VersionFile.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

const std::filesystem::path& DiskPath() {
    static const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("korvane-fuzz-res-" + std::to_string(::getpid()));
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_data, std::size_t a_size) {
    {
        std::ofstream out(DiskPath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(a_data), static_cast<std::streamsize>(a_size));
        if (!out)
            std::abort();
    }
    std::string error;
    const auto files = korvane::ReadDiskIndex(DiskPath(), &error);
    if (!files) {
        if (error.empty())
            std::abort();
        return 0;
    }
    const korvane::Bytes records = korvane::WriteDiskRecords(*files);
    std::int64_t offset = files->empty() ? static_cast<std::int64_t>(a_size) : files->front().offset;
    if (static_cast<std::int64_t>(records.size()) > offset)
        std::abort();
    for (const korvane::VFile& file : *files) {
        if (file.offset != offset || file.len < 0)
            std::abort();
        offset += file.len;
    }
    if (offset != static_cast<std::int64_t>(a_size))
        std::abort();
    return 0;
}
