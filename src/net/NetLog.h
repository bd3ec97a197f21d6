#pragma once

#include <fmt/format.h>

#include <string_view>

namespace korvane {

/// The network floor's log lines, by module ("net", "common"). The shipped build prints nothing;
/// the diagnostic build prints them to standard error.
void WriteNetLog(std::string_view a_module, bool a_bError, std::string_view a_text);

template <class... A>
void NetLog(std::string_view a_module, fmt::format_string<A...> a_format, A&&... a_args) {
#ifdef KORVANE_DIAGNOSTIC
    WriteNetLog(a_module, false, fmt::format(a_format, std::forward<A>(a_args)...));
#else
    (void)a_module;
    (void)a_format;
    ((void)a_args, ...);
#endif
}

template <class... A>
void NetLogError(fmt::format_string<A...> a_format, A&&... a_args) {
#ifdef KORVANE_DIAGNOSTIC
    WriteNetLog("net", true, fmt::format(a_format, std::forward<A>(a_args)...));
#else
    (void)a_format;
    ((void)a_args, ...);
#endif
}

}  // namespace korvane
