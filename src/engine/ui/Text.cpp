/*
 * Lays out a string with a font and turns the result into a mesh of quads textured from the font's
 * glyph atlas. Setters mark vertices, layout or both as dirty; OnPopulateMesh then runs the
 * generator at the canvas's pixel scale and brings the positions back to canvas units. The text
 * listens to the atlas it last used, so a changed texture marks the mesh for another build. The
 * preferred sizes follow the same scale path through a second generator, m_measure, which leaves
 * the mesh's own generator untouched.
 */
#include "engine/ui/Text.h"
#include "engine/scene/FieldOwner.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetLoader.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Type.h"
#include "engine/text/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace korvane {

void Text::Describe(Type<Text>& a_type) {
    a_type.Base<Graphic>()
        .Property("text", &Text::GetText, &Text::SetText)
        .Property("font", &Text::GetFontPath, &Text::SetFontPath)
        .Property("fontSize", &Text::GetFontSize, &Text::SetFontSize)
        .Property("fontStyle", &Text::GetFontStyle, &Text::SetFontStyle)
        .Property("lineSpacing", &Text::GetLineSpacing, &Text::SetLineSpacing)
        .Property("supportRichText", &Text::GetSupportRichText, &Text::SetSupportRichText)
        .Property("alignment", &Text::GetAlignment, &Text::SetAlignment)
        .Property("horizontalOverflow", &Text::GetHorizontalOverflow, &Text::SetHorizontalOverflow)
        .Property("verticalOverflow", &Text::GetVerticalOverflow, &Text::SetVerticalOverflow);
}

Text::Text() {
    // Bound once: the same callback removes what it added, whichever atlas it watches.
    m_atlasListener = GlyphAtlas::Listener::Bind(this, &Text::OnAtlasChanged);
}

Text::~Text() {
    // Takes this object's callback off the atlas, which may live on after the text.
    WatchAtlas(nullptr);
}

Font* Text::GetFont() const {
    // Asked each time: the loader owns the font, and a text may outlive the loader.
    return m_fontRequest ? m_fontRequest->GetAsset<Font>() : nullptr;
}

void Text::OnAtlasChanged(GlyphAtlas&) {
    // Called while some text is being laid out: only mark, the canvas lays this one out again later.
    SetVerticesDirty();
}

