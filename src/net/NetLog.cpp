/*
 * Prints log lines to standard error, one thread at a time.
 */
#include "net/NetLog.h"

#include <cstdio>
#include <mutex>

namespace korvane {

void WriteNetLog(std::string_view a_module, bool a_bError, std::string_view a_text) {
    static std::mutex lock;
    std::lock_guard guard(lock);
    // A view need not end in a null, so `%.*s` bounds each text by its length.
    std::fprintf(stderr, "[%.*s]%s %.*s\n", static_cast<int>(a_module.size()), a_module.data(),
                 a_bError ? " error:" : "", static_cast<int>(a_text.size()), a_text.data());
}

}  // namespace korvane
