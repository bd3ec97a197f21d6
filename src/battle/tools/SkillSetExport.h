#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/skill/SkillData.h"
#include "battle/skill/SkillPhrase.h"

namespace korvane {

class AssetLoader;

/// What both exporters do around the text of a set: check its name, load its skills, and write the
/// file whole or not at all.
class SkillSetExport final {
public:
    /// The text of one set's file from its skills; `a_index` is the set's place in the list.
    using Writer = std::function<std::string(const SkillData& a_set, const std::vector<const SkillPhrase*>& a_skills,
                                             std::size_t a_index)>;

    /// Writes every set to "`a_folder`/name`a_extension`", in UTF-8 with a byte-order mark, and returns
    /// the files written. The folder must exist. Throws `SkillExportError` at the first set that
    /// fails; the files written before it stay, and the failed set's old file is left as it was.
    static std::vector<std::filesystem::path> Run(const std::vector<SkillData>& a_sets, AssetLoader& a_loader,
                                                  const std::filesystem::path& a_folder, std::string_view a_extension,
                                                  const Writer& a_writer);

    /// Throws `SkillExportError` unless the name is a plain file name: not empty, with no path
    /// separator and no "..", so that no set is written outside its folder.
    static void CheckSetName(const std::string& a_name);
};

}  // namespace korvane
