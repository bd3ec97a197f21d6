// The version list "ver", as it comes from the resource server. A list that reads must write back to
// bytes that read as the same list.

#include "host/update/VersionFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_data, std::size_t a_size) {
    std::string error;
    const auto list = korvane::ReadVersionList(korvane::ByteSpan(a_data, a_size), &error);
    if (!list) {
        if (error.empty())
            std::abort();
        return 0;
    }
    const auto again = korvane::ReadVersionList(korvane::WriteVersionList(*list));
    if (!again || again->version != list->version || again->files != list->files)
        std::abort();
    return 0;
}
