/*
 * Encrypts and decrypts strings with AES-128-CBC through OpenSSL. The two-argument overloads pass
 * the process-wide key1 as initialisation vector to the three-argument ones, which check the sizes
 * and call Run. Padding is added by AESEncrypt itself and stays on the result of AESDecrypt, so a
 * caller must cope with the extra bytes.
 */
#include "net/http/AESEncryption.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace korvane {

namespace {

constexpr std::size_t kBlock = 16;

std::string& Key1() {
    static std::string key1;
    return key1;
}

// OpenSSL takes bare pointers and reads 16 bytes from each, so the sizes have to be checked before
// Run.
void CheckKeys(std::string_view a_strKey, std::string_view a_strIv) {
    if (a_strKey.size() != kBlock)
        throw std::invalid_argument("the setting HttpManager.key must be 16 bytes");
    if (a_strIv.size() != kBlock)
        throw std::invalid_argument("the setting AESEncryption.key1 must be 16 bytes");
}

// Runs the cipher over whole blocks, with no padding scheme of its own.
std::string Run(std::string_view a_input, std::string_view a_strKey, std::string_view a_strIv, bool a_bEncrypt) {
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    const auto* key = reinterpret_cast<const unsigned char*>(a_strKey.data());
    const auto* iv = reinterpret_cast<const unsigned char*>(a_strIv.data());
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key, iv, a_bEncrypt ? 1 : 0) != 1)
        throw std::runtime_error("the cipher could not be set up");
    // With OpenSSL's own padding on, encryption would add another block and decryption would
    // expect and strip one. With it off, the final call fails unless the input is whole blocks.
    EVP_CIPHER_CTX_set_padding(context.get(), 0);
    // The spare block is the room EVP_CipherUpdate may need beyond the input size; the resize
    // below cuts the string to what was written.
    std::string output(a_input.size() + kBlock, '\0');
    int written = 0;
    int last = 0;
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    if (EVP_CipherUpdate(context.get(), out, &written, reinterpret_cast<const unsigned char*>(a_input.data()),
                         static_cast<int>(a_input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), out + written, &last) != 1)
        throw std::runtime_error("the cipher failed");
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

}  // namespace

const std::string& AESEncryption::GetKey1() {
    return Key1();
}

// The length is not checked here; a wrong one shows as an exception from the next two-argument
// call.
void AESEncryption::SetKey1(std::string a_strKey1) {
    Key1() = std::move(a_strKey1);
}

std::string AESEncryption::AESEncrypt(std::string_view a_inputByteArray, std::string_view a_strKey) {
    return AESEncrypt(a_inputByteArray, a_strKey, Key1());
}

std::string AESEncryption::AESDecrypt(std::string_view a_cipherText, std::string_view a_strKey) {
    return AESDecrypt(a_cipherText, a_strKey, Key1());
}

std::string AESEncryption::AESEncrypt(std::string_view a_inputByteArray, std::string_view a_strKey,
                                      std::string_view a_strIv) {
    CheckKeys(a_strKey, a_strIv);
    std::string plain(a_inputByteArray);
    // For 20 bytes PaddedLength gives 32, so 11 zeros and a byte of value 11 follow. For 16 bytes
    // it is also 32, with 15 zeros; for 15 bytes it is 16, with none. The count leaves out the
    // count byte itself.
    const std::size_t zeros = PaddedLength(plain.size()) - plain.size() - 1;
    plain.append(zeros, '\0');
    plain.push_back(static_cast<char>(zeros));
    return Run(plain, a_strKey, a_strIv, true);
}

std::string AESEncryption::AESDecrypt(std::string_view a_cipherText, std::string_view a_strKey,
                                      std::string_view a_strIv) {
    CheckKeys(a_strKey, a_strIv);
    if (a_cipherText.size() % kBlock != 0)
        throw std::invalid_argument("the ciphertext is not a whole number of blocks");
    return Run(a_cipherText, a_strKey, a_strIv, false);
}

}  // namespace korvane
