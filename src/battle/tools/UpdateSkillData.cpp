/*
 * Turns skill sets into Lua files: the shared export run calls back for a file's text with the
 * skills of a set, and each call fills a writer of its own, so no text carries over between files.
 */
#include "battle/tools/UpdateSkillData.h"

#include "battle/tools/SkillLuaWriter.h"
#include "battle/tools/SkillRecordWalk.h"
#include "battle/tools/SkillSetExport.h"

namespace korvane {

std::string UpdateSkillData::ToText(const std::vector<const SkillPhrase*>& a_skills) {
    SkillLuaWriter writer;
    for (const SkillPhrase* skill : a_skills) {
        try {
            WriteSkillRecord(writer, *skill);
        } catch (const SkillExportError& error) {
            // Rethrown with the skill's id in front, so that a failure inside skill 12 reads
            // "skill 12: ..." and can be found among the set's records.
            throw SkillExportError("skill " + std::to_string(skill->id) + ": " + error.what());
        }
    }
    return writer.Finish(ms_fileFormat);
}

std::vector<std::filesystem::path> UpdateSkillData::_UpdateData(const std::filesystem::path& a_dataFolder,
                                                                AssetLoader& a_loader) const {
    return SkillSetExport::Run(skillDatas, a_loader, a_dataFolder / ms_skillEffectsPath, ".lua",
                               [](const SkillData&, const std::vector<const SkillPhrase*>& a_skills, std::size_t) {
                                   return ToText(a_skills);
                               });
}

}  // namespace korvane
