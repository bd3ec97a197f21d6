/*
 * Converts between media, asset and full paths, splits paths into names and folders, and moves
 * folder trees. The conversions are text work only and never look at the disk; the data path is
 * read from the current AppEnvironment. Moving a tree runs in fixed stages: check both folders,
 * list the source, look for clashes, create and copy, then delete the source. A failure while
 * creating or copying takes back what that call had made.
 */
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/AppEnvironment.h"
#include "core/Logger.h"
#include "core/Utility.h"

namespace korvane::Utility {

namespace {

namespace fs = std::filesystem;

// The media folder inside the data path; the resources lie straight in it.
const std::string kMediaFolder;

std::string Slashed(std::string_view a_path) {
    std::string path(a_path);
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// A right side that starts with a slash replaces the left one. Otherwise exactly one slash joins
// them: "a" or "a/" with "b" gives "a/b".
std::string Combine(const std::string& a_left, const std::string& a_right) {
    if (a_left.empty() || (!a_right.empty() && a_right.front() == '/'))
        return a_right;
    if (a_left.back() == '/')
        return a_left + a_right;
    return a_left + '/' + a_right;
}

}  // namespace

std::string MediaPathToFullPath(std::string_view a_strMediaPath) {
    if (a_strMediaPath.empty())
        return {};
    return AppEnvironment::Current().dataPath + '/' + kMediaFolder + '/' + std::string(a_strMediaPath);
}

std::string MediaFullPath() {
    return AppEnvironment::Current().dataPath + '/' + kMediaFolder;
}

std::string MediaPathToAssetPath(std::string_view a_strMediaPath) {
    if (a_strMediaPath.empty())
        return {};
    return "Assets/" + kMediaFolder + '/' + std::string(a_strMediaPath);
}

std::string MediaAssetPath() {
    return "Assets/" + kMediaFolder;
}

std::string VoiceAssetPath() {
    return "Assets/HotUpdateResources/Sound";
}

std::string AssetPathToMediaPath(std::string_view a_strAssetPath) {
    // The double slash is what MediaPathToAssetPath writes while kMediaFolder is empty: "x.png"
    // becomes "Assets//x.png" and comes back as "x.png". A folder name set there must be put into
    // this prefix too. A path with a single slash is no media path and gives "".
    constexpr std::string_view prefix = "Assets//";
    if (a_strAssetPath.substr(0, prefix.size()) != prefix)
        return {};
    return std::string(a_strAssetPath.substr(prefix.size()));
}

std::string FullPathToAssetPath(std::string_view a_strFullPath) {
    if (a_strFullPath.empty())
        return {};
    // Both sides get forward slashes first, so a path written with backslashes still matches. With
    // the data path "/g/Assets", "/g/Assets/x.png" is cut after 3 characters and gives
    // "Assets/x.png".
    const std::string path = Slashed(a_strFullPath);
    const std::string dataPath = Slashed(AppEnvironment::Current().dataPath);
    if (path.compare(0, dataPath.size(), dataPath) != 0)
        return {};
    // The data path ends in its "Assets" folder, which the asset path starts with.
    return path.substr(dataPath.size() >= 6 ? dataPath.size() - 6 : 0);
}

std::string AssetPathToFullPath(std::string_view a_strAssetPath) {
    const std::string media = AssetPathToMediaPath(a_strAssetPath);
    if (!media.empty())
        return MediaPathToFullPath(media);
    // Drops the 7 characters of "Assets/", which the path is expected to start with:
    // "Assets/Sound/a.wav" keeps "Sound/a.wav". The min keeps substr from throwing on a shorter
    // text.
    const std::string_view rest = a_strAssetPath.substr(std::min<std::size_t>(7, a_strAssetPath.size()));
    return Combine(AppEnvironment::Current().dataPath, std::string(rest));
}

std::string GetFileName(std::string_view a_strPath, bool a_bWithSuffix) {
    if (a_strPath.empty())
        return {};
    const std::string path = Slashed(a_strPath);
    const std::size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (!a_bWithSuffix) {
        // Only the last dot of the name counts: "a.tar.gz" gives "a.tar" and ".meta" gives "".
        // Dots in folder names were cut off before.
        const std::size_t dot = name.rfind('.');
        if (dot != std::string::npos)
            name.resize(dot);
    }
    return name;
}

std::string GetFolderPath(std::string_view a_strPath) {
    if (a_strPath.empty())
        return {};
    const std::string path = Slashed(a_strPath);
    const std::size_t slash = path.rfind('/');
    // Without a slash the whole text comes back, where GetFolderName gives "".
    return slash == std::string::npos ? path : path.substr(0, slash);
}

std::string GetFolderName(std::string_view a_strPath) {
    const std::size_t slash = a_strPath.rfind('/');
    if (slash == std::string_view::npos)
        return {};
    // For "a/b/c.txt" the rest is "a/b" and the result "b". Only forward slashes separate here;
    // "a//c.txt" leaves "a/" and gives "".
    const std::string_view rest = a_strPath.substr(0, slash);
    if (rest.empty() || rest.back() == '/')
        return {};
    const std::size_t before = rest.rfind('/');
    return std::string(before == std::string_view::npos ? rest : rest.substr(before + 1));
}

bool DirMove(const std::string& a_strSource, const std::string& a_strDest, bool a_bSkipMeta) {
    std::error_code error;
    const fs::path source(a_strSource);
    const fs::path dest(a_strDest);
    if (!fs::is_directory(source, error)) {
        Logger::Error("文件{0}不存在", a_strSource);
        return false;
    }
    if (!fs::is_directory(dest, error)) {
        Logger::Error("文件{0}不存在", a_strDest);
        return false;
    }
    // Resolves links and ".." steps, so that the test below compares real locations.
    const fs::path sourceFull = fs::weakly_canonical(source, error);
    const fs::path destFull = fs::weakly_canonical(dest, error);
    if (error) {
        Logger::Error("DirMove {0} {1}: {2}", a_strSource, a_strDest, error.message());
        return false;
    }
    // Compares whole path elements, so "/a/bc" does not count as inside "/a/b". When the source
    // runs out first, the destination is the source itself or lies below it.
    const auto [sourceEnd, destAt] =
        std::mismatch(sourceFull.begin(), sourceFull.end(), destFull.begin(), destFull.end());
    if (sourceEnd == sourceFull.end()) {
        Logger::Error("DirMove: {0} lies inside {1}", a_strDest, a_strSource);
        return false;
    }

    // Everything is planned before anything is written, so a refusal leaves both trees untouched.
    std::vector<fs::path> folders;
    // Both lists hold paths relative to the source, to be applied to either tree. The walk reports
    // a folder before its contents, so parents are later created before their children.
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator walk(source, error), end; !error && walk != end; walk.increment(error)) {
        const fs::path relative = fs::relative(walk->path(), source, error);
        if (walk->is_directory(error))
            folders.push_back(relative);
        else if (!(a_bSkipMeta && walk->path().extension() == ".meta"))
            files.push_back(relative);
    }
    if (error) {
        Logger::Error("DirMove {0}: {1}", a_strSource, error.message());
        return false;
    }
    // Only a clash of files refuses the move; a folder present on both sides is merged.
    for (const fs::path& file : files)
        if (fs::exists(dest / file, error)) {
            Logger::Error("DirMove: {0} already holds {1}", a_strDest, file.generic_string());
            return false;
        }

