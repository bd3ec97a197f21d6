#pragma once

#include <string>
#include <string_view>

namespace korvane {

/// The lobby channel's cipher: AES-128-CBC under a 16-byte key, with one initialisation vector
/// for every message (`key1`, shared with the lobby server). The plaintext is padded with zero
/// bytes and ends in a byte giving their count, so its length is a multiple of 16; decryption
/// keeps that padding. Bytes are held in strings, as the scripts see them.
class AESEncryption {
public:
    /// The initialisation vector, from the setting `AESEncryption.key1`; empty until it is set.
    static const std::string& GetKey1();
    static void SetKey1(std::string a_strKey1);

    /// Pads and encrypts. Throws `std::invalid_argument` unless the key and `key1` are 16 bytes.
    static std::string AESEncrypt(std::string_view a_inputByteArray, std::string_view a_strKey);
    /// Decrypts every block, padding kept. Throws `std::invalid_argument` for a bad key or `key1`
    /// and for a ciphertext that is not whole blocks.
    static std::string AESDecrypt(std::string_view a_cipherText, std::string_view a_strKey);

    /// The same under an initialisation vector of the caller's, as a lobby server uses them.
    static std::string AESEncrypt(std::string_view a_inputByteArray, std::string_view a_strKey,
                                  std::string_view a_strIv);
    static std::string AESDecrypt(std::string_view a_cipherText, std::string_view a_strKey, std::string_view a_strIv);

    /// The padded length of `a_nLength` bytes: room for the count byte, rounded up to a block.
    static std::size_t PaddedLength(std::size_t a_nLength) { return (a_nLength + 1 + 15) / 16 * 16; }
};

}  // namespace korvane
