#pragma once

#include <string>
#include <vector>

#include "battle/tools/SkillRecordWriter.h"
#include "battle/tools/SkillUtility.h"

namespace korvane {

/// The JSON syntax of a skill set: `"name": value` members, commas only between siblings, texts
/// escaped, enumerations as their integers.
class SkillJsonWriter final : public SkillRecordWriter {
public:
    /// Opens the file's frame: the set's name over the array of its skills.
    explicit SkillJsonWriter(std::string_view a_setName);
    /// Closes the frame and hands over the text.
    std::string Finish();

    void BeginObject(std::string_view a_name) override;
    void EndObject() override;
    void BeginArray(std::string_view a_name) override;
    void EndArray() override;
    void Int(std::string_view a_name, int a_value) override;
    void Bool(std::string_view a_name, bool a_value) override;
    void Text(std::string_view a_name, std::string_view a_value) override;
    void Vector(std::string_view a_name, const Vector3& a_value) override;
    void Enum(std::string_view a_name, const SkillEnumValue& a_value) override;
    void EnumList(std::string_view a_name, const std::vector<SkillEnumValue>& a_values) override;
    bool WritesBulletPlace() const override { return true; }
    bool WritesUnknownTargetType() const override { return false; }

    /// A JSON string literal of the text: quotes, backslashes and control characters escaped.
    static std::string Quote(std::string_view a_text);

private:
    /// Starts a member or an item: a comma after the sibling before it, then the line.
    void Line(std::string_view a_name, std::string_view a_value);
    void Open(std::string_view a_name, char a_bracket);
    void Close(char a_bracket);
    void SeparateFromSibling();

    SkillUtility m_utility;
    std::string m_text;
    /// For each open object or array, whether it has a member yet.
    std::vector<bool> m_hasMember;
};

}  // namespace korvane
