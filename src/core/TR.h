#pragma once

#include <any>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/Format.h"

namespace korvane {

/// A text whose `{n}` placeholders do not fit the arguments it was given.
class TextFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The user-visible texts by key, one table per language, filled from XML text assets and read from
/// the current language's table. The file form is described in docs/formats.md. Main thread only.
class TR final {
public:
    enum class EType { CN = 0, EN = 1 };

    struct International {
        EType eType = EType::CN;
        std::map<std::string, std::string, std::less<>> table;
    };

    /// Loads the language's element of one file into its table. A path is loaded at most once in
    /// a run: a path given before, for any language, returns false. False also when the file is
    /// missing, is not well-formed XML, or has no element for the language. A repeated key keeps
    /// the text loaded first.
    static bool Add(const std::string& a_strPath, EType a_type);
    /// Empties the language's table; the paths added stay recorded.
    static void Remove(EType a_eType);
    /// Forgets every language, every loaded path and the current choice: a new run starts with no texts.
    static void Reset();
    /// The language's table, made empty if it was never added, becomes the current one.
    static void SetCurrent(EType a_eType);
    static bool IsValid(EType a_eType);
    static bool HasKey(std::string_view a_key);

    /// The current table's text, or the key itself when the key is missing.
    static std::string Value(std::string_view a_key);
    /// The text used as a `{n}` format with the arguments; a missing key gives the key unformatted.
    /// Throws `TextFormatError` when the text's placeholders do not fit the arguments.
    static std::string ValueArgs(std::string_view a_key, std::span<const FormatArg> a_args);
    /// The arguments as a script passes them.
    static std::string ValueArgs(std::string_view a_key, const std::vector<std::any>& a_args);
    template <class A0, class... A>
    static std::string Value(std::string_view a_key, const A0& a_arg0, const A&... a_args) {
        static_assert(sizeof...(A) < 5, "at most five arguments; pass more as an array");
        const FormatArg args[] = {FormatArg(a_arg0), FormatArg(a_args)...};
        return ValueArgs(a_key, args);
    }

private:
    static International& TableOf(EType a_eType);
    static const char* NameOf(EType a_eType);
};

}  // namespace korvane
