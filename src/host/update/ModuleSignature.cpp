/*
 * Signs bytes and checks signatures with Ed25519 through OpenSSL's EVP interface. Both directions
 * first read the key from PEM text and refuse any other key type, then handle the whole data in
 * one call. Keys and contexts sit in owning pointers, so every early return frees them.
 */
#include "host/update/ModuleSignature.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace korvane {

namespace {

struct KeyFree {
    void operator()(EVP_PKEY* a_key) const { EVP_PKEY_free(a_key); }
};
struct ContextFree {
    void operator()(EVP_MD_CTX* a_context) const { EVP_MD_CTX_free(a_context); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Context = std::unique_ptr<EVP_MD_CTX, ContextFree>;

Key ReadKey(const std::string& a_pem, bool a_private) {
    // The BIO reads straight from the string's memory without copying it, so `a_pem` must stay
    // unchanged while the BIO lives, which is until this function returns.
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(a_pem.data(), static_cast<int>(a_pem.size())),
                                                  &BIO_free);
    if (!bio)
        return nullptr;
    Key key(a_private ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr)
                      : PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
    // PEM can hold other kinds of key, such as RSA; one of those is freed on return and reported
    // like an unreadable key.
    if (key && EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519)
        return nullptr;
    return key;
}

void SetError(std::string* a_error, const char* a_reason) {
    if (a_error)
        *a_error = a_reason;
}

}  // namespace

std::optional<Bytes> SignModule(ByteSpan a_data, const std::string& a_privateKeyPem, std::string* a_error) {
    const Key key = ReadKey(a_privateKeyPem, true);
    if (!key) {
        SetError(a_error, "the signing key is not an Ed25519 private key in PEM");
        return std::nullopt;
    }
    const Context context(EVP_MD_CTX_new());
    // An Ed25519 signature is 64 bytes long. `length` goes in as the room available and comes back
    // as the bytes written.
    Bytes signature(64);
    std::size_t length = signature.size();
    // The digest argument is null because Ed25519 does its own hashing, and OpenSSL offers it only
    // as a one-shot call, without update steps.
    if (!context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(context.get(), signature.data(), &length, a_data.data(), a_data.size()) != 1) {
        SetError(a_error, "the module cannot be signed");
        return std::nullopt;
    }
    signature.resize(length);
    return signature;
}

bool VerifyModuleSignature(ByteSpan a_data, ByteSpan a_signature, const std::string& a_publicKeyPem,
                           std::string* a_error) {
    const Key key = ReadKey(a_publicKeyPem, false);
    if (!key) {
        SetError(a_error, "InitKorvane.publicKey is not an Ed25519 public key in PEM");
        return false;
    }
    const Context context(EVP_MD_CTX_new());
    // Only 1 means a match: OpenSSL returns 0 or a negative value for a mismatch or an error, and
    // comparing with 1 refuses both.
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestVerify(context.get(), a_signature.data(), a_signature.size(), a_data.data(), a_data.size()) != 1) {
        SetError(a_error, "the module's signature does not match InitKorvane.publicKey");
        return false;
    }
    return true;
}

}  // namespace korvane
