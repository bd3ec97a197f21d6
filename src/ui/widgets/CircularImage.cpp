#include "ui/widgets/CircularImage.h"

#include <cmath>
#include <numbers>

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/VertexHelper.h"

namespace korvane {

void CircularImage::Describe(Type<CircularImage>& a_type) {
    a_type.Base<BaseImage>().Field("radius", &CircularImage::radius).Field("segment", &CircularImage::segment);
}

void CircularImage::OnPopulateMesh(VertexHelper& a_vertices) {
    a_vertices.Clear();
    const Color color = GetColor();
    glm::vec4 uv{0.0f};
    if (const std::shared_ptr<Sprite>& sprite = GetOverrideSprite()) {
        const glm::vec4 area = sprite->GetUvRect();
        uv = {area.x, area.y, area.x + area.z, area.y + area.w};
    }
    const Rect rect = GetRectTransform()->GetRect();
    const Vector2 centre{(uv.x + uv.z) / 2, (uv.y + uv.w) / 2};
    const Vector2 scale{rect.width > 0 ? (uv.z - uv.x) / rect.width : 0.0f,
                        rect.height > 0 ? (uv.w - uv.y) / rect.height : 0.0f};
    const int sides = segment > 0 ? segment : 0;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> / static_cast<float>(sides) * static_cast<float>(i);
        const Vector3 position{std::sin(angle) * radius, std::cos(angle) * radius, 0};
        a_vertices.AddVert(position, color, {centre.x + scale.x * position.x, centre.y + scale.y * position.y});
    }
    a_vertices.AddVert({0, 0, 0}, color, centre);
    for (int i = 0; i < sides; ++i)
        a_vertices.AddTriangle(i, (i + 1) % sides, sides);
}

bool CircularImage::IsRaycastLocationValid(Vector2 a_screenPoint, const Camera* a_eventCamera) const {
    const std::optional<Vector2> local =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*GetRectTransform(), a_screenPoint, a_eventCamera);
    return local && std::hypot(local->x, local->y) <= radius;
}

}  // namespace korvane
