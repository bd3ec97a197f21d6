#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "battle/EnumNames.h"
#include "engine/scene/Vector3.h"

namespace korvane {

/// An export that cannot be written: a set name that is no plain file name, a skill that cannot be
/// loaded, a number that the formats cannot hold, a file that cannot be written.
class SkillExportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An enumeration value as the exporters write it: its integer, or "Enumeration.Value".
struct SkillEnumValue {
    std::string_view enumeration;
    /// Empty for an integer that the enumeration does not name.
    std::optional<std::string_view> name;
    int value = 0;

    template <class E>
    static SkillEnumValue Of(E a_value) {
        return {EnumNames<E>::kName, EnumValueName(a_value), static_cast<int>(a_value)};
    }
};

/// One syntax of the skill files. The walk over a skill (SkillRecordWalk.h) calls it member by member
/// in the order both files share; the syntax alone decides separators, names and quoting.
class SkillRecordWriter {
public:
    virtual ~SkillRecordWriter() = default;

    /// An object member; an empty name opens an item of the enclosing array.
    virtual void BeginObject(std::string_view a_name) = 0;
    virtual void EndObject() = 0;
    virtual void BeginArray(std::string_view a_name) = 0;
    virtual void EndArray() = 0;

    virtual void Int(std::string_view a_name, int a_value) = 0;
    virtual void Bool(std::string_view a_name, bool a_value) = 0;
    virtual void Text(std::string_view a_name, std::string_view a_value) = 0;
    /// Throws `SkillExportError` for a component that is not a finite number.
    virtual void Vector(std::string_view a_name, const Vector3& a_value) = 0;
    virtual void Enum(std::string_view a_name, const SkillEnumValue& a_value) = 0;
    virtual void EnumList(std::string_view a_name, const std::vector<SkillEnumValue>& a_values) = 0;

    /// Where the two files differ in what they hold, not only in how they write it.
    /// The bullet's weapon id, as "place".
    virtual bool WritesBulletPlace() const = 0;
    /// The type of a target logic that is neither `None` nor `Common`.
    virtual bool WritesUnknownTargetType() const = 0;

    template <class E>
    void EnumOf(std::string_view a_name, E a_value) {
        Enum(a_name, SkillEnumValue::Of(a_value));
    }
    template <class E>
    void EnumListOf(std::string_view a_name, const std::vector<E>& a_values) {
        std::vector<SkillEnumValue> values;
        values.reserve(a_values.size());
        for (E value : a_values)
            values.push_back(SkillEnumValue::Of(value));
        EnumList(a_name, values);
    }
};

}  // namespace korvane
