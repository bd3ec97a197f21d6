/*
 * Expands items such as {0,-8:F2} in a format text. Run walks the text, ParseItem reads an item,
 * the argument's AppendTo renders the value, with FormatNumber doing the numbers, and
 * AppendAligned pads the result. The strict entry point stops at the first problem and reports it;
 * the lenient ones copy the offending text and go on. The converter for std::any values is the one
 * thing kept between calls.
 */
#include "base/Format.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <optional>

#include "base/TypeName.h"

namespace korvane {
namespace {

// Read without a lock, so set the converter before other threads start to format.
FormatArg::AnyToText& AnyConverter() {
    static FormatArg::AnyToText convert;
    return convert;
}

// A number with its kind: `type` says which of `i`, `u` and `d` holds the value, and the other two
// mean nothing.
struct Number {
    enum class EType { Signed, Unsigned, Floating } type;
    std::int64_t i = 0;
    std::uint64_t u = 0;
    double d = 0;
    // The value began as a float. Printed as a double, 0.1f would come out as 0.10000000149011612.
    bool single = false;
    // Width of the original integer, which hexadecimal output needs for negative values.
    unsigned bytes = 8;

    double AsDouble() const {
        switch (type) {
            case EType::Signed:
                return static_cast<double>(i);
            case EType::Unsigned:
                return static_cast<double>(u);
            case EType::Floating:
                return d;
        }
        return 0;
    }
};

void AppendNonFinite(std::string& a_out, double a_value) {
    // Tested first, because a NaN compares false with everything and would be taken for positive
    // infinity.
    if (std::isnan(a_value))
        a_out += "NaN";
    else
        a_out += a_value < 0 ? "-Infinity" : "Infinity";
}

// Puts a comma between every three digits of the integer part of a plain decimal text.
std::string Grouped(const std::string& a_plain) {
    // The sign is set aside so that it does not count as a digit and "-123" does not become
    // "-,123".
    const std::size_t signLength = !a_plain.empty() && a_plain[0] == '-' ? 1 : 0;
    std::size_t end = a_plain.find('.');
    if (end == std::string::npos)
        end = a_plain.size();
    std::string out = a_plain.substr(0, signLength);
    const std::size_t digits = end - signLength;
    for (std::size_t k = 0; k < digits; ++k) {
        // A comma goes in where the digits still to come are a multiple of three. For "1234567"
        // that is before k = 1 and k = 4, giving "1,234,567".
        if (k != 0 && (digits - k) % 3 == 0)
            out += ',';
        out += a_plain[signLength + k];
    }
    out += a_plain.substr(end);
    return out;
}

// Rounds half away from zero, as people round by hand: 0.125 to two places is 0.13. A value that
// rounds to zero is shown without its sign: "-0.00" reads as a mistake on a screen. The exact
// binary value is printed with forty spare places, which shows whether it lies on the midpoint.
std::string RoundedFixed(double a_value, int a_decimals) {
    // Works on the magnitude, so rounding up always means away from zero; the sign returns at the
    // end.
    std::string digits = fmt::format("{:.{}f}", std::fabs(a_value), a_decimals + 40);
    const std::size_t point = digits.find('.');
    const std::size_t keep = a_decimals > 0 ? point + 1 + static_cast<std::size_t>(a_decimals) : point;
    // The first dropped digit decides. 0.125 to two places drops a 5 and goes up, while 1.005 is
    // stored as 1.00499... and stays 1.00.
    const bool up = digits[point + 1 + static_cast<std::size_t>(a_decimals)] >= '5';
    digits.resize(keep);
    if (up) {
        std::size_t at = digits.size();
        // Carries leftwards over nines and past the point. 9.99 to one place is cut to "9.9",
        // turns into "0.0", and gets a leading 1 to give "10.0".
        while (at > 0) {
            --at;
            if (digits[at] == '.')
                continue;
            if (digits[at] != '9') {
                ++digits[at];
                break;
            }
            digits[at] = '0';
            if (at == 0)
                digits.insert(digits.begin(), '1');
        }
    }
    if (std::signbit(a_value) && digits.find_first_not_of("0.") != std::string::npos)
        digits.insert(digits.begin(), '-');
    return digits;
}

std::string Fixed(const Number& a_number, int a_decimals) {
    // Integers get their zeros as text. Going through a double would lose digits above 2 to the
    // power 53.
    if (a_number.type == Number::EType::Signed)
        return fmt::format("{}{}{}", a_number.i, a_decimals > 0 ? "." : "", std::string(a_decimals, '0'));
    if (a_number.type == Number::EType::Unsigned)
        return fmt::format("{}{}{}", a_number.u, a_decimals > 0 ? "." : "", std::string(a_decimals, '0'));
    return RoundedFixed(a_number.d, a_decimals);
}

std::string Shortest(const Number& a_number) {
    if (a_number.type == Number::EType::Signed)
        return fmt::format("{}", a_number.i);
    if (a_number.type == Number::EType::Unsigned)
        return fmt::format("{}", a_number.u);
    std::string text =
        a_number.single ? fmt::format("{}", static_cast<float>(a_number.d)) : fmt::format("{}", a_number.d);
    // fmt writes a lower-case exponent, so 1e+20 becomes 1E+20.
    for (char& c : text)
        if (c == 'e')
            c = 'E';
    return text;
}

// Scientific form with at least three exponent digits: 1.234560E+003.
std::string Scientific(double a_value, int a_decimals, bool a_upper) {
    std::string text = fmt::format("{:.{}e}", a_value, a_decimals);
    const std::size_t e = text.find('e');
    std::string mantissa = text.substr(0, e);
    const char sign = text[e + 1];
    std::string exponent = text.substr(e + 2);
    // fmt writes at least two exponent digits, so "03" gains a zero and "100" stays as it is.
    while (exponent.size() < 3)
        exponent.insert(exponent.begin(), '0');
    return mantissa + (a_upper ? 'E' : 'e') + sign + exponent;
}

// A picture such as "0.00", "#,##0.#" or "000": zeros are digits always shown, hashes digits shown
// when they count, a comma in the integer part asks for thousands separators.
std::optional<std::string> Picture(const Number& a_number, std::string_view a_picture) {
    if (a_picture.find_first_not_of("0#.,") != std::string_view::npos)
        return std::nullopt;
    const std::size_t point = a_picture.find('.');
    const std::string_view whole = a_picture.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? "" : a_picture.substr(point + 1);
    if (fraction.find_first_of(".,") != std::string_view::npos)
        return std::nullopt;
    const bool grouped = whole.find(',') != std::string_view::npos;
    // Zeros count wherever they stand in the integer part, so "0,000" asks for at least four
    // digits.
    int minWhole = 0;
    for (char c : whole)
        minWhole += c == '0';
    int minFraction = 0;
    while (minFraction < static_cast<int>(fraction.size()) && fraction[minFraction] == '0')
        ++minFraction;
    const int maxFraction = static_cast<int>(fraction.size());

    // Rounds to the longest fraction the picture allows, then trims zeros back to the part always
    // shown. With "0.0#", 1.5 goes from "1.50" to "1.5", and 2 goes from "2.00" to "2.0".
    std::string text = Fixed(a_number, maxFraction);
    if (maxFraction > 0) {
        std::size_t keep = text.size();
        const std::size_t dot = text.find('.');
        while (keep > dot + 1 + minFraction && text[keep - 1] == '0')
            --keep;
        text.resize(keep);
        if (text.back() == '.')
            text.pop_back();
    }
    // The sign comes off before zeros are added, so that -5 in "000" gives "-005" and not "0-5".
    const bool negative = !text.empty() && text[0] == '-';
    if (negative)
        text.erase(0, 1);
    std::size_t wholeEnd = text.find('.');
    if (wholeEnd == std::string::npos)
        wholeEnd = text.size();
    std::string wholeDigits = text.substr(0, wholeEnd);
    // A lone zero is dropped and left for the picture to ask for: 0.5 is ".5" in "#.##" but "0.5"
    // in "0.##".
    if (wholeDigits == "0")
        wholeDigits.clear();
    const std::size_t zeros =
        static_cast<std::size_t>(minWhole) > wholeDigits.size() ? minWhole - wholeDigits.size() : 0;
    std::string body = std::string(zeros, '0') + wholeDigits + text.substr(wholeEnd);
    // Grouping comes after the padding so that added zeros are grouped too: 12 in "0,000" becomes
    // "0012" and then "0,012".
    if (grouped)
        body = Grouped(body);
    // Zero in a picture made only of hashes would otherwise leave no text at all.
    if (body.empty())
        body.assign(1, '0');
    const bool showSign = negative && body.find_first_not_of("0.,") != std::string::npos;
    return std::string(showSign ? "-" : "") + body;
}

// Yields nothing when the format does not suit the number, which the caller treats as an error or
// as text to copy. NaN and the infinities ignore the format.
std::optional<std::string> FormatNumber(const Number& a_number, std::string_view a_format) {
    const bool floating = a_number.type == Number::EType::Floating;
    if (floating && !std::isfinite(a_number.d)) {
        std::string out;
        AppendNonFinite(out, a_number.d);
        return out;
    }
    if (a_format.empty())
        return Shortest(a_number);

    // A leading letter selects a standard form with an optional precision, as in "F2"; anything
    // else is read as a picture.
    const char letter = a_format[0];
    const std::string_view digits = a_format.substr(1);
    if (!std::isalpha(static_cast<unsigned char>(letter)))
        return Picture(a_number, a_format);
    // Two digits at most keep the precision to 99 and the conversion below from overflowing.
    if (digits.size() > 2 || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    // -1 means that no precision was given, so that each form can use its own default.
    const int precision = digits.empty() ? -1 : std::stoi(std::string(digits));

    switch (std::toupper(static_cast<unsigned char>(letter))) {
        case 'D': {
            if (floating)
                return std::nullopt;
            const bool negative = a_number.type == Number::EType::Signed && a_number.i < 0;
            // Subtracts as unsigned, because the lowest 64-bit integer has no positive counterpart
            // and negating it would overflow.
            std::string magnitude = a_number.type == Number::EType::Signed
                                        ? fmt::format("{}", a_number.i < 0 ? 0 - static_cast<std::uint64_t>(a_number.i)
                                                                           : static_cast<std::uint64_t>(a_number.i))
                                        : fmt::format("{}", a_number.u);
            // The precision counts digits without the sign, so -5 as "D3" is "-005".
            while (static_cast<int>(magnitude.size()) < precision)
                magnitude.insert(magnitude.begin(), '0');
            return (negative ? "-" : "") + magnitude;
        }
        case 'X': {
            if (floating)
                return std::nullopt;
            std::uint64_t bits =
                a_number.type == Number::EType::Signed ? static_cast<std::uint64_t>(a_number.i) : a_number.u;
            // A negative value was widened to 64 bits, so the extra high bits are cut off: a
            // four-byte -1 shows as FFFFFFFF. Eight bytes are left alone, since a shift by 64 is
            // undefined.
            if (a_number.bytes < 8)
                bits &= (std::uint64_t{1} << (a_number.bytes * 8)) - 1;
            std::string hex = letter == 'X' ? fmt::format("{:X}", bits) : fmt::format("{:x}", bits);
            while (static_cast<int>(hex.size()) < precision)
                hex.insert(hex.begin(), '0');
            return hex;
        }
        case 'F':
            return Fixed(a_number, precision < 0 ? 2 : precision);
        case 'N':
            return Grouped(Fixed(a_number, precision < 0 ? 2 : precision));
        case 'E':
            return Scientific(a_number.AsDouble(), precision < 0 ? 6 : precision, letter == 'E');
        case 'P': {
            // Integers are scaled as doubles too, so 1 as "P0" gives "100 %".
            Number scaled{Number::EType::Floating};
            scaled.d = a_number.AsDouble() * 100;
            return Fixed(scaled, precision < 0 ? 2 : precision) + " %";
        }
        case 'G':
        case 'R': {
            // Without a precision the shortest form is used, which keeps large integers exact; "R"
            // ignores any precision.
            if (precision <= 0 || letter == 'R' || letter == 'r')
                return Shortest(a_number);
            std::string text = fmt::format("{:.{}g}", a_number.AsDouble(), precision);
            for (char& c : text)
                if (c == 'e')
                    c = letter == 'G' ? 'E' : 'e';
            return text;
        }
        default:
            return std::nullopt;
    }
}

std::optional<Number> NumberInAny(const std::any& a_value) {
    // any_cast matches the exact type and converts nothing, so each type needs its own branch.
    // bool and char are absent because TextInAny shows them as words and characters.
    Number n{Number::EType::Signed};
    if (const auto* v = std::any_cast<int>(&a_value))
        n.i = *v, n.bytes = 4;
    else if (const auto* v = std::any_cast<long>(&a_value))
        n.i = *v;
    else if (const auto* v = std::any_cast<long long>(&a_value))
        n.i = *v;
    else if (const auto* v = std::any_cast<short>(&a_value))
        n.i = *v, n.bytes = 2;
    else if (const auto* v = std::any_cast<unsigned>(&a_value))
        n.type = Number::EType::Unsigned, n.u = *v, n.bytes = 4;
    else if (const auto* v = std::any_cast<unsigned long>(&a_value))
        n.type = Number::EType::Unsigned, n.u = *v;
    else if (const auto* v = std::any_cast<unsigned long long>(&a_value))
        n.type = Number::EType::Unsigned, n.u = *v;
    else if (const auto* v = std::any_cast<float>(&a_value))
        n.type = Number::EType::Floating, n.d = *v, n.single = true;
    else if (const auto* v = std::any_cast<double>(&a_value))
        n.type = Number::EType::Floating, n.d = *v;
    else
        return std::nullopt;
    return n;
}

std::optional<std::string> TextInAny(const std::any& a_value) {
    if (const auto* v = std::any_cast<std::string>(&a_value))
        return *v;
    if (const auto* v = std::any_cast<std::string_view>(&a_value))
        return std::string(*v);
    // A null pointer gives empty text, as building a string from it would be undefined.
    if (const auto* v = std::any_cast<const char*>(&a_value))
        return std::string(*v ? *v : "");
    if (const auto* v = std::any_cast<bool>(&a_value))
        return std::string(*v ? "True" : "False");
    if (const auto* v = std::any_cast<char>(&a_value))
        return std::string(1, *v);
    if (std::any_cast<std::nullptr_t>(&a_value))
        return std::string();
    return std::nullopt;
}

// One parsed item. `format` points into the format text, so an item must not outlive that text.
struct Item {
    std::size_t index = 0;
    int width = 0;
    bool left = false;
    std::string_view format;
    std::size_t end = 0;  // one past the closing brace
};

std::size_t SkipSpaces(std::string_view a_text, std::size_t a_at) {
    while (a_at < a_text.size() && a_text[a_at] == ' ')
        ++a_at;
    return a_at;
}

// Parses the item whose opening brace is at `a_at`. The index and width are capped well above any
// real use so that a long run of digits cannot overflow.
std::optional<Item> ParseItem(std::string_view a_text, std::size_t a_at) {
    constexpr std::size_t limit = 1000000;
    Item item;
    std::size_t at = SkipSpaces(a_text, a_at + 1);
    const std::size_t digitsStart = at;
    while (at < a_text.size() && std::isdigit(static_cast<unsigned char>(a_text[at]))) {
        item.index = item.index * 10 + static_cast<std::size_t>(a_text[at] - '0');
        // Checked after each digit, so the index never gets past seven digits.
        if (item.index >= limit)
            return std::nullopt;
        ++at;
    }
    if (at == digitsStart)
        return std::nullopt;
    at = SkipSpaces(a_text, at);
    if (at < a_text.size() && a_text[at] == ',') {
        at = SkipSpaces(a_text, at + 1);
        // A minus is no part of the number: it asks for padding on the right. "{0,-8:F2}" gives
        // index 0, width 8, `left` set and format "F2".
        if (at < a_text.size() && a_text[at] == '-')
            item.left = true, ++at;
        const std::size_t widthStart = at;
        while (at < a_text.size() && std::isdigit(static_cast<unsigned char>(a_text[at]))) {
            item.width = item.width * 10 + (a_text[at] - '0');
            if (item.width >= static_cast<int>(limit))
                return std::nullopt;
            ++at;
        }
        // A comma must be followed by a width.
        if (at == widthStart)
            return std::nullopt;
        at = SkipSpaces(a_text, at);
    }
    if (at < a_text.size() && a_text[at] == ':') {
        // The format runs to the next brace. An opening one there makes the item malformed, so a
        // format cannot contain braces.
        const std::size_t close = a_text.find_first_of("{}", at + 1);
        if (close == std::string_view::npos || a_text[close] == '{')
            return std::nullopt;
        item.format = a_text.substr(at + 1, close - at - 1);
        at = close;
    }
    if (at >= a_text.size() || a_text[at] != '}')
        return std::nullopt;
    item.end = at + 1;
    return item;
}

std::size_t CodePoints(std::string_view a_text) {
    std::size_t count = 0;
    // Skips UTF-8 continuation bytes, those of the form 10xxxxxx, so a two-byte letter counts once
    // towards the width.
    for (char c : a_text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

void AppendAligned(std::string& a_out, const std::string& a_value, const Item& a_item) {
    const std::size_t length = CodePoints(a_value);
    // The width is a minimum and never cuts a value. Comparing first keeps the unsigned
    // subtraction from wrapping.
    const std::size_t pad = static_cast<std::size_t>(a_item.width) > length ? a_item.width - length : 0;
    if (!a_item.left)
        a_out.append(pad, ' ');
    a_out += a_value;
    if (a_item.left)
        a_out.append(pad, ' ');
}

// The one walk over a format shared by both forms; `a_error` is null for the lenient one.
void Run(std::string& a_out, std::string_view a_format, std::span<const FormatArg> a_args, std::string* a_error) {
    std::string value;
    std::size_t at = 0;
    while (at < a_format.size()) {
        const std::size_t brace = a_format.find_first_of("{}", at);
        if (brace == std::string_view::npos) {
            a_out.append(a_format.substr(at));
            return;
        }
        a_out.append(a_format.substr(at, brace - at));
        const char c = a_format[brace];
        // A doubled brace stands for one brace. This must come before the other cases, or "{{0}}"
        // would expand the item instead of giving "{0}".
        if (brace + 1 < a_format.size() && a_format[brace + 1] == c) {
            a_out += c;
            at = brace + 2;
            continue;
        }
        if (c == '}') {
            if (a_error) {
                *a_error = fmt::format("stray '}}' at {}", brace);
                return;
            }
            a_out += c;
            at = brace + 1;
            continue;
        }
        const std::optional<Item> item = ParseItem(a_format, brace);
        if (!item) {
            if (a_error) {
                *a_error = fmt::format("malformed item at {}", brace);
                return;
            }
            // Copies only the brace and goes on right behind it, so that later items still expand:
            // "{x {0}" with the argument 7 gives "{x 7".
            a_out += c;
            at = brace + 1;
            continue;
        }
        // The item as written, braces included, for messages and for copying through: with one
        // argument, "{3}" stays "{3}".
        const std::string_view raw = a_format.substr(brace, item->end - brace);
        if (item->index >= a_args.size()) {
            if (a_error) {
                *a_error = fmt::format("{} asks for argument {} of {}", raw, item->index, a_args.size());
                return;
            }
            a_out.append(raw);
            at = item->end;
            continue;
        }
        // Rendered apart from the output, because the padding depends on the finished value's
        // length.
        value.clear();
        if (!a_args[item->index].AppendTo(value, item->format)) {
            if (a_error) {
                *a_error = fmt::format("{}: format \"{}\" does not suit argument {}", raw, item->format, item->index);
                return;
            }
            a_out.append(raw);
            at = item->end;
            continue;
        }
        AppendAligned(a_out, value, *item);
        at = item->end;
    }
}

}  // namespace

// Replaces any earlier converter.
void FormatArg::SetAnyToText(AnyToText a_convert) {
    AnyConverter() = std::move(a_convert);
}

// Returns false only when a number's format does not suit it. Other kinds ignore the format, and
// null adds nothing.
bool FormatArg::AppendTo(std::string& a_out, std::string_view a_format) const {
    std::optional<std::string> text;
    Number number{Number::EType::Signed};
    bool isNumber = false;
    switch (m_kind) {
        case EKind::Null:
            return true;
        case EKind::Bool:
            a_out += m_int ? "True" : "False";
            return true;
        case EKind::Char:
            a_out += static_cast<char>(m_int);
            return true;
        case EKind::Text:
            a_out += m_text;
            return true;
        case EKind::Int:
            number.i = m_int, number.bytes = m_bytes;
            isNumber = true;
            break;
        case EKind::UInt:
            number.type = Number::EType::Unsigned, number.u = m_uint, number.bytes = m_bytes;
            isNumber = true;
            break;
        case EKind::Float:
        case EKind::Double:
            // A float is kept as a double and marked, so that the shortest form prints it with a
            // float's digits.
            number.type = Number::EType::Floating, number.d = m_double, number.single = m_kind == EKind::Float;
            isNumber = true;
            break;
        case EKind::Any: {
            // Numbers come first, then text, then the installed converter, so a converter never
            // sees the types handled here. If it is unset or declines, the type's name is shown.
            if (const std::optional<Number> inside = NumberInAny(*m_any)) {
                number = *inside;
                isNumber = true;
                break;
            }
            if (const std::optional<std::string> inside = TextInAny(*m_any)) {
                a_out += *inside;
                return true;
            }
            // A separate buffer, so that what a declining converter has written is thrown away.
            std::string converted;
            if (AnyConverter() && AnyConverter()(*m_any, converted)) {
                a_out += converted;
                return true;
            }
            a_out += ShortTypeName(m_any->type());
            return true;
        }
    }
    if (!isNumber)
        return true;
    text = FormatNumber(number, a_format);
    if (!text)
        return false;
    a_out += *text;
    return true;
}

FormatResult TryFormatArgs(std::string_view a_format, std::span<const FormatArg> a_args) {
    FormatResult result;
    Run(result.text, a_format, a_args, &result.error);
    // Text produced before the error is dropped, so a result never holds both. An empty error
    // means success.
    if (!result.error.empty())
        result.text.clear();
    return result;
}

std::string FormatArgs(std::string_view a_format, std::span<const FormatArg> a_args) {
    std::string out;
    Run(out, a_format, a_args, nullptr);
    return out;
}

void AppendFormatArgs(std::string& a_out, std::string_view a_format, std::span<const FormatArg> a_args) {
    // Adds behind whatever `a_out` already holds.
    Run(a_out, a_format, a_args, nullptr);
}

}  // namespace korvane
