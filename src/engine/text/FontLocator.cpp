/*
 * Builds the list of font folders and searches them, in order, for a file by its exact name. The
 * environment is read anew for each search, but a name already found is answered from a cache that
 * lasts as long as the process.
 */
#include "engine/text/FontLocator.h"

#include <cstdlib>
#include <map>
#include <string_view>

namespace korvane {

std::vector<std::filesystem::path> FontLocator::GetSystemFolders() {
    std::vector<std::filesystem::path> folders;
    if (const char* extra = std::getenv("KORVANE_FONT_PATH")) {
        std::string_view rest = extra;
        while (!rest.empty()) {
            // With no colon left, the rest is one entry. "/a::/b" gives "/a" and "/b"; the empty
            // entry between the colons is skipped.
            const std::size_t colon = std::min(rest.find(':'), rest.size());
            if (colon > 0)
                folders.emplace_back(std::string(rest.substr(0, colon)));
            rest.remove_prefix(std::min(colon + 1, rest.size()));
        }
    }
    if (const char* home = std::getenv("HOME"))
        folders.push_back(std::filesystem::path(home) / ".local/share/fonts");
    folders.emplace_back("/usr/local/share/fonts");
    folders.emplace_back("/usr/share/fonts");
    folders.emplace_back("/system/fonts");
    return folders;
}

std::optional<std::filesystem::path> FontLocator::FindSystemFont(const std::string& a_fileName) {
    // Walking the font folders takes a while; a name once found is not looked for again.
    static std::map<std::string, std::filesystem::path> found;
    if (const auto known = found.find(a_fileName); known != found.end())
        return known->second;
    std::optional<std::filesystem::path> result;
    for (const std::filesystem::path& folder : GetSystemFolders()) {
        std::error_code error;
        if (!std::filesystem::is_directory(folder, error))
            continue;
        const auto options = std::filesystem::directory_options::skip_permission_denied;
        // An error during the walk ends this folder and the search moves on to the next one.
        for (auto it = std::filesystem::recursive_directory_iterator(folder, options, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            if (it->path().filename() == a_fileName && it->is_regular_file(error)) {
                result = it->path();
                break;
            }
        }
        if (result)
            break;
    }
    // Misses are not remembered, so a font installed later can still be found, at the price of a
    // full walk for each failed search.
    if (result)
        found.emplace(a_fileName, *result);
    return result;
}

}  // namespace korvane
