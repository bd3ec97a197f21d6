#pragma once

#include <any>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Format.h"

namespace korvane {

enum class ELogColor {
    Invalid = 0,
    Aqua = 1,
    Black = 2,
    Blue = 3,
    Brown = 4,
    DarkBlue = 5,
    Fuchsia = 6,
    Green = 7,
    Grey = 8,
    LightBlue = 9,
    Lime = 10,
    Maroon = 11,
    Navy = 12,
    Olive = 13,
    Orange = 14,
    Purple = 15,
    Red = 16,
    Silver = 17,
    Teal = 18,
    White = 19,
    Yellow = 20,
    Count = 21,
};

/// The host's logging facade: every subsystem reports its failures here with a `{n}` format,
/// optionally under a named module. The shipped build prints nothing, so a log call never has a
/// visible effect; the diagnostic build (`KORVANE_DIAGNOSTIC`) prints each line to standard error
/// as "[【module】][error] text". There a disabled module's plain lines are left out (`Log` and
/// `LogToFile` go under "Temp"), while warnings and errors always show. A call never fails,
/// whatever its format and arguments.
///
/// Messages that a user must see go to the error log (`base/ErrorLog.h`) instead.
class Logger final {
public:
    struct Module {
        std::string name;  // the display name, "【net】"
        std::string colorFormat = "{0}";
        bool enable = true;
    };

    // The `{n}` forms for host code.
    template <class... A>
    static void Log(std::string_view a_str, const A&... a_params) {
        static_assert(kFormattable<A...>, "a log argument that cannot be formatted");
        if constexpr (kPrints)
            Print(ELevel::Normal, "Temp", a_str, Args(a_params...));
    }
    template <class... A>
    static void Warning(std::string_view a_str, const A&... a_params) {
        static_assert(kFormattable<A...>, "a log argument that cannot be formatted");
        if constexpr (kPrints)
            Print(ELevel::Warning, "Temp", a_str, Args(a_params...));
    }
    template <class... A>
    static void Error(std::string_view a_str, const A&... a_params) {
        static_assert(kFormattable<A...>, "a log argument that cannot be formatted");
        if constexpr (kPrints)
            Print(ELevel::Error, "Temp", a_str, Args(a_params...));
    }
    template <class... A>
    static void LogEx(std::string_view a_strModuleName, std::string_view a_str, const A&... a_params) {
        static_assert(kFormattable<A...>, "a log argument that cannot be formatted");
        if constexpr (kPrints)
            Print(ELevel::Normal, a_strModuleName, a_str, Args(a_params...));
    }
    template <class... A>
    static void LogToFile(std::string_view a_str, const A&... a_params) {
        static_assert(kFormattable<A...>, "a log argument that cannot be formatted");
        if constexpr (kPrints)
            Print(ELevel::Normal, "Temp", a_str, Args(a_params...));
    }

    // The forms a script calls, with its argument array.
    static void Log(std::string_view a_str, const std::vector<std::any>& a_params);
    static void Warning(std::string_view a_str, const std::vector<std::any>& a_params);
    static void Error(std::string_view a_str, const std::vector<std::any>& a_params);
    static void LogEx(std::string_view a_strModuleName, std::string_view a_str, const std::vector<std::any>& a_params);
    static void LogToFile(std::string_view a_str, const std::vector<std::any>& a_params);

    /// Adds the module, or sets the flag of the one already there. The colour is not used.
    static void RegisterModule(std::string_view a_strModuleName, bool a_bEnable, ELogColor a_eLogColor);
    /// An unknown name changes nothing.
    static void SetModuleEnable(std::string_view a_strModuleName, bool a_bEnable);
    static void SetTempModuleEnable(bool a_bEnable);
    static void SetAllModuleEnable(bool a_bEnable);
    /// Enables the named module and disables every other.
    static void DisableAllModulesExcept(std::string_view a_strExceptModuleName);

    /// The registered module of that name, or null.
    static const Module* FindModule(std::string_view a_strModuleName);

    /// Picks the log file's folder (the data path) and deletes the log file an earlier run left
    /// there, named by that folder's path followed directly by "log.txt". No log file is written.
    static void Init();
    /// The folder `Init` picked; empty before it.
    static const std::string& GetRootPath() { return RootPath(); }

    // The log file is never opened; these keep the interface that callers use.
    static void Clear() {}
    static void _TryCreateNewLogFile() {}
    static void TuxlowPushSample(std::string_view) {}
    static void PopSample() {}
    static std::string _GetColorFormat(ELogColor) { return "{0}"; }

private:
#ifdef KORVANE_DIAGNOSTIC
    static constexpr bool kPrints = true;
#else
    static constexpr bool kPrints = false;
#endif
    enum class ELevel { Normal, Warning, Error };

    template <std::size_t N>
    struct ArgArray {
        FormatArg items[N + 1];
        std::span<const FormatArg> Span() const { return {items, N}; }
    };
    // Checked in every build, so that a line that only the diagnostic build prints still compiles.
    template <class... A>
    static constexpr bool kFormattable = (std::is_constructible_v<FormatArg, const A&> && ...);

    template <class... A>
    static ArgArray<sizeof...(A)> Args(const A&... a_params) {
        return {{FormatArg(a_params)...}};
    }
    template <std::size_t N>
    static void Print(ELevel a_level, std::string_view a_module, std::string_view a_str, const ArgArray<N>& a_args) {
        PrintArgs(a_level, a_module, a_str, a_args.Span());
    }
    static void PrintAny(ELevel a_level, std::string_view a_module, std::string_view a_str,
                         const std::vector<std::any>& a_params);
    static void PrintArgs(ELevel a_level, std::string_view a_module, std::string_view a_str,
                          std::span<const FormatArg> a_args);

    static std::map<std::string, Module, std::less<>>& Modules();
    static std::string& RootPath();
};

}  // namespace korvane
