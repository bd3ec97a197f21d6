#include "ui/widgets/TextPicLink.h"

#include <algorithm>

#include "core/AssetManager.h"
#include "core/Logger.h"
#include "engine/assets/Asset.h"
#include "engine/assets/FileSource.h"
#include "engine/render/RenderAssets.h"
#include "engine/scene/Type.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "ui/widgets/LinkMarkup.h"

namespace korvane {
namespace {

// How far below the placeholder's lower edge a picture is centred, in the text's units.
constexpr float kPictureDrop = 3.0f;

// One builder and scratch lists for every link text: expanding a chat line then allocates nothing once they
// are large enough.
std::string s_TextBuilder;
std::vector<LinkMarkup::Link> s_Links;
std::vector<LinkMarkup::Picture> s_Pictures;

}  // namespace

void TextPicLink::Describe(Type<TextPicLink>& a_type) {
    a_type.Base<Text>();
}

TextPicLink::TextPicLink() = default;
TextPicLink::~TextPicLink() = default;

void TextPicLink::SetVerticesDirty() {
    Text::SetVerticesDirty();
    UpdateQuadImage();
}

std::string TextPicLink::GetOutputText(const std::string& a_outputText) {
    LinkMarkup::ExpandLinks(a_outputText, s_TextBuilder, s_Links);
    m_HrefInfos.clear();
    for (LinkMarkup::Link& link : s_Links)
        m_HrefInfos.push_back({link.startIndex, link.endIndex, std::move(link.name), {}});
    return s_TextBuilder;
}

void TextPicLink::UpdateQuadImage() {
    // Making or enabling a picture may mark this text again; the pass under way already covers that.
    if (m_bUpdatingImages)
        return;
    m_bUpdatingImages = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{m_bUpdatingImages};
    m_OutputText = GetOutputText(GetText());
    m_ImagesVertexIndex.clear();
    m_imageSizes.clear();
    // Pictures are objects under this one: none are made for a text that is not on an object, or going away.
    const GameObject* owner = GetGameObject();
    const bool placed = owner && !owner->IsDestroying() && !IsDestroying() && GetRectTransform();

    LinkMarkup::FindPictures(m_OutputText, s_Pictures);
    for (const LinkMarkup::Picture& picture : s_Pictures) {
        m_ImagesVertexIndex.push_back(picture.lastVertex);
        const Vector2 size{picture.width, picture.height};
        m_imageSizes.push_back(size);
        if (!placed)
            continue;
        ImageInfo& image = ImageAt(m_ImagesVertexIndex.size() - 1);
        ShowSprite(image, picture.path);
        image.img->GetRectTransform()->SetSizeDelta(size);
        image.img->SetEnabled(true);
    }
    for (std::size_t i = m_ImagesVertexIndex.size(); i < m_ImagesPool.size(); ++i)
        if (UiImage* img = m_ImagesPool[i].img.Get())
            img->SetEnabled(false);
}

TextPicLink::ImageInfo& TextPicLink::ImageAt(std::size_t a_index) {
    if (a_index < m_ImagesPool.size() && m_ImagesPool[a_index].img)
        return m_ImagesPool[a_index];
    // A new picture, or one whose object was destroyed from outside: it keeps its place in the pool.
    GameObject* object = GameObject::Create("Image", GetRectTransform());
    object->SetLayer(GetGameObject()->GetLayer());
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetLocalPosition(Vector3::Zero());
    rect->SetLocalRotation(Quaternion::Identity());
    rect->SetLocalScale(Vector3::One());
    auto* img = object->AddComponent<UiImage>();
    if (a_index < m_ImagesPool.size()) {
        m_ImagesPool[a_index].img = Handle<UiImage>(img);
        return m_ImagesPool[a_index];
    }
    m_ImagesPool.push_back({Handle<UiImage>(img), nullptr});
    return m_ImagesPool.back();
}

void TextPicLink::ShowSprite(ImageInfo& a_image, const std::string& a_path) {
    if (!a_image.asset || a_image.asset->GetPath() != a_path) {
        AssetManager::Get()->DestroyObject(a_image.asset);
        a_image.asset.reset();
        // The path comes from the text, and the text may come from another player.
        if (IsSafeRelativePath(a_path)) {
            try {
                a_image.asset = AssetManager::Get()->CreateObject(a_path, SpriteAsset::kAssetKind, false);
            } catch (const AssetError& error) {
                Logger::Error("TextPicLink: {0}", error.what());
            }
        }
    }
    const auto* sprite = a_image.asset ? dynamic_cast<const SpriteAsset*>(a_image.asset->GetObj()) : nullptr;
    UiImage& img = *a_image.img.Get();
    img.SetSprite(sprite ? sprite->sprite : nullptr);
    // Without a sprite an image is a plain rectangle; a missing picture leaves its place empty instead.
    img.SetColor(sprite ? Color::White() : Color(1.0f, 1.0f, 1.0f, 0.0f));
}

void TextPicLink::OnPopulateMesh(VertexHelper& a_vertices) {
    PopulateWith(m_OutputText, a_vertices);
    PlacePictures(a_vertices);
    MeasureLinks(a_vertices);
}

// The vertex indices are kept after placing: the mesh is filled again when the rectangle or the canvas's scale
// changes, with the same text, and the pictures must follow.
void TextPicLink::PlacePictures(VertexHelper& a_vertices) {
    const int count = a_vertices.GetCurrentVertCount();
    const Vector2 pivot = GetRectTransform()->GetPivot();
    for (std::size_t i = 0; i < m_ImagesVertexIndex.size(); ++i) {
        const int last = m_ImagesVertexIndex[i];
        if (last >= count)
            continue;
        const Vector3 corner = a_vertices.GetVertex(last).position;
        if (i < m_ImagesPool.size())
            if (UiImage* img = m_ImagesPool[i].img.Get()) {
                RectTransform* rect = img->GetRectTransform();
                // Anchored at the text's pivot, where its own space has its origin, as the vertices do.
                if (!(rect->GetAnchorMin() == pivot))
                    rect->SetAnchorMin(pivot);
                if (!(rect->GetAnchorMax() == pivot))
                    rect->SetAnchorMax(pivot);
                const Vector2 size = m_imageSizes[i];
                const Vector2 at{corner.x + size.x * 0.5f, corner.y + size.y * 0.5f - kPictureDrop};
                if (!(rect->GetAnchoredPosition() == at))
                    rect->SetAnchoredPosition(at);
            }
        const Vector3 first = a_vertices.GetVertex(last - 3).position;
        for (int v = last - 3; v <= last; ++v)
            a_vertices.GetVertex(v).position = first;
    }
}

// A link gets a box for each line it is drawn on. Lines are told apart by the layout's own line numbers: a
// wrapped part need not start left of the first one, in a centred text or when the link starts a line.
void TextPicLink::MeasureLinks(const VertexHelper& a_vertices) {
    const int count = a_vertices.GetCurrentVertCount();
    const std::vector<TextCharacterInfo>& characters = GetCachedTextGenerator().GetCharacters();
    for (HrefInfo& href : m_HrefInfos) {
        href.boxes.clear();
        Vector2 low;
        Vector2 high;
        int line = -1;
        auto close = [&] {
            if (line >= 0)
                href.boxes.emplace_back(low.x, low.y, high.x - low.x, high.y - low.y);
        };
        for (int v = std::max(href.startIndex, 0); v < href.endIndex && v < count; ++v) {
            const auto character = static_cast<std::size_t>(v / 4);
            // Cut off by the rectangle: drawn nowhere, so clicked nowhere.
            const int on = character < characters.size() ? characters[character].line : -1;
            if (on < 0)
                continue;
            const Vector3 position = a_vertices.GetVertices()[static_cast<std::size_t>(v)].position;
            const Vector2 point{position.x, position.y};
            if (on != line) {
                close();
                line = on;
                low = high = point;
                continue;
            }
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
        close();
    }
}

const TextPicLink::HrefInfo* TextPicLink::FindHref(Vector2 a_localPoint) const {
    for (const HrefInfo& href : m_HrefInfos)
        for (const Rect& box : href.boxes)
            if (box.Contains(a_localPoint))
                return &href;
    return nullptr;
}

void TextPicLink::OnPointerClick(PointerEventData& a_event) {
    const RectTransform* rect = GetRectTransform();
    if (!rect)
        return;
    const std::optional<Vector2> local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *rect, a_event.pressPosition, a_event.GetPressEventCamera());
    if (!local)
        return;
    const HrefInfo* href = FindHref(*local);
    if (!href)
        return;
    // A copy: a listener may change the text, and the links with it.
    const std::string name = href->name;
    m_OnHrefClick.Invoke(name);
}

void TextPicLink::Clear() {
    for (ImageInfo& image : m_ImagesPool)
        AssetManager::Get()->DestroyObject(image.asset);
    m_ImagesPool.clear();
}

}  // namespace korvane
