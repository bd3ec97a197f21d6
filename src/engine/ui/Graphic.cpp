/*
 * Holds the colour, material and cached mesh of a UI element and rebuilds that mesh only on
 * demand. Setters do no mesh work: they raise a version counter, and those that affect the
 * vertices also set a dirty flag. GetMesh later compares flag, rectangle and rectangle version,
 * refills through OnPopulateMesh if needed and then lets the mesh effects alter the result.
 */
#include "engine/ui/Graphic.h"
#include "engine/scene/FieldOwner.h"

#include "engine/assets/AssetLoader.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Type.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace korvane {

std::uint64_t Graphic::ms_meshFills = 0;

void Graphic::Describe(Type<Graphic>& a_type) {
    a_type.Property("color", &Graphic::GetColor, &Graphic::SetColor)
        .Property("material", &Graphic::GetMaterialPath, &Graphic::SetMaterialPath)
        .Property("raycastTarget", &Graphic::GetRaycastTarget, &Graphic::SetRaycastTarget)
        .Property("maskable", &Graphic::GetMaskable, &Graphic::SetMaskable);
}

Graphic::Graphic() = default;
Graphic::~Graphic() = default;

const std::shared_ptr<Material>& Graphic::GetDefaultMaterial() {
    // Built on the first call and shared by every graphic without a material of its own, so a
    // change to it shows on all of them.
    static const std::shared_ptr<Material> material = [] {
        auto made = std::make_shared<Material>(Shader::Find("UI"));
        made->SetName("Default UI Material");
        made->SetCullMode(ECullMode::Off);
        return made;
    }();
    return material;
}

void Graphic::SetColor(const Color& a_color) {
    if (a_color == m_color)
        return;
    m_color = a_color;
    SetVerticesDirty();
}

void Graphic::SetTint(const Color& a_tint) {
    if (a_tint == m_tint)
        return;
    m_tint = a_tint;
    // Only the version rises: the tint is kept apart from the vertex colours, so the mesh stays
    // valid.
    ++m_version;
}

void Graphic::SetMaterialPath(std::string a_path) {
    m_materialPath = std::move(a_path);
    m_materialRequest = m_materialPath.empty()
                            ? nullptr
                            : LoadRenderAsset(m_materialPath, MaterialAsset::kAssetKind, FieldOwner(*this, "material"));
    m_material = m_materialRequest ? m_materialRequest->GetAsset<MaterialAsset>()->material : nullptr;
    SetMaterialDirty();
}

void Graphic::SetMaterial(std::shared_ptr<Material> a_material) {
    m_material = std::move(a_material);
    // A material given directly replaces one loaded by path. Request and path are dropped so that
    // the path getter does not name a material no longer in use.
    m_materialRequest.reset();
    m_materialPath.clear();
    SetMaterialDirty();
}

const std::shared_ptr<Material>& Graphic::GetMaterialForRendering() const {
    return m_material ? m_material : GetDefaultMaterial();
}

void Graphic::SetMaskable(bool a_maskable) {
    m_maskable = a_maskable;
    ++m_version;
}

bool Graphic::IsRaycastLocationValid(Vector2, const Camera*) const {
    return true;
}

void Graphic::SetVerticesDirty() {
    m_verticesDirty = true;
    ++m_version;
}

void Graphic::SetMaterialDirty() {
    ++m_version;
}

void Graphic::SetLayoutDirty() {
    if (RectTransform* rect = GetRectTransform())
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

RectTransform* Graphic::GetRectTransform() const {
    // The object is checked first because the transform is looked up through it.
    return GetGameObject() ? dynamic_cast<RectTransform*>(GetTransform()) : nullptr;
}

Canvas* Graphic::GetCanvas() const {
    // The search starts at the graphic's own object and passes over disabled canvases, so the
    // nearest active one wins.
    for (Transform* node = GetTransform(); node; node = node->GetParent())
        for (Canvas* canvas : node->GetGameObject()->GetComponents<Canvas>())
            if (canvas->IsActiveAndEnabled())
                return canvas;
    return nullptr;
}

const VertexHelper& Graphic::GetMesh() {
    const RectTransform* rect = GetRectTransform();
    if (!rect) {
        m_mesh.Clear();
        return m_mesh;
    }
    if (NeedsRefill())
        m_verticesDirty = true;
    if (m_verticesDirty || rect != m_meshRect || rect->GetVersion() != m_rectVersion) {
        // Moving the rectangle changes its version too; refill only when its shape changed.
        const Rect before = m_meshRect == rect ? m_lastRect : Rect{-1, -1, -1, -1};
        m_meshRect = rect;
        // Recorded before the callback below: if that changes the rectangle again, the next call
        // sees a newer version and looks again.
        m_rectVersion = rect->GetVersion();
        const Rect now = rect->GetRect();
        if (m_verticesDirty || !(now == before)) {
            if (now.width != before.width || now.height != before.height)
                OnRectTransformDimensionsChange();
            m_lastRect = now;
            // Cleared after the size callback and before the fill. Marks made by the callback are
            // covered by this fill, while one made during the fill survives to the next call.
            m_verticesDirty = false;
            m_mesh.Clear();
            OnPopulateMesh(m_mesh);
            // Effects run one after another on the same mesh, each seeing what the previous one
            // left.
            for (BaseMeshEffect* effect : GetGameObject()->GetComponents<BaseMeshEffect>())
                if (effect->IsActiveAndEnabled())
                    effect->ModifyMesh(m_mesh);
            ++ms_meshFills;
            ++m_version;
        }
    }
    return m_mesh;
}

void Graphic::OnPopulateMesh(VertexHelper& a_vertices) {
    const Rect rect = GetRectTransform()->GetRect();
    // One quad over the rectangle, with texture coordinates from 0 to 1 and the colour without the
    // tint.
    a_vertices.AddRect({rect.x, rect.y}, {rect.GetXMax(), rect.GetYMax()}, {0.0f, 0.0f}, {1.0f, 1.0f}, m_color);
}

void Graphic::OnEnable() {
    SetAllDirty();
}

void Graphic::OnDisable() {
    // The layout is marked on the way out too, since this graphic may have counted towards it. The
    // mesh can wait: OnEnable marks everything dirty.
    SetLayoutDirty();
    ++m_version;
}

}  // namespace korvane
