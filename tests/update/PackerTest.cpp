#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

#include "TempFolder.h"
#include "base/Aes.h"
#include "base/Digest.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/VirtualDiskFileSource.h"
#include "host/InitKorvane.h"
#include "host/Settings.h"
#include "host/update/DiskSource.h"
#include "host/update/ModuleSignature.h"
#include "host/update/Packer.h"

namespace korvane {
namespace {

using test::ReadText;
using test::TempFolder;
using test::WriteText;

constexpr const char* kKey = "PackerTestKey-16";

struct KeyPair {
    std::string privatePem;
    std::string publicPem;
};

// A fresh Ed25519 pair, so that no key is kept with the tests.
KeyPair MakeKeyPair() {
    EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
    const auto toPem = [key](bool a_private) {
        BIO* bio = BIO_new(BIO_s_mem());
        if (a_private)
            PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
        else
            PEM_write_bio_PUBKEY(bio, key);
        char* data = nullptr;
        const long size = BIO_get_mem_data(bio, &data);
        std::string pem(data, static_cast<std::size_t>(size));
        BIO_free(bio);
        return pem;
    };
    KeyPair pair{toPem(true), toPem(false)};
    EVP_PKEY_free(key);
    return pair;
}

class Packing : public ::testing::Test {
protected:
    Packing() {
        WriteText(folder / "project/Assets/Text/hello.txt", "hello");
        WriteText(folder / "project/Assets/HotUpdateResources/Data/Cmd.json", "{\"a\": 1}");
        WriteText(folder / "project/Assets/HotUpdateResources/Dll/Hidden~/HotUpdateScripts.dll", "return 42");
        options.project = folder / "project";
        options.out = folder / "out";
        options.version = 5;
        options.key = kKey;
    }

    std::optional<std::string> FromDisk(const std::string& a_name) {
        const auto disk = OpenDiskSource(options.out / "res");
        return disk ? disk->Read(a_name) : std::nullopt;
    }

    TempFolder folder;
    PackOptions options;
};

TEST_F(Packing, ListsTheDiskFirstAndEveryFileWithItsLengthAndCrc) {
    const VersionList list = Pack(options);
    const auto read = ReadVersionFile(options.out / "ver");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->version, 5);
    EXPECT_EQ(read->files, list.files);
    ASSERT_EQ(list.files.size(), 4u);
    EXPECT_EQ(list.files[0].name, "res");
    EXPECT_EQ(list.files[0].len, static_cast<std::int64_t>(std::filesystem::file_size(options.out / "res")));
    EXPECT_EQ(list.files[0].hash, Crc32Text(Digest::Crc32(AsBytes(ReadText(options.out / "res")))));
    EXPECT_EQ(list.files[1].name, "Assets/HotUpdateResources/Data/Cmd.json");
    EXPECT_EQ(list.files[2].name, kPackedModuleName);
    EXPECT_EQ(list.files[3].name, "Assets/Text/hello.txt");
    EXPECT_EQ(list.files[3].len, 5);
    EXPECT_EQ(list.files[3].hash, Crc32Text(Digest::Crc32(AsBytes("hello"))));
    // Hidden folders, the plain module among them, stay out.
    for (const VFile& file : list.files)
        EXPECT_EQ(file.name.find('~'), std::string::npos) << file.name;

