/*
 * Turns the variant a script supplies into the exact C++ type a field stores, or throws
 * `ProtoError`. Both integer conversions share one range check, and a value of an unsuitable kind
 * ends in `WrongValue`, which words the message. `a_where` is a callable, so the property's name
 * is built only on failure.
 */
#pragma once

#include "net/ProtoError.h"
#include "net/ProtoValue.h"

#include <utf8.h>

#include <limits>
#include <string>

// Conversions of a script's value to a field's type. `a_where` names the property and is only called
// when the value does not fit.
namespace korvane::protoconvert {

inline const char* KindName(const ProtoValue& a_value) {
    // Indexed by the variant's active alternative, so the order must follow that of `ProtoValue`;
    // int32 and int64 share one wording.
    static constexpr const char* names[] = {"nothing",  "a bool", "an integer", "an integer",
                                            "a number", "a text", "a record",   "a list"};
    return names[a_value.index()];
}

// Being `[[noreturn]]`, it lets the converters below end without a return value.
template <class Where>
[[noreturn]] void WrongValue(const Where& a_where, const char* a_expected, const ProtoValue& a_value) {
    throw ProtoError(a_where() + " takes " + a_expected + ", not " + KindName(a_value));
}

template <class Where>
int64_t ToInteger(const ProtoValue& a_value, const Where& a_where, int64_t a_min, int64_t a_max) {
    int64_t number = 0;
    if (const auto* small = std::get_if<int32_t>(&a_value))
        number = *small;
    else if (const auto* large = std::get_if<int64_t>(&a_value))
        number = *large;
    else
        WrongValue(a_where, "an integer", a_value);
    // Both bounds are inclusive: for an int32 field, 2147483647 passes and 2147483648 throws.
    if (number < a_min || number > a_max)
        throw ProtoError(a_where() + " cannot hold " + std::to_string(number));
    return number;
}

template <class Where>
int32_t ToInt32(const ProtoValue& a_value, const Where& a_where) {
    if (const auto* small = std::get_if<int32_t>(&a_value))
        return *small;
    using Limits = std::numeric_limits<int32_t>;
    return static_cast<int32_t>(ToInteger(a_value, a_where, Limits::min(), Limits::max()));
}

template <class Where>
int64_t ToInt64(const ProtoValue& a_value, const Where& a_where) {
    using Limits = std::numeric_limits<int64_t>;
    return ToInteger(a_value, a_where, Limits::min(), Limits::max());
}

template <class Where>
double ToDouble(const ProtoValue& a_value, const Where& a_where) {
    if (const auto* number = std::get_if<double>(&a_value))
        return *number;
    if (const auto* small = std::get_if<int32_t>(&a_value))
        return *small;
    // Beyond 2^53 the nearest double is stored: 9007199254740993 becomes 9007199254740992.
    if (const auto* large = std::get_if<int64_t>(&a_value))
        return static_cast<double>(*large);
    WrongValue(a_where, "a number", a_value);
}

template <class Where>
bool ToBool(const ProtoValue& a_value, const Where& a_where) {
    if (const auto* flag = std::get_if<bool>(&a_value))
        return *flag;
    WrongValue(a_where, "a bool", a_value);
}

// The result refers to the string inside `a_value`, so it must not outlive that value; a temporary
// would leave it dangling.
template <class Where>
const std::string& ToText(const ProtoValue& a_value, const Where& a_where) {
    const auto* text = std::get_if<std::string>(&a_value);
    if (text == nullptr)
        WrongValue(a_where, "a text", a_value);
    // The servers' readers may refuse a whole message for a text that is not UTF-8, so none is ever written.
    if (!utf8::is_valid(text->begin(), text->end()))
        throw ProtoError(a_where() + " takes UTF-8 text");
    return *text;
}

}  // namespace korvane::protoconvert
