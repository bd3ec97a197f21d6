#include "base/Aes.h"

#include <openssl/evp.h>

#include <memory>

namespace korvane {
namespace {

const EVP_CIPHER* Cipher(std::size_t a_keyLength, EAesMode a_mode) {
    const bool cbc = a_mode == EAesMode::Cbc;
    switch (a_keyLength) {
        case 16:
            return cbc ? EVP_aes_128_cbc() : EVP_aes_128_ecb();
        case 24:
            return cbc ? EVP_aes_192_cbc() : EVP_aes_192_ecb();
        case 32:
            return cbc ? EVP_aes_256_cbc() : EVP_aes_256_ecb();
        default:
            return nullptr;
    }
}

std::optional<Bytes> Run(bool a_encrypt, ByteSpan a_data, ByteSpan a_key, EAesMode a_mode, EAesPadding a_padding,
                         ByteSpan a_iv) {
    constexpr std::size_t kBlock = 16;
    const EVP_CIPHER* cipher = Cipher(a_key.size(), a_mode);
    if (!cipher || (a_mode == EAesMode::Cbc && a_iv.size() != kBlock))
        return std::nullopt;
    if ((a_padding == EAesPadding::None || !a_encrypt) && a_data.size() % kBlock != 0)
        return std::nullopt;

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    if (!context || EVP_CipherInit_ex(context.get(), cipher, nullptr, a_key.data(),
                                      a_mode == EAesMode::Cbc ? a_iv.data() : nullptr, a_encrypt ? 1 : 0) != 1)
        return std::nullopt;
    EVP_CIPHER_CTX_set_padding(context.get(), a_padding == EAesPadding::Pkcs7 ? 1 : 0);

    Bytes out(a_data.size() + kBlock);
    int written = 0;
    int tail = 0;
    if (EVP_CipherUpdate(context.get(), out.data(), &written, a_data.data(), static_cast<int>(a_data.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), out.data() + written, &tail) != 1)
        return std::nullopt;
    out.resize(static_cast<std::size_t>(written + tail));
    return out;
}

}  // namespace

std::optional<Bytes> Aes::Encrypt(ByteSpan a_data, ByteSpan a_key, EAesMode a_mode, EAesPadding a_padding,
                                  ByteSpan a_iv) {
    return Run(true, a_data, a_key, a_mode, a_padding, a_iv);
}

std::optional<Bytes> Aes::Decrypt(ByteSpan a_data, ByteSpan a_key, EAesMode a_mode, EAesPadding a_padding,
                                  ByteSpan a_iv) {
    return Run(false, a_data, a_key, a_mode, a_padding, a_iv);
}

}  // namespace korvane
