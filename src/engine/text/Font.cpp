/*
 * Turns asset bytes into a font, either directly or through a JSON text that names a font file and
 * a face in it. Parse picks the route by extension; the JSON route checks the keys, searches for
 * the file and then builds the same object as the direct route. The font owns one opened face and
 * a map of atlases by pixel size, which GetAtlas fills on demand. An atlas takes its sides when it
 * is made, so SetAtlasSides has to run before the first GetAtlas of a size it should affect.
 */
#include "engine/text/Font.h"
#include "engine/assets/JsonObject.h"

#include "engine/assets/AssetLoader.h"
#include "engine/text/FontLocator.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace korvane {
namespace {

// The length test comes first: for a text shorter than the ending the subtraction would wrap
// around to a huge position.
bool EndsWith(const std::string& a_text, std::string_view a_end) {
    return a_text.size() >= a_end.size() && a_text.compare(a_text.size() - a_end.size(), a_end.size(), a_end) == 0;
}

std::optional<std::string> ReadFile(const std::filesystem::path& a_file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(a_file, error))
        return std::nullopt;
    std::ifstream stream(a_file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    if (stream.bad())
        return std::nullopt;
    return bytes;
}

struct FoundFile {
    std::string where;
    std::string bytes;
};

// The file a font asset names: in the resources, beside the asset or from the root; then as an
// absolute path; then by its name in the system's font folders.
std::optional<FoundFile> FindFontFile(const std::string& a_assetPath, const std::string& a_file,
                                      const AssetLoader& a_loader) {
    const IFileSource& source = a_loader.GetSource();
    const std::size_t slash = a_assetPath.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : a_assetPath.substr(0, slash + 1);
    // For the asset "ui/main.font" naming "a.ttf" this tries "ui/a.ttf", then "a.ttf". A candidate
    // that exists but cannot be read is passed over like a missing one.
    for (const std::string& candidate : {folder + a_file, a_file}) {
        if (!IsSafeRelativePath(candidate) || !source.Exists(candidate))
            continue;
        if (auto bytes = source.Read(candidate))
            return FoundFile{candidate, std::move(*bytes)};
    }
    const std::filesystem::path path(a_file);
    if (path.is_absolute()) {
        if (auto bytes = ReadFile(path))
            return FoundFile{path.string(), std::move(*bytes)};
        // An absolute path that yields nothing ends the search; its file name is not tried in the
        // system folders.
        return std::nullopt;
    }
    // True for a bare name alone: "a.ttf" goes on to the system folders, "fonts/a.ttf" does not.
    if (path.has_filename() && path.filename() == path) {
        if (const auto system = FontLocator::FindSystemFont(a_file)) {
            if (auto bytes = ReadFile(*system))
                return FoundFile{system->string(), std::move(*bytes)};
        }
    }
    return std::nullopt;
}

std::unique_ptr<Font> ParseFontAsset(const std::string& a_path, const std::string& a_json, AssetLoader& a_loader) {
    std::string why;
    const nlohmann::json json = ParseJsonObject(a_json, why);
    if (json.is_null())
        throw AssetError(a_path + ": " + why);
    // Unknown keys are errors, so a misspelt "face" is reported instead of quietly opening face 0.
    for (const auto& [key, value] : json.items())
        if (key != "file" && key != "face")
            throw AssetError(a_path + ": " + key + ": unknown key; a font asset has \"file\" and \"face\"");
    if (!json.contains("file") || !json["file"].is_string() || json["file"].get<std::string>().empty())
        throw AssetError(a_path + ": file: expected the name or path of a TrueType, OpenType or collection file");
    const std::string file = json["file"].get<std::string>();
    int face = 0;
    if (json.contains("face")) {
        // The range is tested as long long before the value is narrowed to int, so a huge number
        // cannot wrap into a valid index.
        if (!json["face"].is_number_integer() || json["face"].get<long long>() < 0 ||
            json["face"].get<long long>() > 1000)
            throw AssetError(a_path + ": face: expected the index of a face in the file, from 0");
        face = json["face"].get<int>();
    }
    std::optional<FoundFile> found = FindFontFile(a_path, file, a_loader);
    if (!found) {
        std::string folders;
        for (const std::filesystem::path& folder : FontLocator::GetSystemFolders())
            folders += (folders.empty() ? "" : ", ") + folder.string();
        throw AssetError(a_path + ": file: the font file \"" + file +
                         "\" is neither in the resources nor in the system's font folders (" + folders + ")");
    }
    // The name joins the asset's path with the place the file was found, so an error from opening
    // the face tells both.
    return std::make_unique<Font>(a_path + ": " + found->where, std::move(found->bytes), face);
}

}  // namespace

Font::Font(const std::string& a_name, std::string a_bytes, int a_faceIndex)
    : m_face(std::make_unique<FontFace>(a_name, std::move(a_bytes), a_faceIndex)) {
    SetName(a_name);
}

Font::~Font() {
    // The atlases hold sizes of the face, so they go first.
    m_atlases.clear();
}

std::unique_ptr<Font> Font::Parse(const std::string& a_path, std::string a_bytes, AssetLoader& a_loader) {
    // The match is case-sensitive, and a path with any other ending is taken as the font file
    // itself, opened at face 0.
    if (EndsWith(a_path, ".font"))
        return ParseFontAsset(a_path, a_bytes, a_loader);
    return std::make_unique<Font>(a_path, std::move(a_bytes));
}

void Font::RegisterKind(AssetLoader& a_loader) {
    a_loader.RegisterKind(kAssetKind, {".font", ".ttf", ".ttc", ".otf"},
                          [](const std::string& a_path, std::string a_bytes, AssetLoader& a_source) {
                              return std::unique_ptr<Asset>(Parse(a_path, std::move(a_bytes), a_source));
                          });
}

int Font::ClampSize(int a_size) {
    return std::clamp(a_size, kMinSize, kMaxSize);
}

GlyphAtlas& Font::GetAtlas(int a_size) {
    const int size = ClampSize(a_size);
    // The lookup inserts an empty entry for a new size. If making the atlas throws, that entry
    // stays empty and the next call tries again. Sizes 256 and 300 share one entry, because the
    // key is the clamped size.
    auto& atlas = m_atlases[size];
    if (!atlas)
        atlas = std::make_unique<GlyphAtlas>(*m_face, size, m_nInitialSide, m_nMaxSide);
    return *atlas;
}

void Font::SetAtlasSides(int a_initial, int a_max) {
    m_nInitialSide = a_initial;
    m_nMaxSide = a_max;
}

}  // namespace korvane
