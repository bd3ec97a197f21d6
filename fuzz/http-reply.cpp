// The lobby channel's replies: Base64 text of an AES block that holds gzip bytes. The chain is tried
// whole, and each stage on its own, since a fault may lie past a stage the fuzzer rarely gets through.

#include "net/http/AESEncryption.h"
#include "net/http/CLZF2.h"

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kKey = "0123456789abcdef";
constexpr std::string_view kKey1 = "fedcba9876543210";

template <class F>
void Try(F&& a_stage) {
    try {
        a_stage();
    } catch (const std::exception&) {
        // A damaged reply is an error the caller reports; only a crash or a leak is a fault here.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_data, std::size_t a_size) {
    static const bool keyed = (korvane::AESEncryption::SetKey1(std::string(kKey1)), true);
    (void)keyed;
    const std::string_view input(reinterpret_cast<const char*>(a_data), a_size);
    Try([&] { korvane::CLZF2::UnGZip(korvane::AESEncryption::AESDecrypt(korvane::Base64Decode(input), kKey)); });
    Try([&] { korvane::Base64Decode(input); });
    Try([&] { korvane::AESEncryption::AESDecrypt(input, kKey); });
    Try([&] { korvane::CLZF2::UnGZip(input); });
    return 0;
}
