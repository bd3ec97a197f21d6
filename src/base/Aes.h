#pragma once

#include <optional>

#include "base/Bytes.h"

namespace korvane {

enum class EAesMode { Ecb, Cbc };
enum class EAesPadding { Pkcs7, None };

/// AES block encryption. The key's length picks the variant: 16 bytes for AES-128, 24 or 32 for the
/// wider ones. CBC takes a 16-byte initialisation vector; ECB ignores it.
///
/// Each call yields nothing when it cannot be done: a key of another length, a missing vector,
/// unpadded data that is not whole blocks, or (decrypting with PKCS7) padding that is not valid.
class Aes final {
public:
    static std::optional<Bytes> Encrypt(ByteSpan a_data, ByteSpan a_key, EAesMode a_mode, EAesPadding a_padding,
                                        ByteSpan a_iv = {});
    static std::optional<Bytes> Decrypt(ByteSpan a_data, ByteSpan a_key, EAesMode a_mode, EAesPadding a_padding,
                                        ByteSpan a_iv = {});
};

}  // namespace korvane