    for (std::size_t i = 1; i < list.files.size(); ++i) {
        const std::string separate = ReadText(options.out / list.files[i].name);
        EXPECT_EQ(FromDisk(list.files[i].name), separate) << list.files[i].name;
    }
    EXPECT_EQ(FromDisk("Assets/Text/hello.txt"), "hello");
}

TEST_F(Packing, TheModuleIsEncryptedWithTheRootsKey) {
    Pack(options);
    const std::string packed = ReadText(options.out / kPackedModuleName);
    const auto plain = Aes::Decrypt(AsBytes(packed), AsBytes(kKey), EAesMode::Ecb, EAesPadding::Pkcs7);
    ASSERT_TRUE(plain);
    EXPECT_EQ(AsText(*plain), "return 42");

    // A short key falls back to the default key, as the host decrypts.
    options.key = "short";
    options.defaultKey = "DefaultKey-16abc";
    WriteText(folder / "other.lua", "return 7");
    options.module = folder / "other.lua";
    Pack(options);
    const auto fallback = Aes::Decrypt(AsBytes(ReadText(options.out / kPackedModuleName)), AsBytes("DefaultKey-16abc"),
                                       EAesMode::Ecb, EAesPadding::Pkcs7);
    ASSERT_TRUE(fallback);
    EXPECT_EQ(AsText(*fallback), "return 7");

    options.defaultKey.clear();
    EXPECT_THROW(Pack(options), PackError);

    // Characters decide which key is used; bytes, whether AES takes it.
    options.key = "密钥密钥密钥";
    options.defaultKey = "DefaultKey-16abc";
    Pack(options);
    EXPECT_TRUE(Aes::Decrypt(AsBytes(ReadText(options.out / kPackedModuleName)), AsBytes("DefaultKey-16abc"),
                             EAesMode::Ecb, EAesPadding::Pkcs7));
    options.key = "密钥密钥密钥密钥密钥密钥密钥密钥";
    try {
        Pack(options);
        ADD_FAILURE() << "a key of 48 bytes was taken";
    } catch (const PackError& error) {
        EXPECT_NE(std::string(error.what()).find("16, 24 or 32 bytes"), std::string::npos) << error.what();
    }
}

TEST_F(Packing, TheSameInputPacksToTheSameBytes) {
    Pack(options);
    const std::string ver = ReadText(options.out / "ver");
    const std::string res = ReadText(options.out / "res");
    options.out = folder / "again";
    Pack(options);
    EXPECT_EQ(ReadText(options.out / "ver"), ver);
    EXPECT_EQ(ReadText(options.out / "res"), res);
}

TEST_F(Packing, AFileTheDeviceCouldNotListFailsThePack) {
    WriteText(folder / "project/Assets/Text/0badf00d", "looks like a download in progress");
    EXPECT_THROW(Pack(options), PackError);
}

TEST_F(Packing, ASignedModuleVerifiesOnlyWithItsKeyAndItsBytes) {
    const KeyPair pair = MakeKeyPair();
    options.signingKeyPem = pair.privatePem;
    const VersionList list = Pack(options);
    const std::string signatureName = std::string(kPackedModuleName) + ".sig";
    EXPECT_TRUE(std::any_of(list.files.begin(), list.files.end(),
                            [&](const VFile& a_file) { return a_file.name == signatureName; }));
    const std::string module = ReadText(options.out / kPackedModuleName);
    const std::string signature = ReadText(options.out / signatureName);
    EXPECT_EQ(FromDisk(signatureName), signature);

    EXPECT_TRUE(VerifyModuleSignature(AsBytes(module), AsBytes(signature), pair.publicPem));
    std::string tampered = module;
    tampered[0] = static_cast<char>(tampered[0] ^ 1);
    std::string error;
    EXPECT_FALSE(VerifyModuleSignature(AsBytes(tampered), AsBytes(signature), pair.publicPem, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(VerifyModuleSignature(AsBytes(module), AsBytes(signature), MakeKeyPair().publicPem));
    EXPECT_FALSE(VerifyModuleSignature(AsBytes(module), AsBytes(""), pair.publicPem));
    EXPECT_FALSE(VerifyModuleSignature(AsBytes(module), AsBytes(signature), "not a key"));

    options.signingKeyPem = "not a key";
    EXPECT_THROW(Pack(options), PackError);
}

TEST(PackedSample, TheModuleLoadsFromTheDiskAndDecryptsWithTheSampleKey) {
    const std::filesystem::path sample = std::filesystem::path(KORVANE_SOURCE_DIR) / "sample";
    Settings settings;
    settings.Merge(sample / "settings.json");
    TempFolder folder;
    PackOptions options;
    options.project = sample;
    options.out = folder / "out";
    options.version = 1;
    options.key = settings.GetString("InitKorvane", "key");
    Pack(options);

    AssetLoader loader(OpenDiskSource(options.out / "res"));
    loader.SetSearchPaths({"Assets/HotUpdateResources/Dll"});
    const auto request = loader.Load<TextAsset>("HotUpdateScripts.bytes");
    ASSERT_EQ(request->GetError(), "");
    const auto plain = Aes::Decrypt(AsBytes(request->GetAsset<TextAsset>()->GetBytes()), AsBytes(options.key),
                                    EAesMode::Ecb, EAesPadding::Pkcs7);
    ASSERT_TRUE(plain);
    EXPECT_EQ(AsText(*plain), ReadText(sample / InitKorvane::DLLPath));
}

TEST(LayeredFileSource, TheTopLayerWinsAndTheRestFillIn) {
    TempFolder folder;
    WriteText(folder / "top/a.txt", "new a");
    WriteText(folder / "src/a", "old a");
    WriteText(folder / "src/b", "old b");
    ASSERT_TRUE(WriteDisk(folder / "res", {{VFile{"a.txt", 5, "00000000"}, folder / "src/a", 0},
                                           {VFile{"b.txt", 5, "00000000"}, folder / "src/b", 0}}));
    auto disk = OpenDiskSource(folder / "res");
    ASSERT_TRUE(disk);
    std::vector<std::unique_ptr<IFileSource>> layers;
    layers.push_back(std::make_unique<FolderFileSource>(folder / "top"));
    layers.push_back(std::move(disk));
    const LayeredFileSource source(std::move(layers));
    EXPECT_EQ(source.Read("a.txt"), "new a");
    EXPECT_EQ(source.Read("b.txt"), "old b");
    EXPECT_FALSE(source.Exists("c.txt"));
    EXPECT_FALSE(source.Read("c.txt"));

    // A disk cut short after it was indexed gives nothing rather than part of a file.
    std::filesystem::resize_file(folder / "res", std::filesystem::file_size(folder / "res") - 1);
    EXPECT_FALSE(source.Read("b.txt"));
}

}  // namespace
}  // namespace korvane
