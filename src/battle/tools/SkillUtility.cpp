/*
 * Keeps the current indentation as ready-made tabs and puts them before each line it creates.
 */
#include "battle/tools/SkillUtility.h"

#include <algorithm>

namespace korvane {

void SkillUtility::SetIndentLevel(int a_level) {
    m_indentLevel = std::max(a_level, 0);
    m_indent.assign(static_cast<std::size_t>(m_indentLevel), '\t');
}

std::string SkillUtility::CreateOneLine(std::string_view a_strContent) const {
    std::string line;
    // The 2 is for CR LF, so the line is built in one allocation.
    line.reserve(m_indent.size() + a_strContent.size() + 2);
    line += m_indent;
    line += a_strContent;
    line += "\r\n";
    return line;
}

}  // namespace korvane
