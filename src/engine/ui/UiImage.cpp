/*
 * Builds the mesh of a sprite on a canvas and tells layout what size the sprite asks for. Setters
 * store a value and mark the graphic dirty; `OnPopulateMesh` later reads that state and passes it
 * to the code for the chosen image type. Mesh, texture and sizes take the sprite from
 * `GetOverrideSprite`, so an override replaces it in all of them together. Positions are in UI
 * units, and `GetPixelsPerUnit` converts sprite pixels to them.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Type.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace korvane {
namespace {

constexpr float kPi = 3.14159265358979f;
// Beyond this many tiles a tiled image is drawn stretched: a tiny sprite on a huge rectangle would
// otherwise make a mesh of millions of quads.
constexpr int kMaxTiles = 16384;

struct Uv {
    Vector2 min;
    Vector2 max;
};

Uv OuterUv(const Sprite* a_sprite) {
    if (!a_sprite)
        return {{0.0f, 0.0f}, {1.0f, 1.0f}};
    const glm::vec4 uv = a_sprite->GetUvRect();
    return {{uv.x, uv.y}, {uv.x + uv.z, uv.y + uv.w}};
}

// Where the ray from `a_centre` at `a_angle` leaves the rectangle.
Vector2 Exit(const Rect& a_rect, Vector2 a_centre, float a_angle) {
    const Vector2 direction{std::cos(a_angle), std::sin(a_angle)};
    float distance = INFINITY;
    auto consider = [&](float a_toEdge, float a_along) {
        // An axis the ray hardly moves along is left out. The cosine of a float pi / 2 is about
        // -4e-8, not 0, so a ray running up the left edge would otherwise find that edge at
        // distance 0 / -4e-8 and end where it starts.
        if (std::fabs(a_along) > 1e-6f) {
            const float t = a_toEdge / a_along;
            if (t >= 0.0f)
                distance = std::min(distance, t);
        }
    };
    consider((direction.x > 0 ? a_rect.GetXMax() : a_rect.x) - a_centre.x, direction.x);
    consider((direction.y > 0 ? a_rect.GetYMax() : a_rect.y) - a_centre.y, direction.y);
    if (!std::isfinite(distance))
        distance = 0.0f;
    return a_centre + direction * distance;
}

}  // namespace

void UiImage::Describe(Type<UiImage>& a_type) {
    // `fillOrigin` is listed after `fillMethod` because `SetFillMethod` puts the origin back to 0:
    // an origin set first would be lost.
    a_type.Base<Graphic>()
        .Property("sprite", &UiImage::GetSpritePath, &UiImage::SetSpritePath)
        .Property("type", &UiImage::GetType, &UiImage::SetType)
        .Property("preserveAspect", &UiImage::GetPreserveAspect, &UiImage::SetPreserveAspect)
        .Property("fillCenter", &UiImage::GetFillCenter, &UiImage::SetFillCenter)
        .Property("fillMethod", &UiImage::GetFillMethod, &UiImage::SetFillMethod)
        .Property("fillAmount", &UiImage::GetFillAmount, &UiImage::SetFillAmount)
        .Property("fillClockwise", &UiImage::GetFillClockwise, &UiImage::SetFillClockwise)
        .Property("fillOrigin", &UiImage::GetFillOrigin, &UiImage::SetFillOrigin);
}

void UiImage::Changed() {
    SetAllDirty();
}

void UiImage::SetSpritePath(std::string a_path) {
    m_spritePath = std::move(a_path);
    m_sprite = m_spritePath.empty() ? nullptr : LoadSpritePath(m_spritePath, m_request, kTypeName);
    if (m_spritePath.empty())
        m_request.reset();
    Changed();
}

void UiImage::SetSprite(std::shared_ptr<Sprite> a_sprite) {
    // An equal sprite may still have come from a path. That path has to be cleared, or
    // `GetSpritePath` would go on naming it, so the early return needs an empty path too.
    if (a_sprite == m_sprite && m_spritePath.empty())
        return;
    m_sprite = std::move(a_sprite);
    m_request.reset();
    m_spritePath.clear();
    Changed();
}

void UiImage::SetOverrideSprite(std::shared_ptr<Sprite> a_sprite) {
    if (a_sprite == m_overrideSprite)
        return;
    m_overrideSprite = std::move(a_sprite);
    Changed();
}

// Sliced and tiled images ask for a minimum size and the others do not, so a new type concerns
// layout, not just the mesh.
void UiImage::SetType(EImageType a_type) {
    m_type = a_type;
    Changed();
}
void UiImage::SetPreserveAspect(bool a_preserve) {
    m_bPreserveAspect = a_preserve;
    SetVerticesDirty();
}
void UiImage::SetFillCenter(bool a_fill) {
    m_bFillCenter = a_fill;
    SetVerticesDirty();
}
// Origins are numbered by method, 1 being Right for a horizontal fill but TopLeft for a 90 degree
// one, so the old number is dropped.
void UiImage::SetFillMethod(EFillMethod a_method) {
    m_fillMethod = a_method;
    m_nFillOrigin = 0;
    SetVerticesDirty();
}
void UiImage::SetFillAmount(float a_amount) {
    // Finite values are clamped, so 1.7 gives 1, but infinity gives 0. NaN would pass through
    // `std::clamp` unchanged and reach the mesh.
    const float amount = std::isfinite(a_amount) ? std::clamp(a_amount, 0.0f, 1.0f) : 0.0f;
    if (amount == m_fFillAmount)
        return;
    m_fFillAmount = amount;
    SetVerticesDirty();
}
void UiImage::SetFillClockwise(bool a_clockwise) {
    m_bFillClockwise = a_clockwise;
    SetVerticesDirty();
}
void UiImage::SetFillOrigin(FillOrigin a_origin) {
    m_nFillOrigin = a_origin;
    SetVerticesDirty();
}

std::shared_ptr<Texture> UiImage::GetMainTexture() const {
    const Sprite* sprite = GetOverrideSprite().get();
    return sprite ? sprite->texture : nullptr;
}

// Sprite pixels per UI unit. A sprite of 200 pixels per unit on a canvas with a reference of 100
// gives 2, so 128 pixels take up 64 units. A missing canvas, or a sprite value that is not
// positive, counts as 100.
float UiImage::GetPixelsPerUnit() const {
    const Sprite* sprite = GetOverrideSprite().get();
    const float spritePixels = sprite && sprite->pixelsPerUnit > 0.0f ? sprite->pixelsPerUnit : 100.0f;
    const Canvas* canvas = GetCanvas();
    return spritePixels / (canvas ? canvas->GetReferencePixelsPerUnit() : 100.0f);
}

void UiImage::SetNativeSize() {
    const Sprite* sprite = GetOverrideSprite().get();
    RectTransform* rect = GetRectTransform();
    if (!sprite || !rect)
        return;
    const float unit = GetPixelsPerUnit();
    rect->SetAnchorMax(rect->GetAnchorMin());
    rect->SetSizeDelta({sprite->rect.z / unit, sprite->rect.w / unit});
    SetAllDirty();
}

float UiImage::GetMinWidth() const {
    const Sprite* sprite = GetOverrideSprite().get();
    if (!sprite || (m_type != EImageType::Sliced && m_type != EImageType::Tiled))
        return 0.0f;
    return (sprite->border.x + sprite->border.z) / GetPixelsPerUnit();
}
float UiImage::GetPreferredWidth() const {
    const Sprite* sprite = GetOverrideSprite().get();
    return sprite ? sprite->rect.z / GetPixelsPerUnit() : 0.0f;
}
float UiImage::GetMinHeight() const {
    const Sprite* sprite = GetOverrideSprite().get();
    if (!sprite || (m_type != EImageType::Sliced && m_type != EImageType::Tiled))
        return 0.0f;
    return (sprite->border.y + sprite->border.w) / GetPixelsPerUnit();
}
float UiImage::GetPreferredHeight() const {
    const Sprite* sprite = GetOverrideSprite().get();
    return sprite ? sprite->rect.w / GetPixelsPerUnit() : 0.0f;
}

Rect UiImage::GetDrawingRect() const {
    const RectTransform* transform = GetRectTransform();
    Rect rect = transform->GetRect();
    const Sprite* sprite = GetOverrideSprite().get();
    if (!m_bPreserveAspect || !sprite || sprite->rect.w <= 0.0f || rect.height <= 0.0f || rect.width <= 0.0f)
        return rect;
    // The sprite's shape, as large as fits, kept about the pivot.
    const float spriteRatio = sprite->rect.z / sprite->rect.w;
    const Vector2 pivot = transform->GetPivot();
    // The sprite is wider in shape than the rectangle, so the width limits it. The pivot shares
    // out the spare height: at 0 it is all left above, at 0.5 half on each side.
    if (spriteRatio > rect.width / rect.height) {
        const float height = rect.width / spriteRatio;
        rect.y += (rect.height - height) * pivot.y;
        rect.height = height;
    } else {
        // A square sprite in a 200 by 100 rectangle becomes 100 wide, and with pivot.x 0.5 it
        // starts 50 further right.
        const float width = rect.height * spriteRatio;
        rect.x += (rect.width - width) * pivot.x;
        rect.width = width;
    }
    return rect;
}

void UiImage::OnPopulateMesh(VertexHelper& a_vertices) {
    const Sprite* sprite = GetOverrideSprite().get();
    // `AddSliced` and `AddTiled` dereference the sprite and rely on this return.
    if (!sprite) {
        Graphic::OnPopulateMesh(a_vertices);
        return;
    }
    switch (m_type) {
        case EImageType::Simple: {
            const Rect rect = GetDrawingRect();
            const Uv uv = OuterUv(sprite);
            a_vertices.AddRect({rect.x, rect.y}, {rect.GetXMax(), rect.GetYMax()}, uv.min, uv.max, GetColor());
            break;
        }
        case EImageType::Sliced:
            AddSliced(a_vertices, GetRectTransform()->GetRect());
            break;
        case EImageType::Tiled:
            AddTiled(a_vertices, GetRectTransform()->GetRect());
            break;
        case EImageType::Filled:
            AddFilled(a_vertices, GetDrawingRect());
            break;
    }
}

void UiImage::AddSliced(VertexHelper& a_vertices, const Rect& a_rect) const {
    const Sprite& sprite = *GetOverrideSprite();
    const float unit = GetPixelsPerUnit();
    glm::vec4 border = sprite.border / unit;
    // Borders wider than the rectangle shrink together, so opposite edges meet rather than cross.
    if (border.x + border.z > a_rect.width && border.x + border.z > 0.0f) {
        // Borders of 30 and 10 on a width of 20 scale by 0.5 to 15 and 5, keeping their proportion
        // and leaving the middle column no width.
        const float scale = std::max(a_rect.width, 0.0f) / (border.x + border.z);
        border.x *= scale;
        border.z *= scale;
    }
    if (border.y + border.w > a_rect.height && border.y + border.w > 0.0f) {
        const float scale = std::max(a_rect.height, 0.0f) / (border.y + border.w);
        border.y *= scale;
        border.w *= scale;
    }
    const float x[4] = {a_rect.x, a_rect.x + border.x, a_rect.GetXMax() - border.z, a_rect.GetXMax()};
    const float y[4] = {a_rect.y, a_rect.y + border.y, a_rect.GetYMax() - border.w, a_rect.GetYMax()};
    const float width = sprite.texture ? static_cast<float>(sprite.texture->GetWidth()) : 1.0f;
    const float height = sprite.texture ? static_cast<float>(sprite.texture->GetHeight()) : 1.0f;
    // The four cuts match those in `x`, but use the border in pixels. A sprite at pixel 64, 32
    // wide with borders of 8, on a 128 pixel texture is cut at 0.5, 0.5625, 0.6875 and 0.75.
    const float u[4] = {sprite.rect.x / width, (sprite.rect.x + sprite.border.x) / width,
                        (sprite.rect.x + sprite.rect.z - sprite.border.z) / width,
                        (sprite.rect.x + sprite.rect.z) / width};
    const float v[4] = {sprite.rect.y / height, (sprite.rect.y + sprite.border.y) / height,
                        (sprite.rect.y + sprite.rect.w - sprite.border.w) / height,
                        (sprite.rect.y + sprite.rect.w) / height};
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row) {
            if (column == 1 && row == 1 && !m_bFillCenter)
                continue;
            // A missing border, or a middle squeezed flat above, leaves cells without area, which
            // add no quads.
            if (x[column + 1] <= x[column] || y[row + 1] <= y[row])
                continue;
            a_vertices.AddRect({x[column], y[row]}, {x[column + 1], y[row + 1]}, {u[column], v[row]},
                               {u[column + 1], v[row + 1]}, GetColor());
        }
}

void UiImage::AddTiled(VertexHelper& a_vertices, const Rect& a_rect) const {
    const Sprite& sprite = *GetOverrideSprite();
    const float unit = GetPixelsPerUnit();
    const Vector2 tile{sprite.rect.z / unit, sprite.rect.w / unit};
    const Uv uv = OuterUv(&sprite);
    // The negated comparison refuses a NaN tile size as well as zero, with which the loops would
    // not advance.
    if (!(tile.x > 0.0f) || !(tile.y > 0.0f) || a_rect.width <= 0.0f || a_rect.height <= 0.0f)
        return;
    // Kept in floating point because the product may be too large for an int. A 1 by 1 tile on 200
    // by 100 units makes 20000 tiles, over the limit, and is drawn as one quad.
    const double count = std::ceil(a_rect.width / tile.x) * std::ceil(a_rect.height / tile.y);
    if (count > kMaxTiles) {
        a_vertices.AddRect({a_rect.x, a_rect.y}, {a_rect.GetXMax(), a_rect.GetYMax()}, uv.min, uv.max, GetColor());
        return;
    }
    for (float y = a_rect.y; y < a_rect.GetYMax(); y += tile.y) {
        const float top = std::min(y + tile.y, a_rect.GetYMax());
        // The last row shows only as much of the sprite as it has room for. Columns do the same:
        // tiles 100 wide on a width of 250 end with one 50 wide, whose `uMax` lies halfway across
        // the sprite.
        const float vMax = uv.min.y + (uv.max.y - uv.min.y) * (top - y) / tile.y;
        for (float x = a_rect.x; x < a_rect.GetXMax(); x += tile.x) {
            const float right = std::min(x + tile.x, a_rect.GetXMax());
            const float uMax = uv.min.x + (uv.max.x - uv.min.x) * (right - x) / tile.x;
            a_vertices.AddRect({x, y}, {right, top}, uv.min, {uMax, vMax}, GetColor());
        }
    }
}

void UiImage::AddFilled(VertexHelper& a_vertices, const Rect& a_rect) const {
    const Uv uv = OuterUv(GetOverrideSprite().get());
    const float amount = m_fFillAmount;
    if (amount <= 0.0f)
        return;
    // Texture coordinates follow a point's place in the full rectangle, so a partial fill uncovers
    // the sprite instead of squeezing it.
    auto uvAt = [&](Vector2 a_point) {
        const float u = a_rect.width > 0.0f ? (a_point.x - a_rect.x) / a_rect.width : 0.0f;
        const float v = a_rect.height > 0.0f ? (a_point.y - a_rect.y) / a_rect.height : 0.0f;
        return Vector2{uv.min.x + (uv.max.x - uv.min.x) * u, uv.min.y + (uv.max.y - uv.min.y) * v};
    };
    if (m_fillMethod == EFillMethod::Horizontal || m_fillMethod == EFillMethod::Vertical) {
        Vector2 low{a_rect.x, a_rect.y};
        Vector2 high{a_rect.GetXMax(), a_rect.GetYMax()};
        // Only one side moves. At amount 0.25 on x from 0 to 200, origin 1 keeps 150 to 200, and
        // any other origin keeps 0 to 50.
        const bool fromEnd = m_nFillOrigin == 1;
        if (m_fillMethod == EFillMethod::Horizontal) {
            const float width = a_rect.width * amount;
            (fromEnd ? low.x : high.x) = fromEnd ? high.x - width : low.x + width;
        } else {
            const float height = a_rect.height * amount;
            (fromEnd ? low.y : high.y) = fromEnd ? high.y - height : low.y + height;
        }
        a_vertices.AddRect(low, high, uvAt(low), uvAt(high), GetColor());
        return;
    }

    // A radial fill is the part of the rectangle inside a sector around its centre point: a fan from that
    // point through where the sector's edges leave the rectangle and through the corners between them.
    const int origin = ((m_nFillOrigin % 4) + 4) % 4;
    Vector2 centre = a_rect.GetCenter();
    float start = 0.0f;
    float sweep = 0.0f;
    // Angles grow counter-clockwise with y upward, so a clockwise fill runs through them
    // backwards.
    const float turn = m_bFillClockwise ? -1.0f : 1.0f;
    if (m_fillMethod == EFillMethod::Radial360) {
        static constexpr float kStarts[4] = {-kPi / 2, 0.0f, kPi / 2, kPi};
        start = kStarts[origin];
        sweep = 2.0f * kPi;
    } else if (m_fillMethod == EFillMethod::Radial180) {
        static constexpr float kInward[4] = {kPi / 2, 0.0f, -kPi / 2, kPi};
        const Vector2 edges[4] = {
            {centre.x, a_rect.y}, {a_rect.x, centre.y}, {centre.x, a_rect.GetYMax()}, {a_rect.GetXMax(), centre.y}};
        centre = edges[origin];
        // `kInward` points from the edge into the rectangle, and the sweep begins a quarter turn
        // before it. From the bottom edge clockwise that is pi / 2 + pi / 2 = pi: it starts at the
        // left and passes over the top to the right.
        start = kInward[origin] - turn * kPi / 2;
        sweep = kPi;
    } else {
        static constexpr float kDiagonal[4] = {kPi / 4, -kPi / 4, -3 * kPi / 4, 3 * kPi / 4};
        const Vector2 corners[4] = {{a_rect.x, a_rect.y},
                                    {a_rect.x, a_rect.GetYMax()},
                                    {a_rect.GetXMax(), a_rect.GetYMax()},
                                    {a_rect.GetXMax(), a_rect.y}};
        centre = corners[origin];
        start = kDiagonal[origin] - turn * kPi / 4;
        sweep = kPi / 2;
    }
    const float reach = sweep * amount;
    std::vector<std::pair<float, Vector2>> rim;
    rim.emplace_back(0.0f, Exit(a_rect, centre, start));
    for (const Vector2 corner : {Vector2{a_rect.x, a_rect.y}, Vector2{a_rect.x, a_rect.GetYMax()},
                                 Vector2{a_rect.GetXMax(), a_rect.GetYMax()}, Vector2{a_rect.GetXMax(), a_rect.y}}) {
        const Vector2 offset = corner - centre;
        if (offset.SqrMagnitude() < 1e-8f)
            continue;
        float along = (std::atan2(offset.y, offset.x) - start) * turn;
        along = std::fmod(along, 2.0f * kPi);
        if (along < 0.0f)
            along += 2.0f * kPi;
        // Corners on either edge of the sector are left out, since `Exit` supplies those points.
        // In a square filled clockwise from the bottom left, the top-right corner lies at pi / 4:
        // amount 0.25 reaches pi / 8 and misses it, amount 1 reaches pi / 2 and takes it.
        if (along > 1e-5f && along < reach - 1e-5f)
            rim.emplace_back(along, corner);
    }
    // The corners were visited in a fixed order, not from the start angle, and a fan through
    // unsorted points would fold over itself. The start point stays first; the end is added
    // afterwards.
    std::sort(rim.begin() + 1, rim.end(), [](const auto& a_a, const auto& a_b) { return a_a.first < a_b.first; });
    rim.emplace_back(reach, Exit(a_rect, centre, start + turn * reach));

    const Color color = GetColor();
    const int first = a_vertices.GetCurrentVertCount();
    a_vertices.AddVert({centre.x, centre.y, 0.0f}, color, uvAt(centre));
    for (const auto& [along, point] : rim)
        a_vertices.AddVert({point.x, point.y, 0.0f}, color, uvAt(point));
    // Neighbouring rim points form a triangle with the centre. A full 360 degree fill has start,
    // four corners and end, six rim points, hence five triangles.
    for (int i = 1; i < static_cast<int>(rim.size()); ++i)
        a_vertices.AddTriangle(first, first + i, first + i + 1);
}

}  // namespace korvane
