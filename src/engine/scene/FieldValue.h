#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/scene/Color.h"
#include "engine/scene/Object.h"
#include "engine/scene/Quaternion.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Vector3.h"
#include "engine/scene/Vector4.h"

namespace korvane {

/// Thrown when a described field is missing, or given a value it cannot hold.
class FieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FieldValue;

/// The items of a list field.
struct FieldList {
    std::vector<FieldValue> items;
    friend bool operator==(const FieldList&, const FieldList&);
};

/// A plain struct's fields by name, in described order.
struct FieldStruct {
    std::vector<std::pair<std::string, FieldValue>> fields;
    friend bool operator==(const FieldStruct&, const FieldStruct&);
};

/// The value of one described field, whatever its kind. Every integer kind travels as 64 bits and
/// both float kinds as a double, so a value passes through here without loss; the field's own kind
/// decides what it may hold when it is set. An enumeration travels as its integer.
class FieldValue {
public:
    using Storage = std::variant<std::monostate, bool, std::int64_t, double, std::string, Vector2, Vector3, Vector4,
                                 Quaternion, Color, Rect, Handle<Object>, FieldStruct, FieldList>;

    FieldValue() = default;
    FieldValue(bool a_value) : m_value(a_value) {}
    FieldValue(int a_value) : m_value(std::int64_t{a_value}) {}
    FieldValue(std::int64_t a_value) : m_value(a_value) {}
    FieldValue(double a_value) : m_value(a_value) {}
    FieldValue(float a_value) : m_value(double{a_value}) {}
    FieldValue(std::string a_value) : m_value(std::move(a_value)) {}
    FieldValue(const char* a_value) : m_value(std::string(a_value)) {}
    FieldValue(Vector2 a_value) : m_value(a_value) {}
    FieldValue(Vector3 a_value) : m_value(a_value) {}
    FieldValue(Vector4 a_value) : m_value(a_value) {}
    FieldValue(Quaternion a_value) : m_value(a_value) {}
    FieldValue(Color a_value) : m_value(a_value) {}
    FieldValue(Rect a_value) : m_value(a_value) {}
    FieldValue(Handle<Object> a_value) : m_value(a_value) {}
    FieldValue(Object* a_value) : m_value(Handle<Object>(a_value)) {}
    FieldValue(FieldStruct a_value) : m_value(std::move(a_value)) {}
    FieldValue(FieldList a_value) : m_value(std::move(a_value)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(m_value); }
    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(m_value);
    }
    const Storage& GetStorage() const { return m_value; }

    /// Each of these throws `FieldError` when the value is of another kind.
    bool AsBool() const;
    /// An integer, or a double that holds a whole number.
    std::int64_t AsInteger() const;
    /// A double or any integer.
    double AsNumber() const;
    const std::string& AsString() const;
    /// An object reference; null also from an empty value.
    Object* AsObject() const;
    const FieldList& AsList() const;
    const FieldStruct& AsStruct() const;
    template <class T>
    const T& As() const {
        if (const T* value = std::get_if<T>(&m_value))
            return *value;
        throw FieldError("expected " + std::string(KindName<T>()) + ", got " + GetKindName());
    }

    /// The kind of value held, as a message names it: "null", "bool", "integer", "number", ...
    std::string GetKindName() const;

    friend bool operator==(const FieldValue&, const FieldValue&) = default;

private:
    template <class T>
    static constexpr const char* KindName() {
        if constexpr (std::is_same_v<T, Vector2>)
            return "Vector2";
        else if constexpr (std::is_same_v<T, Vector3>)
            return "Vector3";
        else if constexpr (std::is_same_v<T, Vector4>)
            return "Vector4";
        else if constexpr (std::is_same_v<T, Quaternion>)
            return "Quaternion";
        else if constexpr (std::is_same_v<T, Color>)
            return "Color";
        else
            return "Rect";
    }

    Storage m_value;
};

}  // namespace korvane
