/*
 * Turns each skill set into one JSON text. _UpdateData hands SkillSetExport::Run a lambda that
 * calls ToText with the skills Run has loaded. ToText keeps one writer for the whole set, and
 * WriteSkillRecord adds the skills to it in list order.
 */
#include "battle/tools/SkillDataToJson.h"

#include "battle/tools/SkillJsonWriter.h"
#include "battle/tools/SkillRecordWalk.h"
#include "battle/tools/SkillSetExport.h"

namespace korvane {

std::string SkillDataToJson::ToText(const SkillData& a_set, const std::vector<const SkillPhrase*>& a_skills,
                                    const Callback<void()>& a_afterSkill) {
    SkillJsonWriter writer(a_set.name);
    for (const SkillPhrase* skill : a_skills) {
        // The writer's error names just the member, so the id is added here: "skill 12: startPos.x
        // is not a finite number".
        try {
            WriteSkillRecord(writer, *skill);
        } catch (const SkillExportError& error) {
            throw SkillExportError("skill " + std::to_string(skill->id) + ": " + error.what());
        }
        if (a_afterSkill)
            a_afterSkill();
    }
    return writer.Finish();
}

std::vector<std::filesystem::path> SkillDataToJson::_UpdateData(const std::filesystem::path& a_dataFolder,
                                                                AssetLoader& a_loader,
                                                                const Callback<void(std::string_view)>& a_log) const {
    const std::size_t count = skillDatas.size();
    return SkillSetExport::Run(
        skillDatas, a_loader, a_dataFolder / ms_skillEffectsPath, ".json",
        [&](const SkillData& a_set, const std::vector<const SkillPhrase*>& a_skills, std::size_t a_index) {
            // Capturing by reference works because Run calls both lambdas before it returns.
            return ToText(a_set, a_skills, [&] {
                if (a_log)
                    a_log("i:" + std::to_string(a_index) + " count:" + std::to_string(count));
            });
        });
}

}  // namespace korvane
