#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "battle/skill/SkillData.h"
#include "battle/skill/SkillPhrase.h"
#include "core/AppConst.h"
#include "engine/assets/Asset.h"

namespace korvane {

class AssetLoader;

/// The editor's JSON exporter of skill sets: one "name.json" per set in the resources' text folder,
/// which the script module's battle logic reads.
class SkillDataToJson final : public DataAsset {
public:
    static constexpr const char* kTypeName = "SkillDataToJson";
    static constexpr const char* ms_skillEffectsPath = AppConst::XmlAssetPaht;
    static void Describe(Type<SkillDataToJson>& a_type) { a_type.Field("skillDatas", &SkillDataToJson::skillDatas); }

    /// Writes every set under "`a_dataFolder`/`ms_skillEffectsPath`", loading its skills through
    /// `a_loader`, and returns the files written; `a_log`, when set, hears "i:{set} count:{sets}"
    /// after each skill. Throws `SkillExportError` (see SkillSetExport).
    std::vector<std::filesystem::path> _UpdateData(const std::filesystem::path& a_dataFolder, AssetLoader& a_loader,
                                                   const Callback<void(std::string_view)>& a_log = nullptr) const;

    /// The file's text, without its byte-order mark.
    static std::string ToText(const SkillData& a_set, const std::vector<const SkillPhrase*>& a_skills,
                              const Callback<void()>& a_afterSkill = nullptr);

    std::vector<SkillData> skillDatas;
};

}  // namespace korvane
