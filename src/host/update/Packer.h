#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "host/update/VersionFile.h"

namespace korvane {

/// A pack that cannot be made; the text names the file or setting.
class PackError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PackOptions {
    std::filesystem::path project;
    std::filesystem::path out;
    std::int32_t version = 0;
    /// The plain script module; empty takes the project's own module when it has one.
    std::filesystem::path module;
    /// The root's `key` and the fallback used when it is shorter than 16 characters, as the host
    /// decrypts with them.
    std::string key;
    std::string defaultKey;
    /// An Ed25519 private key in PEM; when set, the module's signature is listed beside it.
    std::optional<std::string> signingKeyPem;
};

/// The list name of the packed script module.
inline constexpr const char* kPackedModuleName = "Assets/HotUpdateResources/Dll/HotUpdateScripts.bytes";

/// Packs a project's `Assets` (folders ending in "~" stay out) into `a_options.out`: every
/// listed file on its own, the disk "res" holding them all, and the list "ver" whose entry 0 is
/// the disk. Files are listed in name order and nothing in the output depends on time, so the
/// same input packs to the same bytes. Returns the list written; throws `PackError`.
VersionList Pack(const PackOptions& a_options);

}  // namespace korvane
