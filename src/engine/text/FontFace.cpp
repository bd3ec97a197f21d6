/*
 * Opens one face of a font held in memory and answers character lookups on it. The faces alive at
 * one time share a single FreeType library, which starts with the first and shuts down with the
 * last. A failed constructor throws and leaves nothing open.
 */
#include "engine/text/FontFace.h"

#include "engine/assets/Asset.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace korvane {
namespace {

std::string FreeTypeErrorText(FT_Error a_error) {
    const char* text = FT_Error_String(a_error);
    return text ? text : "FreeType error " + std::to_string(a_error);
}

std::shared_ptr<FT_LibraryRec_> SharedLibrary() {
    // Weak, so that this static does not itself keep the library alive; after the last face is
    // gone the next call starts FreeType anew.
    static std::weak_ptr<FT_LibraryRec_> shared;
    if (auto library = shared.lock())
        return library;
    FT_Library raw = nullptr;
    if (const FT_Error error = FT_Init_FreeType(&raw))
        throw AssetError("FreeType does not start: " + FreeTypeErrorText(error));
    std::shared_ptr<FT_LibraryRec_> library(raw, [](FT_Library a_library) { FT_Done_FreeType(a_library); });
    shared = library;
    return library;
}

}  // namespace

FontFace::FontFace(const std::string& a_name, std::string a_bytes, int a_faceIndex)
    : m_library(SharedLibrary()), m_bytes(std::move(a_bytes)) {
    // FreeType takes a negative index as a query about the file, not as a face to open.
    if (a_faceIndex < 0)
        throw AssetError(a_name + ": face " + std::to_string(a_faceIndex) + " does not exist");
    const FT_Error error =
        FT_New_Memory_Face(m_library.get(), reinterpret_cast<const FT_Byte*>(m_bytes.data()),
                           static_cast<FT_Long>(m_bytes.size()), static_cast<FT_Long>(a_faceIndex), &m_face);
    if (error) {
        m_face = nullptr;
        throw AssetError(a_name + ": not a font FreeType can read (" + FreeTypeErrorText(error) + ")");
    }
    if (!FT_IS_SCALABLE(m_face)) {
        // The destructor does not run when a constructor throws, so the face is closed here.
        FT_Done_Face(m_face);
        m_face = nullptr;
        throw AssetError(a_name + ": the font has only fixed-size pictures; glyphs must be scalable outlines");
    }
    FT_Select_Charmap(m_face, FT_ENCODING_UNICODE);
    m_familyName = m_face->family_name ? m_face->family_name : "";
}

// The body runs before the members are destroyed, so the face closes while its bytes and library
// still exist.
FontFace::~FontFace() {
    if (m_face)
        FT_Done_Face(m_face);
}

unsigned FontFace::GetGlyphIndex(char32_t a_codePoint) const {
    return FT_Get_Char_Index(m_face, static_cast<FT_ULong>(a_codePoint));
}

}  // namespace korvane
