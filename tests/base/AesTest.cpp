/*
 * Checks AES encryption and decryption against known results, through padded round trips in both
 * modes, and on input that must be refused. Refusal shows as an empty optional, not as an
 * exception or altered data.
 */
#include "base/Aes.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

// Reads two digits per byte. A last odd digit is dropped, and std::stoi throws if a pair does not
// start with a hex digit.
Bytes Hex(std::string_view a_hex) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < a_hex.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(a_hex.substr(i, 2)), nullptr, 16)));
    return out;
}

// Comparing an empty optional with Bytes gives false, so a refusal fails these checks too.
TEST(Aes, MatchesThePublishedKnownAnswers) {
    // The standard's single-block example, and the first block of its CBC example.
    EXPECT_EQ(Aes::Encrypt(Hex("00112233445566778899aabbccddeeff"), Hex("000102030405060708090a0b0c0d0e0f"),
                           EAesMode::Ecb, EAesPadding::None),
              Hex("69c4e0d86a7b0430d8cdb78070b4c55a"));
    EXPECT_EQ(Aes::Encrypt(Hex("6bc1bee22e409f96e93d7e117393172a"), Hex("2b7e151628aed2a6abf7158809cf4f3c"),
                           EAesMode::Cbc, EAesPadding::None, Hex("000102030405060708090a0b0c0d0e0f")),
              Hex("7649abac8119b246cee98e9b12e9197d"));
}

TEST(Aes, Pkcs7AddsAWholeBlockToWholeBlocksAndComesOffAgain) {
    const Bytes key = ToBytes("0123456789abcdef");
    const Bytes iv = ToBytes("fedcba9876543210");
    for (const EAesMode mode : {EAesMode::Ecb, EAesMode::Cbc}) {
        for (const std::size_t size : {0u, 1u, 15u, 16u, 17u, 100u}) {
            const Bytes plain(size, 0x5A);
            const std::optional<Bytes> sealed = Aes::Encrypt(plain, key, mode, EAesPadding::Pkcs7, iv);
            ASSERT_TRUE(sealed);
            // Padding is added even to whole blocks: 15 bytes give 16, 16 give 32 and 100 give
            // 112.
            EXPECT_EQ(sealed->size(), (size / 16 + 1) * 16) << size;
            EXPECT_EQ(Aes::Decrypt(*sealed, key, mode, EAesPadding::Pkcs7, iv), plain) << size;
        }
    }
}

TEST(Aes, RefusesWhatCannotBeDoneInsteadOfGuessing) {
    const Bytes key = ToBytes("0123456789abcdef");
    const Bytes block(16, 0);
    // Nine bytes are no AES key length; the 32-byte key below is one.
    EXPECT_FALSE(Aes::Encrypt(block, ToBytes("short key"), EAesMode::Ecb, EAesPadding::Pkcs7));
    EXPECT_TRUE(Aes::Encrypt(block, Bytes(32, 1), EAesMode::Ecb, EAesPadding::Pkcs7)) << "AES-256 by key length";
    EXPECT_FALSE(Aes::Encrypt(block, key, EAesMode::Cbc, EAesPadding::None)) << "CBC without a vector";
    EXPECT_FALSE(Aes::Encrypt(Bytes(15, 0), key, EAesMode::Ecb, EAesPadding::None)) << "not whole blocks";
    EXPECT_FALSE(Aes::Decrypt(Bytes(17, 0), key, EAesMode::Ecb, EAesPadding::Pkcs7));

    // A block whose plain text ends in 0 has no valid PKCS7 padding.
    const std::optional<Bytes> sealed = Aes::Encrypt(block, key, EAesMode::Ecb, EAesPadding::None);
    ASSERT_TRUE(sealed);
    EXPECT_FALSE(Aes::Decrypt(*sealed, key, EAesMode::Ecb, EAesPadding::Pkcs7));
    // The same data opens without padding, so the refusal above came from the padding check and
    // not from the key.
    EXPECT_EQ(Aes::Decrypt(*sealed, key, EAesMode::Ecb, EAesPadding::None), block);
}

}  // namespace
}  // namespace korvane
