#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/AssetObj.h"
#include "engine/scene/Rect.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiImage.h"

namespace korvane {

/// Called with a link's data when a pointer clicks on the link's text.
class HrefClickEvent : public UiEvent<std::string> {};

/// A text that understands two more tags, for chat lines and notices that may come from other players:
///
///     <quad name=Icons/coin x=32 y=24 width=1 />    a sprite of 32 x 24 laid over the tag's placeholder
///     <a color=#ff0000 data=store>here</a>          "here" in red; a click on it reports "store"
///
/// Pictures are child images made on demand and kept for reuse: a text with fewer pictures disables the rest.
/// Markup that does not match is drawn as it stands. A picture's path stays inside the resources, and the
/// markup is matched in time linear in the text, so no line a player sends can stall or escape the client.
class TextPicLink : public Text, public IPointerClickHandler {
public:
    static constexpr const char* kTypeName = "TextPicLink";
    static void Describe(Type<TextPicLink>& a_type);

    struct ImageInfo {
        Handle<UiImage> img;
        /// The sprite shown, or null.
        std::shared_ptr<AssetObj> asset;
    };

    /// A link's place in the drawn text: its vertices, and the boxes it covers in the text's own space.
    struct HrefInfo {
        int startIndex = 0;
        int endIndex = 0;
        std::string name;
        std::vector<Rect> boxes;
    };

    TextPicLink();
    ~TextPicLink() override;

    HrefClickEvent& GetOnHrefClick() { return m_OnHrefClick; }
    void SetOnHrefClick(HrefClickEvent a_event) { m_OnHrefClick = std::move(a_event); }

    /// Marks the mesh for filling again and brings the pictures up to date with the text.
    void SetVerticesDirty() override;
    void UpdateQuadImage();
    /// The text as drawn: every link replaced by its text in its colour. Records the links on the way.
    virtual std::string GetOutputText(const std::string& a_outputText);
    void OnPointerClick(PointerEventData& a_event) override;
    /// Releases every picture's sprite and forgets the pictures; their objects stay where they are.
    void Clear();

    const std::string& GetDrawnText() const { return m_OutputText; }
    const std::vector<HrefInfo>& GetHrefInfos() const { return m_HrefInfos; }
    const std::vector<ImageInfo>& GetImages() const { return m_ImagesPool; }
    /// The link whose box holds a point of the text's own space; null when none does.
    const HrefInfo* FindHref(Vector2 a_localPoint) const;

protected:
    const std::string& GetLaidOutText() const override { return m_OutputText; }
    void OnPopulateMesh(VertexHelper& a_vertices) override;

private:
    ImageInfo& ImageAt(std::size_t a_index);
    void ShowSprite(ImageInfo& a_image, const std::string& a_path);
    void PlacePictures(VertexHelper& a_vertices);
    void MeasureLinks(const VertexHelper& a_vertices);

    std::string m_OutputText;
    std::vector<ImageInfo> m_ImagesPool;
    std::vector<int> m_ImagesVertexIndex;
    // The size of each picture of the current text, in the order of `m_ImagesVertexIndex`.
    std::vector<Vector2> m_imageSizes;
    std::vector<HrefInfo> m_HrefInfos;
    HrefClickEvent m_OnHrefClick;
    bool m_bUpdatingImages = false;
};

}  // namespace korvane
