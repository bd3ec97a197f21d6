#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/tools/SkillRecordWriter.h"
#include "battle/tools/SkillUtility.h"

namespace korvane {

/// The Lua syntax of a skill set: `name = value,` members, a comma after every member and table so
/// that no separator depends on position, texts escaped, enumerations as "Enumeration.Value".
class SkillLuaWriter final : public SkillRecordWriter {
public:
    /// Opens the file's frame: `local effects =` and the table of the set's skills.
    SkillLuaWriter();
    /// Closes the table, appends `a_footer` as it stands and hands over the text.
    std::string Finish(std::string_view a_footer);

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
    bool WritesBulletPlace() const override { return false; }
    bool WritesUnknownTargetType() const override { return true; }

    /// A Lua string literal of the text: quotes, backslashes and control characters escaped.
    static std::string Quote(std::string_view a_text);
    /// "Enumeration.Value", or the bare integer for a value the enumeration does not name, which
    /// would otherwise not be Lua at all.
    static std::string EnumText(const SkillEnumValue& a_value);

private:
    void Line(std::string_view a_name, std::string_view a_value);
    void Open(std::string_view a_name);
    void Close();

    SkillUtility m_utility;
    std::string m_text;
};

}  // namespace korvane
