/*
 * Checks how font assets are loaded, what their errors say and how the text enumerations are
 * registered. Most loads go through an asset loader over an in-memory source, so a test decides
 * which files exist, while font files that are not in that source are looked for among the
 * system's fonts. The tests therefore need wqy-microhei.ttc installed on the machine.
 */
#include "TextTestSupport.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/text/FontLocator.h"

#include <fstream>

#include <map>

namespace korvane::test {
namespace {

class MemorySource final : public IFileSource {
public:
    // Keyed by the full path with its extension. Fill it before the source is moved into a loader,
    // since no pointer to it is kept here.
    std::map<std::string, std::string> files;
    bool Exists(const std::string& a_path) const override { return files.contains(a_path); }
    std::optional<std::string> Read(const std::string& a_path) const override {
        const auto found = files.find(a_path);
        return found == files.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
};

std::string LoadError(std::map<std::string, std::string> a_files, const std::string& a_path) {
    auto source = std::make_unique<MemorySource>();
    source->files = std::move(a_files);
    AssetLoader loader(std::move(source));
    const auto request = loader.Load<Font>(a_path);
    // An empty result means that the font loaded. The text is returned by value, so it outlives
    // the local loader and request.
    return request->GetAsset() ? "" : request->GetError();
}

TEST(FontAsset, TheSampleFontIsTheSystemsChineseFont) {
    Font& font = SampleFont();
    EXPECT_EQ(font.GetFamilyName(), "WenQuanYi Micro Hei");
    // Latin letters, ideographs and full-width punctuation; a failure prints the code point as a
    // number.
    for (char32_t c : {U'A', U'z', U'中', U'帧', U'，', U'。'})
        EXPECT_TRUE(font.HasCharacter(c)) << static_cast<unsigned>(c);
    EXPECT_EQ(Font::ClampSize(0), Font::kMinSize);
    EXPECT_EQ(Font::ClampSize(100000), Font::kMaxSize);
}

TEST(FontAsset, AFontFileBesideItsAssetIsFoundFirst) {
    auto source = std::make_unique<MemorySource>();
    const auto system = FontLocator::FindSystemFont("wqy-microhei.ttc");
    // Stops here when the font is not installed, before the path is dereferenced.
    ASSERT_TRUE(system);
    std::ifstream fontFile(*system, std::ios::binary);
    // The font is named without a folder and lies in the asset's own folder. Face 1 of the
    // collection has another family name than the sample font, so the last check also shows that
    // the face number is used.
    source->files["UI/Fonts/Title.font"] = R"({"file": "title.ttc", "face": 1})";
    // Stream buffer iterators copy the raw bytes; formatted reading would skip those that look
    // like white space.
    source->files["UI/Fonts/title.ttc"] = {std::istreambuf_iterator<char>(fontFile), std::istreambuf_iterator<char>()};
    AssetLoader loader(std::move(source));
    const auto request = loader.Load<Font>("UI/Fonts/Title");
    ASSERT_TRUE(request->GetAsset<Font>()) << request->GetError();
    EXPECT_EQ(request->GetAsset<Font>()->GetFamilyName(), "WenQuanYi Micro Hei Mono");
}

TEST(FontAsset, ErrorsNameTheAssetAndTheFontFile) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> files;
        // Pieces that must all occur in the message, in whatever order.
        std::vector<std::string> said;
    };
    // "Fonts/A" is requested without an extension, so a case may supply A.font or A.ttf. In the
    // text that is not JSON, the "f" could still begin "false", which puts the error on column 2.
    const std::vector<Case> cases{
        {"missing file",
         {{"Fonts/A.font", R"({"file": "nowhere-to-be-found.ttf"})"}},
         {"Fonts/A.font: file:", "\"nowhere-to-be-found.ttf\"", "/usr/share/fonts"}},
        {"damaged file",
         {{"Fonts/A.font", R"({"file": "broken.ttf"})"}, {"Fonts/broken.ttf", std::string(500, '\x07')}},
         {"Fonts/A.font: Fonts/broken.ttf: not a font"}},
        {"damaged font loaded straight", {{"Fonts/A.ttf", "OTTO and nothing more"}}, {"Fonts/A.ttf: not a font"}},
        {"no face of that number",
         {{"Fonts/A.font", R"({"file": "wqy-microhei.ttc", "face": 7})"}},
         {"Fonts/A.font:", "wqy-microhei.ttc"}},
        {"no JSON", {{"Fonts/A.font", "file = x"}}, {"Fonts/A.font: not JSON: line 1, column 2: syntax error"}},
        {"no file named", {{"Fonts/A.font", R"({"face": 0})"}}, {"Fonts/A.font: file:"}},
        {"unknown key", {{"Fonts/A.font", R"({"file": "a.ttf", "size": 12})"}}, {"Fonts/A.font: size: unknown key"}},
    };
    for (const Case& error : cases) {
        const std::string text = LoadError(error.files, "Fonts/A");
        EXPECT_FALSE(text.empty()) << error.name;
        for (const std::string& part : error.said)
            EXPECT_NE(text.find(part), std::string::npos) << error.name << ": " << text;
    }
}

TEST(FontAsset, TemplatesNameTheTextEnumerations) {
    RegisterTextEnums();
    // Registering a second time must leave the entries checked below intact.
    RegisterTextEnums();
    const EnumInfo* anchor = TypeRegistry::Get().FindEnum("TextAnchor");
    ASSERT_TRUE(anchor);
    // The names are stored in the order of their values, so index 4 holds the value 4.
    EXPECT_EQ(anchor->values[4], (std::pair<std::string, std::int64_t>{"MiddleCenter", 4}));
    // Looking up by C++ type finds the entry too, under a name without the leading E.
    EXPECT_EQ(TypeRegistry::Get().FindEnum(typeid(EFontStyle))->name, "FontStyle");
    EXPECT_TRUE(TypeRegistry::Get().FindEnum("HorizontalWrapMode"));
    EXPECT_TRUE(TypeRegistry::Get().FindEnum("VerticalWrapMode"));
}

}  // namespace
}  // namespace korvane::test
