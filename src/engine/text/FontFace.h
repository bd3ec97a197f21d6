#pragma once

#include <memory>
#include <string>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace korvane {

/// One face of a TrueType, OpenType or collection file, opened with FreeType. The bytes stay with
/// the face because FreeType reads them lazily. Main thread only.
class FontFace final {
public:
    /// Throws `AssetError` whose text starts with `a_name` when FreeType cannot read the bytes or
    /// the file has no face `a_faceIndex`.
    FontFace(const std::string& a_name, std::string a_bytes, int a_faceIndex);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    FT_FaceRec_* Get() const { return m_face; }
    const std::string& GetFamilyName() const { return m_familyName; }
    /// The glyph FreeType draws for a code point; 0 is the font's "missing" glyph.
    unsigned GetGlyphIndex(char32_t a_codePoint) const;

private:
    // Shared by every face: FreeType's library must outlive the faces made from it.
    std::shared_ptr<FT_LibraryRec_> m_library;
    std::string m_bytes;
    FT_FaceRec_* m_face = nullptr;
    std::string m_familyName;
};

}  // namespace korvane
