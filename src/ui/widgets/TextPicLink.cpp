#include "ui/widgets/TextPicLink.h"

#include <re2/re2.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/Utf8.h"
#include "core/AssetManager.h"
#include "core/Logger.h"
#include "engine/assets/Asset.h"
#include "engine/assets/FileSource.h"
#include "engine/render/RenderAssets.h"
#include "engine/scene/Type.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace korvane {
namespace {

// The largest side the text lays a picture's placeholder out at; the picture keeps to the same.
constexpr float kMaxPictureSide = 4096.0f;
// How far below the placeholder's lower edge a picture is centred, in the text's units.
constexpr float kPictureDrop = 3.0f;

// RE2 matches in time linear in the text, whatever the text holds: chat lines come from other players, and a
// backtracking matcher lets one crafted line freeze every client that shows it.
const RE2& MakePattern(const char* a_pattern) {
    RE2::Options options;
    options.set_dot_nl(true);
    options.set_log_errors(false);
    return *new RE2(a_pattern, options);
}

const RE2& ImageRegex() {
    static const RE2& pattern =
        MakePattern(R"(<quad name=(.+?) x=(\d*\.?\d+%?) y=(\d*\.?\d+%?) width=(\d*\.?\d+%?) />)");
    return pattern;
}

const RE2& HrefRegex() {
    static const RE2& pattern = MakePattern(R"(<a color=(.+?) data=(.*?)>(.*?)(</a>))");
    return pattern;
}

// One builder for every link text: expanding a chat line then allocates nothing once it is large enough.
std::string s_TextBuilder;

std::string_view View(const re2::StringPiece& a_piece) {
    return {a_piece.data(), a_piece.size()};
}

// "24", "12.5", ".5" or "50%": the number, kept to the sides the text can lay out.
float ParseSide(std::string_view a_value) {
    if (!a_value.empty() && a_value.back() == '%')
        a_value.remove_suffix(1);
    const std::string digits(a_value);
    const float value = std::strtof(digits.c_str(), nullptr);
    return std::isfinite(value) ? std::clamp(value, 0.0f, kMaxPictureSide) : 0.0f;
}

// Counts code points as the text's generator does, a whole text in pieces, so that a long line is measured once.
class CodePointCounter {
public:
    explicit CodePointCounter(std::string_view a_text) : m_text(a_text) {}
    /// Code points before byte `a_offset`; offsets must not go backwards.
    int At(std::size_t a_offset) {
        m_count += Utf8::Length(m_text.substr(m_offset, a_offset - m_offset));
        m_offset = a_offset;
        return static_cast<int>(m_count);
    }

private:
    std::string_view m_text;
    std::size_t m_offset = 0;
    std::size_t m_count = 0;
};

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
    std::string& builder = s_TextBuilder;
    builder.clear();
    m_HrefInfos.clear();
    const re2::StringPiece input(a_outputText);
    re2::StringPiece groups[5];
    std::size_t next = 0;
    int length = 0;
    while (next < a_outputText.size() &&
           HrefRegex().Match(input, next, a_outputText.size(), RE2::UNANCHORED, groups, 5)) {
        const auto start = static_cast<std::size_t>(groups[0].data() - a_outputText.data());
        const std::string_view before = std::string_view(a_outputText).substr(next, start - next);
        const std::string_view color = View(groups[1]);
        const std::string_view shown = View(groups[3]);
        builder.append(before).append("<color=").append(color).append(">");
        length += static_cast<int>(Utf8::Length(before) + Utf8::Length(color)) + 8;
        const int shownLength = static_cast<int>(Utf8::Length(shown));
        m_HrefInfos.push_back({length * 4, (length + shownLength) * 4 - 1, std::string(View(groups[2])), {}});
        builder.append(shown).append("</color>");
        length += shownLength + 8;
        next = start + groups[0].size();
    }
    builder.append(std::string_view(a_outputText).substr(std::min(next, a_outputText.size())));
    return builder;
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

    const re2::StringPiece input(m_OutputText);
    re2::StringPiece groups[5];
    CodePointCounter counter(m_OutputText);
    std::size_t next = 0;
    while (next < m_OutputText.size() &&
           ImageRegex().Match(input, next, m_OutputText.size(), RE2::UNANCHORED, groups, 5)) {
        const auto start = static_cast<std::size_t>(groups[0].data() - m_OutputText.data());
        next = start + groups[0].size();
        m_ImagesVertexIndex.push_back(counter.At(start) * 4 + 3);
        const Vector2 size{ParseSide(View(groups[2])), ParseSide(View(groups[3]))};
        m_imageSizes.push_back(size);
        if (!placed)
            continue;
        ImageInfo& image = ImageAt(m_ImagesVertexIndex.size() - 1);
        ShowSprite(image, std::string(View(groups[1])));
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
