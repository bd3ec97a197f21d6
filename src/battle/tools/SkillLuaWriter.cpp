/*
 * Builds the Lua text of one set in m_text, line by line. Open and Close move the indentation by
 * one level each, and Line writes a member with its comma. Lua accepts a comma after the last
 * field of a table, so no state about siblings is kept. Begin and End calls must pair up before
 * Finish is called.
 */
#include "battle/tools/SkillLuaWriter.h"

#include "battle/tools/QuotedText.h"
#include "battle/tools/SkillNumber.h"

namespace korvane {

SkillLuaWriter::SkillLuaWriter() {
    m_text += m_utility.CreateOneLine("local effects = ");
    m_text += m_utility.CreateOneLine("{");
    m_utility.SetIndentLevel(1);
}

// The outer table closes without a comma because it ends a statement and is no field. The text is
// moved out, so the writer is done after this call.
std::string SkillLuaWriter::Finish(std::string_view a_footer) {
    m_utility.SetIndentLevel(0);
    m_text += m_utility.CreateOneLine("}");
    m_text += a_footer;
    return std::move(m_text);
}

void SkillLuaWriter::Line(std::string_view a_name, std::string_view a_value) {
    m_text += m_utility.CreateOneLine(std::string(a_name) + " = " + std::string(a_value) + ",");
}

// An item of an array has no name and starts at its brace, which makes it a positional element of
// the Lua table.
void SkillLuaWriter::Open(std::string_view a_name) {
    if (!a_name.empty())
        m_text += m_utility.CreateOneLine(std::string(a_name) + " = ");
    m_text += m_utility.CreateOneLine("{");
    m_utility.SetIndentLevel(m_utility.GetIndentLevel() + 1);
}

// The level drops first, so that the brace lines up with the one that Open wrote.
void SkillLuaWriter::Close() {
    m_utility.SetIndentLevel(m_utility.GetIndentLevel() - 1);
    m_text += m_utility.CreateOneLine("},");
}

void SkillLuaWriter::BeginObject(std::string_view a_name) {
    Open(a_name);
}
void SkillLuaWriter::EndObject() {
    Close();
}
void SkillLuaWriter::BeginArray(std::string_view a_name) {
    Open(a_name);
}
void SkillLuaWriter::EndArray() {
    Close();
}

void SkillLuaWriter::Int(std::string_view a_name, int a_value) {
    Line(a_name, std::to_string(a_value));
}

void SkillLuaWriter::Bool(std::string_view a_name, bool a_value) {
    Line(a_name, a_value ? "true" : "false");
}

void SkillLuaWriter::Text(std::string_view a_name, std::string_view a_value) {
    Line(a_name, Quote(a_value));
}

// Does not go through Line, because this line ends in a comma and a space.
void SkillLuaWriter::Vector(std::string_view a_name, const Vector3& a_value) {
    m_text += m_utility.CreateOneLine(std::string(a_name) + " = { x = " + SkillNumber(a_name, "x", a_value.x) +
                                      ", y = " + SkillNumber(a_name, "y", a_value.y) +
                                      ", z = " + SkillNumber(a_name, "z", a_value.z) + " }, ");
}

void SkillLuaWriter::Enum(std::string_view a_name, const SkillEnumValue& a_value) {
    Line(a_name, EnumText(a_value));
}

// Two values give "{A.X, A.Y, }", and an empty list gives "{}".
void SkillLuaWriter::EnumList(std::string_view a_name, const std::vector<SkillEnumValue>& a_values) {
    std::string list = "{";
    for (const SkillEnumValue& value : a_values)
        list += EnumText(value) + ", ";
    Line(a_name, list + "}");
}

std::string SkillLuaWriter::EnumText(const SkillEnumValue& a_value) {
    if (!a_value.name)
        return std::to_string(a_value.value);
    return std::string(a_value.enumeration) + "." + std::string(*a_value.name);
}

// Lua reads a backslash and decimal digits as a byte, so 0x07 becomes \007 and 0x7F becomes \127.
std::string SkillLuaWriter::Quote(std::string_view a_text) {
    return QuotedText(
        a_text, [](unsigned char a_byte) { return a_byte < 0x20 || a_byte == 0x7F; },
        [](std::string& a_out, unsigned char a_byte) {
            // Three digits always, so that a digit after it is not read as part of it.
            a_out += '\\';
            a_out += static_cast<char>('0' + a_byte / 100);
            a_out += static_cast<char>('0' + a_byte / 10 % 10);
            a_out += static_cast<char>('0' + a_byte % 10);
        });
}

}  // namespace korvane
