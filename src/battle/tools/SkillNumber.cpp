#include "battle/tools/SkillNumber.h"

#include <fmt/format.h>

#include <cmath>

#include "battle/tools/SkillRecordWriter.h"

namespace korvane {

std::string SkillNumber(std::string_view a_member, std::string_view a_component, float a_value) {
    if (!std::isfinite(a_value))
        throw SkillExportError(std::string(a_member) + "." + std::string(a_component) + " is not a finite number");
    // fmt writes the shortest round-trip form and never reads the locale.
    return fmt::format("{}", a_value);
}

}  // namespace korvane
