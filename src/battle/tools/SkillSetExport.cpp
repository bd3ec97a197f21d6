/*
 * Runs an export set by set: load the skills, let the caller's writer make the text, write the
 * file. The folder and all the names are checked before the first load. Each set's file is written
 * before the next set is loaded, so a failure stops the list at that set. Errors raised on the way
 * are given the set's name or the file's path.
 */
#include "battle/tools/SkillSetExport.h"

#include <memory>

#include "base/AtomicFile.h"
#include "battle/tools/SkillRecordWriter.h"
#include "engine/assets/AssetLoader.h"

namespace korvane {

void SkillSetExport::CheckSetName(const std::string& a_name) {
    if (a_name.empty())
        throw SkillExportError("a skill set has no name");
    // The length 3 is needed to make the null character part of the search set; without it the
    // literal would end there. The test for ".." looks anywhere in the name, so "a..b" is refused
    // as well.
    if (a_name.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos ||
        a_name.find("..") != std::string::npos)
        throw SkillExportError("skill set \"" + a_name + "\": a name with a path separator or \"..\" is refused");
}

std::vector<std::filesystem::path> SkillSetExport::Run(const std::vector<SkillData>& a_sets, AssetLoader& a_loader,
                                                       const std::filesystem::path& a_folder,
                                                       std::string_view a_extension, const Writer& a_writer) {
    if (!std::filesystem::is_directory(a_folder))
        throw SkillExportError(a_folder.string() + ": the folder does not exist");
    // Every name first: a refused one leaves no file of the list written.
    for (const SkillData& set : a_sets)
        CheckSetName(set.name);
    std::vector<std::filesystem::path> written;
    for (std::size_t index = 0; index < a_sets.size(); ++index) {
        const SkillData& set = a_sets[index];
        // The requests keep the skills loaded while the text is made.
        std::vector<std::shared_ptr<AssetRequest>> requests;
        // Holds no null and keeps the order of skillPhrases, as a path that fails to load or has
        // another type throws before it is added. Writers may therefore dereference every entry.
        std::vector<const SkillPhrase*> skills;
        for (const std::string& path : set.skillPhrases) {
            requests.push_back(a_loader.Load<DataAsset>(path));
            const AssetRequest& request = *requests.back();
            if (!request.GetError().empty())
                throw SkillExportError("skill set \"" + set.name + "\": " + request.GetError());
            const auto* skill = request.GetAsset<SkillPhrase>();
            if (!skill)
                throw SkillExportError("skill set \"" + set.name + "\": " + path + " is not a SkillPhrase");
            skills.push_back(skill);
        }
        std::string text;
        // The context adds up from the inside out: skill set "X": skill 12: startPos.x is not a
        // finite number.
        try {
            text = "\xEF\xBB\xBF" + a_writer(set, skills, index);
        } catch (const SkillExportError& error) {
            throw SkillExportError("skill set \"" + set.name + "\": " + error.what());
        }
        // The extension is appended to the name rather than replacing one, so a set named "a.b"
        // with ".json" becomes "a.b.json".
        const std::filesystem::path file = a_folder / (set.name + std::string(a_extension));
        std::string failure;
        if (!WriteFileAtomic(file, AsBytes(text), &failure))
            throw SkillExportError(file.string() + ": " + failure);
        written.push_back(file);
    }
    return written;
}

}  // namespace korvane
