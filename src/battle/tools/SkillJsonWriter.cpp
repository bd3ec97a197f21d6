/*
 * Builds the JSON text of one set in m_text, line by line. Open and Close keep the indentation and
 * the m_hasMember stack in step, one entry per open level, while Line adds a single member to the
 * innermost level. Both Open and Line first call SeparateFromSibling, which alone places commas
 * between lines. Every Begin call needs its matching End before Finish.
 */
#include "battle/tools/SkillJsonWriter.h"

#include "battle/tools/QuotedText.h"
#include "battle/tools/SkillNumber.h"

namespace korvane {

// The one entry pushed stands for the array of skills, so the first skill gets no comma before it.
// The outer object needs no entry, as the set's name is its single member.
SkillJsonWriter::SkillJsonWriter(std::string_view a_setName) {
    m_text += m_utility.CreateOneLine("{");
    m_utility.SetIndentLevel(1);
    m_text += m_utility.CreateOneLine(Quote(a_setName) + ":");
    m_text += m_utility.CreateOneLine("[");
    m_utility.SetIndentLevel(2);
    m_hasMember.push_back(false);
}

// Moves the text out, so the writer is done after this call.
std::string SkillJsonWriter::Finish() {
    m_hasMember.clear();
    m_utility.SetIndentLevel(1);
    m_text += m_utility.CreateOneLine("]");
    m_utility.SetIndentLevel(0);
    m_text += m_utility.CreateOneLine("}");
    return std::move(m_text);
}

void SkillJsonWriter::SeparateFromSibling() {
    if (m_hasMember.empty())
        return;
    // The comma goes at the end of the sibling's last line, before its line break.
    if (m_hasMember.back())
        m_text.insert(m_text.size() - 2, ",");
    m_hasMember.back() = true;
}

void SkillJsonWriter::Line(std::string_view a_name, std::string_view a_value) {
    SeparateFromSibling();
    m_text += m_utility.CreateOneLine(Quote(a_name) + ": " + std::string(a_value));
}

// The separator comes before the push, since the comma and the mark belong to the enclosing level
// and not to the one being opened.
void SkillJsonWriter::Open(std::string_view a_name, char a_bracket) {
    SeparateFromSibling();
    if (!a_name.empty())
        m_text += m_utility.CreateOneLine(Quote(a_name) + ":");
    m_text += m_utility.CreateOneLine(std::string(1, a_bracket));
    m_utility.SetIndentLevel(m_utility.GetIndentLevel() + 1);
    m_hasMember.push_back(false);
}

// Popping makes the parent the innermost level again; Open has already marked it as having a
// member, so the next sibling puts its comma after this bracket.
void SkillJsonWriter::Close(char a_bracket) {
    m_hasMember.pop_back();
    m_utility.SetIndentLevel(m_utility.GetIndentLevel() - 1);
    m_text += m_utility.CreateOneLine(std::string(1, a_bracket));
}

void SkillJsonWriter::BeginObject(std::string_view a_name) {
    Open(a_name, '{');
}
void SkillJsonWriter::EndObject() {
    Close('}');
}
void SkillJsonWriter::BeginArray(std::string_view a_name) {
    Open(a_name, '[');
}
void SkillJsonWriter::EndArray() {
    Close(']');
}

void SkillJsonWriter::Int(std::string_view a_name, int a_value) {
    Line(a_name, std::to_string(a_value));
}

void SkillJsonWriter::Bool(std::string_view a_name, bool a_value) {
    Line(a_name, a_value ? "true" : "false");
}

void SkillJsonWriter::Text(std::string_view a_name, std::string_view a_value) {
    Line(a_name, Quote(a_value));
}

// The three numbers are formatted before Line runs, so a component that is not finite throws with
// m_text unchanged.
void SkillJsonWriter::Vector(std::string_view a_name, const Vector3& a_value) {
    Line(a_name, "{\"x\": " + SkillNumber(a_name, "x", a_value.x) + ", \"y\": " + SkillNumber(a_name, "y", a_value.y) +
                     ", \"z\": " + SkillNumber(a_name, "z", a_value.z) + "}");
}

void SkillJsonWriter::Enum(std::string_view a_name, const SkillEnumValue& a_value) {
    Int(a_name, a_value.value);
}

void SkillJsonWriter::EnumList(std::string_view a_name, const std::vector<SkillEnumValue>& a_values) {
    std::string list = "[";
    for (std::size_t i = 0; i < a_values.size(); ++i) {
        if (i > 0)
            list += ", ";
        list += std::to_string(a_values[i].value);
    }
    Line(a_name, list + "]");
}

std::string SkillJsonWriter::Quote(std::string_view a_text) {
    return QuotedText(
        a_text, [](unsigned char a_byte) { return a_byte < 0x20; },
        [](std::string& a_out, unsigned char a_byte) {
            static constexpr char kHex[] = "0123456789abcdef";
            a_out += "\\u00";
            a_out += kHex[a_byte >> 4];
            a_out += kHex[a_byte & 0xF];
        });
}

}  // namespace korvane
