/*
 * Works in a fixed order: create a temporary file, write, flush, close, rename over the target,
 * flush the directory. The data must be on the disk before the rename, or a crash could leave the
 * target's name on a file with missing contents. A step that fails up to the rename deletes the
 * temporary file.
 */
#include "base/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "base/Format.h"

namespace korvane {
namespace {

// Reads errno, so call it before close or unlink, which may overwrite the cause.
bool Fail(std::string* a_error, std::string_view a_what, const std::filesystem::path& a_path) {
    if (a_error)
        *a_error = Format("{0} {1}: {2}", a_what, a_path.string(), std::strerror(errno));
    return false;
}

// The rename is only lasting once the directory that holds the name is flushed too.
void SyncDirectory(const std::filesystem::path& a_directory) {
    // A bare file name has an empty parent path, which stands for the current directory.
    const int fd = ::open(a_directory.empty() ? "." : a_directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

bool WriteFileAtomic(const std::filesystem::path& a_path, ByteSpan a_bytes, std::string* a_error) {
    static std::atomic<unsigned> s_serial{0};
    std::filesystem::path temporary = a_path;
    // The process id separates processes and the counter separates calls within one; O_EXCL
    // refuses a name that still exists.
    temporary += Format(".tmp{0}-{1}", ::getpid(), s_serial.fetch_add(1));

    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return Fail(a_error, "cannot create", temporary);

    std::size_t written = 0;
    while (written < a_bytes.size()) {
        const ssize_t n = ::write(fd, a_bytes.data() + written, a_bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            Fail(a_error, "cannot write", temporary);
            ::close(fd);
            ::unlink(temporary.c_str());
            return false;
        }
        // A write may accept only part of the bytes, so the next one starts after them.
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        Fail(a_error, "cannot flush", temporary);
        ::close(fd);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::close(fd) != 0) {
        Fail(a_error, "cannot close", temporary);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), a_path.c_str()) != 0) {
        Fail(a_error, "cannot replace", a_path);
        ::unlink(temporary.c_str());
        return false;
    }
    SyncDirectory(a_path.parent_path());
    return true;
}

}  // namespace korvane
