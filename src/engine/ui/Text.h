#pragma once

#include <memory>
#include <string>

#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextGenerator.h"
#include "engine/text/TextSettings.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace korvane {

class AssetRequest;
class Font;

/// A text on a canvas (templates and scripts name it "Text"). It is laid out by a `TextGenerator` in its
/// rectangle and draws from its font's glyph atlas, four vertices for each code point of the text, markup
/// included. The glyphs are rendered at the canvas's scale, so text stays sharp on a dense screen. As a layout
/// element it asks for the size of its text: its widest paragraph, and the height of its lines wrapped at its
/// width.
class Text : public Graphic, public ILayoutElement {
public:
    static constexpr const char* kTypeName = "Text";
    static void Describe(Type<Text>& a_type);

    Text();
    ~Text() override;

    const std::string& GetText() const { return m_text; }
    void SetText(std::string a_text);

    /// A font asset's path, such as "Fonts/Default". A path that does not load is logged, naming the file,
    /// and the text draws nothing until a font is set.
    const std::string& GetFontPath() const { return m_fontPath; }
    void SetFontPath(std::string a_path);
    /// The font while its loader holds it, else null.
    Font* GetFont() const;

    int GetFontSize() const { return m_nFontSize; }
    void SetFontSize(int a_size);
    EFontStyle GetFontStyle() const { return m_fontStyle; }
    void SetFontStyle(EFontStyle a_style);
    float GetLineSpacing() const { return m_fLineSpacing; }
    void SetLineSpacing(float a_spacing);
    bool GetSupportRichText() const { return m_bRichText; }
    void SetSupportRichText(bool a_rich);
    ETextAnchor GetAlignment() const { return m_alignment; }
    void SetAlignment(ETextAnchor a_alignment);
    EHorizontalWrapMode GetHorizontalOverflow() const { return m_horizontalOverflow; }
    void SetHorizontalOverflow(EHorizontalWrapMode a_mode);
    EVerticalWrapMode GetVerticalOverflow() const { return m_verticalOverflow; }
    void SetVerticalOverflow(EVerticalWrapMode a_mode);

    /// The generator of the last mesh, in canvas pixels: its lines and characters as drawn.
    const TextGenerator& GetCachedTextGenerator() const { return m_generator; }
    /// Canvas pixels per UI unit that the glyphs are rendered at.
    float GetPixelsPerUnit() const;

    std::shared_ptr<Texture> GetMainTexture() const override;
    std::string_view GetLabelText() const override { return m_text; }

    float GetMinWidth() const override { return 0.0f; }
    float GetPreferredWidth() const override;
    float GetFlexibleWidth() const override { return -1.0f; }
    float GetMinHeight() const override { return 0.0f; }
    float GetPreferredHeight() const override;
    float GetFlexibleHeight() const override { return -1.0f; }
    int GetLayoutPriority() const override { return 0; }

protected:
    void OnPopulateMesh(VertexHelper& a_vertices) override;
    /// What the text lays out and measures: the stored text, or what a kind of text draws in its place.
    virtual const std::string& GetLaidOutText() const { return m_text; }
    /// Lays `a_text` out in the rectangle and fills the triangles; what `OnPopulateMesh` does with the text.
    void PopulateWith(const std::string& a_text, VertexHelper& a_vertices);
    void OnEnable() override;
    void OnDisable() override;
    bool NeedsRefill() const override;

private:
    TextSettings MakeSettings(float a_scale) const;
    void OnAtlasChanged(GlyphAtlas& a_atlas);
    void WatchAtlas(GlyphAtlas* a_atlas);

    std::string m_text;
    std::string m_fontPath;
    std::shared_ptr<AssetRequest> m_fontRequest;
    int m_nFontSize = 14;
    EFontStyle m_fontStyle = EFontStyle::Normal;
    float m_fLineSpacing = 1.0f;
    bool m_bRichText = true;
    ETextAnchor m_alignment = ETextAnchor::UpperLeft;
    EHorizontalWrapMode m_horizontalOverflow = EHorizontalWrapMode::Wrap;
    EVerticalWrapMode m_verticalOverflow = EVerticalWrapMode::Truncate;

    TextGenerator m_generator;
    // A second generator for measuring, so that asking for a size does not spoil the mesh's layout.
    mutable TextGenerator m_measure;
    GlyphAtlas* m_watched = nullptr;
    float m_fMeshScale = 0.0f;
    GlyphAtlas::Listener m_atlasListener;
};

}  // namespace korvane
