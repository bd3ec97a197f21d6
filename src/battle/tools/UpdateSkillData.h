#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "battle/skill/SkillData.h"
#include "battle/skill/SkillPhrase.h"
#include "engine/assets/Asset.h"

namespace korvane {

class AssetLoader;

/// The editor's Lua exporter of skill sets: one "name.lua" per set, a table of the set's skills that
/// hands each to `SkillManager:SetEffect` when the script module runs it.
class UpdateSkillData final : public DataAsset {
public:
    static constexpr const char* kTypeName = "UpdateSkillData";
    static constexpr const char* ms_skillEffectsPath = "Media/Main/Battle/Scripts/Skill";
    static constexpr const char* ms_fileFormat = "for i,v in ipairs(effects) do\n\tSkillManager:SetEffect(v)\nend";
    static void Describe(Type<UpdateSkillData>& a_type) { a_type.Field("skillDatas", &UpdateSkillData::skillDatas); }

    /// Writes every set under "`a_dataFolder`/`ms_skillEffectsPath`", loading its skills through
    /// `a_loader`, and returns the files written. Throws `SkillExportError` (see SkillSetExport).
    std::vector<std::filesystem::path> _UpdateData(const std::filesystem::path& a_dataFolder,
                                                   AssetLoader& a_loader) const;

    /// The file's text, without its byte-order mark.
    static std::string ToText(const std::vector<const SkillPhrase*>& a_skills);

    std::vector<SkillData> skillDatas;
};

}  // namespace korvane
