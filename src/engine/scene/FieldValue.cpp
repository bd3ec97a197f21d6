/*
 * Checked access to a variant that can hold any kind of described field. Each accessor returns the
 * held value, or throws a `FieldError` that names the expected and the actual kind. Conversion
 * happens only between integers and numbers; a bool or a string is never turned into something
 * else.
 */
#include "engine/scene/FieldValue.h"

#include <cmath>

namespace korvane {

// Defined here because `FieldValue` is still incomplete where the header declares the list. Items
// are compared in turn, down through nested lists and structs.
bool operator==(const FieldList& a_left, const FieldList& a_right) {
    return a_left.items == a_right.items;
}
// Order counts: the same names and values in another order are not equal.
bool operator==(const FieldStruct& a_left, const FieldStruct& a_right) {
    return a_left.fields == a_right.fields;
}

bool FieldValue::AsBool() const {
    if (const bool* value = std::get_if<bool>(&m_value))
        return *value;
    throw FieldError("expected bool, got " + GetKindName());
}

std::int64_t FieldValue::AsInteger() const {
    if (const std::int64_t* value = std::get_if<std::int64_t>(&m_value))
        return *value;
    // So 3.0 gives 3, while 3.5 throws. NaN fails the whole-number test and infinity the range
    // test, which matters because casting a double that does not fit is undefined behaviour.
    if (const double* value = std::get_if<double>(&m_value)) {
        // 2^63 is exact in a double; anything at or beyond it does not fit.
        if (std::trunc(*value) == *value && *value >= -9223372036854775808.0 && *value < 9223372036854775808.0)
            return static_cast<std::int64_t>(*value);
        throw FieldError("expected integer, got " + GetKindName());
    }
    throw FieldError("expected integer, got " + GetKindName());
}

// Integers beyond 2^53 in size may be rounded, as a double cannot hold them all.
double FieldValue::AsNumber() const {
    if (const double* value = std::get_if<double>(&m_value))
        return *value;
    if (const std::int64_t* value = std::get_if<std::int64_t>(&m_value))
        return static_cast<double>(*value);
    throw FieldError("expected number, got " + GetKindName());
}

// The reference points into this value, so it must not be used after the value is changed or
// destroyed.
const std::string& FieldValue::AsString() const {
    if (const std::string* value = std::get_if<std::string>(&m_value))
        return *value;
    throw FieldError("expected string, got " + GetKindName());
}

Object* FieldValue::AsObject() const {
    if (IsNull())
        return nullptr;
    if (const Handle<Object>* value = std::get_if<Handle<Object>>(&m_value))
        return value->Get();
    throw FieldError("expected object reference, got " + GetKindName());
}

const FieldList& FieldValue::AsList() const {
    if (const FieldList* value = std::get_if<FieldList>(&m_value))
        return *value;
    throw FieldError("expected list, got " + GetKindName());
}

const FieldStruct& FieldValue::AsStruct() const {
    if (const FieldStruct* value = std::get_if<FieldStruct>(&m_value))
        return *value;
    throw FieldError("expected struct, got " + GetKindName());
}

// The names are looked up by the variant's index, so they must stay in the order of the
// alternatives in `Storage`. A kind added there needs its name at the same position here, or
// messages name the wrong kind or read past the table.
std::string FieldValue::GetKindName() const {
    static const char* const kNames[] = {"null",    "bool",    "integer",    "number", "string", "Vector2",
                                         "Vector3", "Vector4", "Quaternion", "Color",  "Rect",   "object reference",
                                         "struct",  "list"};
    return kNames[m_value.index()];
}

}  // namespace korvane