    // Holds only what this call created, so undoing leaves older folders alone. It runs backward
    // because remove fails on a folder that is not empty.
    std::vector<fs::path> made;
    const auto undo = [&made] {
        std::error_code ignored;
        for (auto at = made.rbegin(); at != made.rend(); ++at)
            fs::remove(*at, ignored);
    };
    for (const fs::path& folder : folders) {
        const fs::path target = dest / folder;
        if (fs::exists(target, error))
            continue;
        if (!fs::create_directory(target, error)) {
            Logger::Error("DirMove {0}: {1}", target.generic_string(), error.message());
            undo();
            return false;
        }
        made.push_back(target);
    }
    for (const fs::path& file : files) {
        const fs::path target = dest / file;
        if (!fs::copy_file(source / file, target, error)) {
            Logger::Error("DirMove {0}: {1}", target.generic_string(), error.message());
            // A failed copy may leave part of a file, which is not in the list yet and so is
            // removed by itself.
            fs::remove(target, error);
            undo();
            return false;
        }
        made.push_back(target);
    }
    // This also deletes the ".meta" files that were skipped. If it fails, the result stays true,
    // since the destination is complete, and some of the source may remain.
    fs::remove_all(source, error);
    if (error)
        Logger::Error("DirMove {0}: {1}", a_strSource, error.message());
    return true;
}

}  // namespace korvane::Utility
