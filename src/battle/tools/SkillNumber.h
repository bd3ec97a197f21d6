#pragma once

#include <string>
#include <string_view>

namespace korvane {

/// A float as both skill files write it: the shortest decimal that reads back as the same float, with
/// a point whatever the locale ("1", "0.5", "-2.25"). Throws `SkillExportError`, naming the member and
/// component, for infinities and NaN, which neither format can hold.
std::string SkillNumber(std::string_view a_member, std::string_view a_component, float a_value);

}  // namespace korvane