void Text::SetText(std::string a_text) {
    if (a_text == m_text)
        return;
    m_text = std::move(a_text);
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetFontPath(std::string a_path) {
    // Must come before the request is replaced: WatchAtlas asks GetFont whether the old atlas
    // still exists, and afterwards that would answer for the new font.
    WatchAtlas(nullptr);
    m_fontPath = std::move(a_path);
    m_fontRequest =
        m_fontPath.empty() ? nullptr : LoadRenderAsset(m_fontPath, Font::kAssetKind, FieldOwner(*this, "font"));
    SetAllDirty();
}

void Text::SetFontSize(int a_size) {
    // Clamped before the comparison, so a size beyond the limit that is already in use causes no
    // rebuild.
    a_size = std::clamp(a_size, Font::kMinSize, Font::kMaxSize);
    if (a_size == m_nFontSize)
        return;
    m_nFontSize = a_size;
    SetAllDirty();
}

void Text::SetFontStyle(EFontStyle a_style) {
    m_fontStyle = a_style;
    SetAllDirty();
}

void Text::SetLineSpacing(float a_spacing) {
    m_fLineSpacing = std::isfinite(a_spacing) ? a_spacing : 1.0f;
    SetAllDirty();
}

void Text::SetSupportRichText(bool a_rich) {
    m_bRichText = a_rich;
    SetAllDirty();
}

void Text::SetAlignment(ETextAnchor a_alignment) {
    m_alignment = a_alignment;
    // Alignment moves the glyphs but leaves the preferred size as it was, so the layout is not
    // marked.
    SetVerticesDirty();
}

void Text::SetHorizontalOverflow(EHorizontalWrapMode a_mode) {
    m_horizontalOverflow = a_mode;
    SetAllDirty();
}

void Text::SetVerticalOverflow(EVerticalWrapMode a_mode) {
    m_verticalOverflow = a_mode;
    SetAllDirty();
}

float Text::GetPixelsPerUnit() const {
    Canvas* canvas = GetGameObject() ? GetCanvas() : nullptr;
    if (canvas)
        canvas = canvas->GetRootCanvas();
    const float scale = canvas ? canvas->GetScaleFactor() : 1.0f;
    // Callers divide by this, so a zero, negative or non-finite scale falls back to 1.
    return std::isfinite(scale) && scale > 0.0f ? scale : 1.0f;
}

TextSettings Text::MakeSettings(float a_scale) const {
    TextSettings settings;
    settings.font = GetFont();
    // Rounded to whole pixels after scaling: size 15 at a scale of 1.25 is 18.75 and becomes 19.
    // The limits apply to the scaled size, so a large scale can reach the upper one.
    settings.fontSize = std::clamp(static_cast<int>(std::lround(static_cast<float>(m_nFontSize) * a_scale)),
                                   Font::kMinSize, Font::kMaxSize);
    settings.fontStyle = m_fontStyle;
    settings.color = GetColor();
    settings.lineSpacing = m_fLineSpacing;
    settings.richText = m_bRichText;
    settings.alignment = m_alignment;
    settings.horizontalOverflow = m_horizontalOverflow;
    settings.verticalOverflow = m_verticalOverflow;
    settings.pictureScale = a_scale;
    if (const RectTransform* rect = GetRectTransform()) {
        const Rect area = rect->GetRect();
        // The area is scaled like the font, so that lines wrap and clip in the same pixel units as
        // the glyphs.
        settings.size = {area.width * a_scale, area.height * a_scale};
        settings.pivot = rect->GetPivot();
    }
    return settings;
}

void Text::OnPopulateMesh(VertexHelper& a_vertices) {
    PopulateWith(m_text, a_vertices);
}

void Text::PopulateWith(const std::string& a_text, VertexHelper& a_vertices) {
    const float scale = GetPixelsPerUnit();
    // Kept for NeedsRefill, which compares it with the current scale to tell that the mesh was
    // built for another one.
    m_fMeshScale = scale;
    m_generator.Populate(a_text, MakeSettings(scale));
    // Follows Populate because the generator's atlas may be a different one after it.
    WatchAtlas(m_generator.GetAtlas());
    const std::vector<TextVertex>& vertices = m_generator.GetVertices();
    // Undoes the scale of the layout: at a scale of 2, a vertex at x 50 lands at 25. Depth is not
    // scaled.
    const float unit = 1.0f / scale;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const TextVertex& vertex = vertices[i];
        a_vertices.AddVert(
            Vector3(vertex.position.x * unit, vertex.position.y * unit, vertex.position.z),
            Color(vertex.color.r / 255.0f, vertex.color.g / 255.0f, vertex.color.b / 255.0f, vertex.color.a / 255.0f),
            Vector2(vertex.uv.x, vertex.uv.y));
        // A character that draws nothing keeps its four vertices, for the indices above, but no triangles.
        if (i % 4 == 3) {
            // These indices count from 0, so a_vertices has to be empty when the method is called.
            const auto first = static_cast<int>(i - 3);
            // The first and third corners are the ends of the diagonal that both triangles share;
            // when they coincide, the quad has no area.
            if (vertices[i - 3].position != vertices[i - 1].position) {
                a_vertices.AddTriangle(first, first + 1, first + 2);
                a_vertices.AddTriangle(first + 2, first + 3, first);
            }
        }
    }
}

bool Text::NeedsRefill() const {
    return m_fMeshScale != GetPixelsPerUnit();
}

void Text::WatchAtlas(GlyphAtlas* a_atlas) {
    // Every mesh build comes through here, and this keeps the listener from being added to the
    // same atlas again.
    if (a_atlas == m_watched)
        return;
    // The atlas went with its font when the loader let the font go.
    if (m_watched && GetFont())
        m_watched->RemoveTextureChangedListener(m_atlasListener);
    m_watched = a_atlas;
    if (m_watched)
        m_watched->AddTextureChangedListener(m_atlasListener);
}

std::shared_ptr<Texture> Text::GetMainTexture() const {
    // The font is asked first because the generator's atlas pointer is of no use once the font is
    // gone.
    GlyphAtlas* atlas = GetFont() ? m_generator.GetAtlas() : nullptr;
    return atlas ? atlas->GetTexture() : nullptr;
}

float Text::GetPreferredWidth() const {
    if (!GetFont())
        return 0.0f;
    const float scale = GetPixelsPerUnit();
    // Measured in pixels and divided back: 120 pixels at a scale of 2 are 60 units.
    return m_measure.GetPreferredWidth(GetLaidOutText(), MakeSettings(scale)) / scale;
}

float Text::GetPreferredHeight() const {
    if (!GetFont())
        return 0.0f;
    const float scale = GetPixelsPerUnit();
    return m_measure.GetPreferredHeight(GetLaidOutText(), MakeSettings(scale)) / scale;
}

void Text::OnEnable() {
    Graphic::OnEnable();
    SetLayoutDirty();
}

void Text::OnDisable() {
    Graphic::OnDisable();
    SetLayoutDirty();
}

}  // namespace korvane
