#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/Callback.h"

namespace korvane {

/// One argument of a `{n}` format: a number, a text, a truth value, nothing, or a value of any other
/// kind held in a `std::any` (the script domain's values arrive that way).
class FormatArg {
public:
    enum class EKind { Null, Bool, Char, Int, UInt, Float, Double, Text, Any };

    FormatArg() = default;
    FormatArg(std::nullptr_t) {}
    FormatArg(bool a_value) : m_kind(EKind::Bool), m_int(a_value) {}
    FormatArg(char a_value) : m_kind(EKind::Char), m_int(static_cast<unsigned char>(a_value)) {}
    template <std::signed_integral I>
    requires(!std::same_as<I, bool> && !std::same_as<I, char>) FormatArg(I a_value)
        : m_kind(EKind::Int), m_int(a_value), m_bytes(sizeof(I)) {}
    template <std::unsigned_integral I>
    requires(!std::same_as<I, bool> && !std::same_as<I, char>) FormatArg(I a_value)
        : m_kind(EKind::UInt), m_uint(a_value), m_bytes(sizeof(I)) {}
    template <class E>
    requires std::is_enum_v<E> FormatArg(E a_value) : FormatArg(static_cast<std::underlying_type_t<E>>(a_value)) {}
    FormatArg(float a_value) : m_kind(EKind::Float), m_double(a_value) {}
    FormatArg(double a_value) : m_kind(EKind::Double), m_double(a_value) {}
    FormatArg(std::string_view a_text) : m_kind(EKind::Text), m_text(a_text) {}
    FormatArg(const std::string& a_text) : m_kind(EKind::Text), m_text(a_text) {}
    FormatArg(const char* a_text) : m_kind(a_text ? EKind::Text : EKind::Null), m_text(a_text ? a_text : "") {}
    /// Any other pointer would quietly print as a truth value; it is refused instead.
    template <class T>
    FormatArg(const T*) = delete;
    /// Read at formatting time, so the `std::any` must outlive the call. Only a real `std::any` is taken this way,
    /// never a value converted into a temporary one.
    template <class T>
    requires std::same_as<T, std::any> FormatArg(const T& a_value)
        : m_kind(a_value.has_value() ? EKind::Any : EKind::Null), m_any(&a_value) {}

    EKind Kind() const { return m_kind; }

    /// Writes the value with the format text that followed the colon (empty when there was none).
    /// Returns false when the format text does not suit the value; `a_out` is then left as it was.
    bool AppendTo(std::string& a_out, std::string_view a_format) const;

    /// Turns a `std::any` of a kind this floor does not know (a script value, say) into text.
    /// Returns false to let the default text, the value's type name, stand.
    using AnyToText = Callback<bool(const std::any&, std::string&)>;
    static void SetAnyToText(AnyToText a_convert);

private:
    EKind m_kind = EKind::Null;
    union {
        std::int64_t m_int;
        std::uint64_t m_uint;
        double m_double = 0;
    };
    std::string_view m_text;
    const std::any* m_any = nullptr;
    // The integer's width, so that a negative one prints in hexadecimal as its own type would.
    unsigned char m_bytes = 8;
};

/// The outcome of a strict format: the text, or what was wrong with the format.
struct FormatResult {
    std::string text;
    std::string error;

    explicit operator bool() const { return error.empty(); }
};

/// Composite formatting as the host's message strings use it: `{0}`, `{1,5}` (right-aligned in 5),
/// `{1,-5}` (left-aligned), `{0:f2}`, `{0,8:x4}`, and `{{` / `}}` for braces. Numeric formats are
/// the letters C D E F G N P R X with an optional precision, or a picture of `0`, `#`, `.` and `,`.
///
/// The strict form reports the first fault (a stray brace, a bad index, an index past the
/// arguments, a format that does not suit its value) and yields no text.
FormatResult TryFormatArgs(std::string_view a_format, std::span<const FormatArg> a_args);

/// The lenient form never fails: an item it cannot fill is written as it stands, a stray brace
/// as itself, so a bad format in a log line still shows what was meant.
std::string FormatArgs(std::string_view a_format, std::span<const FormatArg> a_args);
void AppendFormatArgs(std::string& a_out, std::string_view a_format, std::span<const FormatArg> a_args);

template <class... A>
FormatResult TryFormat(std::string_view a_format, const A&... a_args) {
    const FormatArg args[sizeof...(A) + 1] = {FormatArg(a_args)...};
    return TryFormatArgs(a_format, std::span<const FormatArg>(args, sizeof...(A)));
}

template <class... A>
std::string Format(std::string_view a_format, const A&... a_args) {
    const FormatArg args[sizeof...(A) + 1] = {FormatArg(a_args)...};
    return FormatArgs(a_format, std::span<const FormatArg>(args, sizeof...(A)));
}

}  // namespace korvane
