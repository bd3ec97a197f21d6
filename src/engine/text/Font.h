#pragma once

#include "engine/assets/Asset.h"
#include "engine/text/FontFace.h"
#include "engine/text/GlyphAtlas.h"

#include <map>
#include <memory>
#include <string>

namespace korvane {

class AssetLoader;

/// A typeface that texts are laid out and drawn with: a TrueType, OpenType or collection file,
/// loaded straight or through a font asset (`.font`, JSON) that names the file, so that a project
/// can use a font of the system's without shipping it. See docs/resources.md. Its glyphs are
/// rendered on demand into one atlas per pixel size. Main thread only.
class Font final : public Asset {
public:
    static constexpr const char* kAssetKind = "Font";
    static constexpr int kMinSize = 1;
    /// Larger sizes are drawn at this one: a glyph is a picture in an atlas of at most 2048 pixels.
    static constexpr int kMaxSize = 256;

    /// Throws `AssetError` whose text starts with `a_name` when the bytes are no font.
    Font(const std::string& a_name, std::string a_bytes, int a_faceIndex = 0);
    ~Font() override;

    /// A font asset's JSON, or the bytes of a font file, by the extension of `a_path`. Throws
    /// `AssetError` naming `a_path` and the font file when that file is missing or damaged.
    static std::unique_ptr<Font> Parse(const std::string& a_path, std::string a_bytes, AssetLoader& a_loader);
    /// Makes the loader read ".font", ".ttf", ".ttc" and ".otf" files as fonts.
    static void RegisterKind(AssetLoader& a_loader);
    static int ClampSize(int a_size);

    const std::string& GetFamilyName() const { return m_face->GetFamilyName(); }
    bool HasCharacter(char32_t a_codePoint) const { return m_face->GetGlyphIndex(a_codePoint) != 0; }
    /// The atlas of a pixel size (clamped), made on first use and kept while the font lives.
    GlyphAtlas& GetAtlas(int a_size);
    FontFace& GetFace() { return *m_face; }
    /// The sides in pixels that atlases made from now on start at and grow up to; 512 and 2048
    /// unless set. Smaller atlases suit devices short of memory.
    void SetAtlasSides(int a_initial, int a_max);

private:
    std::unique_ptr<FontFace> m_face;
    int m_nInitialSide = 512;
    int m_nMaxSide = 2048;
    std::map<int, std::unique_ptr<GlyphAtlas>> m_atlases;
};

}  // namespace korvane
