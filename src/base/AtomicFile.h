#pragma once

#include <filesystem>
#include <string>

#include "base/Bytes.h"

namespace korvane {

/// Replaces a file's contents all at once: the bytes go to a temporary file beside it, are
/// flushed to the disk, and the temporary file is renamed over the target. A reader, or a crash
/// at any point, sees the old contents or the new, never a mix.
///
/// Returns false, with the reason in `a_error` when given, if anything fails; the target is then
/// untouched and no temporary file is left behind.
bool WriteFileAtomic(const std::filesystem::path& a_path, ByteSpan a_bytes, std::string* a_error = nullptr);

}  // namespace korvane
