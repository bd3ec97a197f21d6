#pragma once

#include <optional>
#include <string>

#include "base/Bytes.h"

namespace korvane {

/// The signature file that travels beside the packed module, as the asset loader names it.
inline constexpr const char* kModuleSignatureAsset = "HotUpdateScripts.bytes.sig";

/// A detached Ed25519 signature of `a_data` with a private key in PEM; nothing, with the reason
/// in `a_error`, when the key cannot be read or is not an Ed25519 key.
std::optional<Bytes> SignModule(ByteSpan a_data, const std::string& a_privateKeyPem, std::string* a_error = nullptr);

/// True when `a_signature` is a valid Ed25519 signature of `a_data` under the public key in PEM.
/// A key that cannot be read verifies nothing.
bool VerifyModuleSignature(ByteSpan a_data, ByteSpan a_signature, const std::string& a_publicKeyPem,
                           std::string* a_error = nullptr);

}  // namespace korvane
