#pragma once

#include <string>
#include <string_view>

namespace korvane {

/// The line writer of the skill exporters: every line starts with one tab per indentation level and
/// ends with CR LF. One is made per file written, so no two exports share a level.
class SkillUtility {
public:
    int GetIndentLevel() const { return m_indentLevel; }
    /// Also rebuilds `indent` as that many tabs; a level below 0 counts as 0.
    void SetIndentLevel(int a_level);
    const std::string& GetIndent() const { return m_indent; }

    /// The indentation, the content and CR LF.
    std::string CreateOneLine(std::string_view a_strContent) const;

private:
    int m_indentLevel = 0;
    std::string m_indent;
};

}  // namespace korvane
