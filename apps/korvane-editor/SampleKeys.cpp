#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cstdio>
#include <filesystem>
#include <string>

// Makes the Ed25519 key pair that the sample's packs are signed with, in the given folder, once:
// a pair that exists is kept, so that packs signed earlier still verify. No key is committed.
int main(int a_argc, char** a_argv) {
    if (a_argc != 2) {
        std::fprintf(stderr, "usage: korvane-sample-keys FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = a_argv[1];
    const std::filesystem::path privatePath = folder / "private.pem";
    const std::filesystem::path publicPath = folder / "public.pem";
    if (std::filesystem::exists(privatePath) && std::filesystem::exists(publicPath))
        return 0;
    std::filesystem::create_directories(folder);
    EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
    if (!key) {
        std::fprintf(stderr, "korvane-sample-keys: no Ed25519 key could be made\n");
        return 1;
    }
    bool written = false;
    if (std::FILE* out = std::fopen(privatePath.c_str(), "wb")) {
        written = PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
        written = std::fclose(out) == 0 && written;
    }
    if (std::FILE* out = written ? std::fopen(publicPath.c_str(), "wb") : nullptr) {
        written = PEM_write_PUBKEY(out, key) == 1;
        written = std::fclose(out) == 0 && written;
    } else {
        written = false;
    }
    EVP_PKEY_free(key);
    if (!written) {
        std::fprintf(stderr, "korvane-sample-keys: cannot write %s\n", folder.string().c_str());
        return 1;
    }
    std::printf("wrote %s and %s\n", privatePath.string().c_str(), publicPath.string().c_str());
    return 0;
}
