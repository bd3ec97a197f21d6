#pragma once

#include "battle/skill/SkillPhrase.h"
#include "battle/tools/SkillRecordWriter.h"

namespace korvane {

/// Writes one skill as an element of a set: the members that the script module's battle logic reads,
/// in the order both files share. Only phrases of the types it acts on are written.
void WriteSkillRecord(SkillRecordWriter& a_writer, const SkillPhrase& a_skill);

/// Whether a phrase of this type is written.
bool IsExportedPhrase(EPhraseType a_type);

}  // namespace korvane
