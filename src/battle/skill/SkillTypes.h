#pragma once

namespace korvane {

/// Makes the skill data known by name to data assets: the enumerations by their value names, then
/// `SkillPhrase`, `SkillController`, `SkillMode`, `ParHitEffect` and the two exporters. Call it before loading any of
/// them.
void RegisterSkillTypes();

}  // namespace korvane
