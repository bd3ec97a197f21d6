#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/VirtualDiskFileSource.h"

namespace korvane {

/// A virtual disk as a file source, from its own records. An unreadable disk gives nothing, with
/// the reason in `a_error`, so that the store treats it as missing.
std::unique_ptr<VirtualDiskFileSource> OpenDiskSource(const std::filesystem::path& a_disk,
                                                      std::string* a_error = nullptr);

}  // namespace korvane
