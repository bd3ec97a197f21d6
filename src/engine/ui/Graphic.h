#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Matrix4x4.h"
#include "engine/ui/VertexHelper.h"

namespace korvane {

class AssetRequest;
class Camera;
class Canvas;
class RectTransform;

/// Something drawn on a canvas. A kind of graphic says only what its triangles are (`OnPopulateMesh`, in its
/// rectangle's space) and which picture they read (`GetMainTexture`); the canvas does the rest: it asks again
/// only when the graphic is marked dirty or its rectangle changed, tints by `color` and the canvas groups
/// above, and batches neighbours that share material and picture into one draw.
///
/// The object needs a rect transform; a graphic on an object without one draws nothing.
class Graphic : public Component {
public:
    static constexpr const char* kTypeName = "Graphic";
    static void Describe(Type<Graphic>& a_type);

    Graphic();
    ~Graphic() override;

    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& a_color);
    /// The material path (a `.mat` file), empty for the canvas's default material.
    const std::string& GetMaterialPath() const { return m_materialPath; }
    void SetMaterialPath(std::string a_path);
    /// The material set in code or by path; null draws with the default one.
    const std::shared_ptr<Material>& GetMaterial() const { return m_material; }
    void SetMaterial(std::shared_ptr<Material> a_material);
    /// What it draws with: its own material, or the one every graphic without one shares.
    const std::shared_ptr<Material>& GetMaterialForRendering() const;
    static const std::shared_ptr<Material>& GetDefaultMaterial();

    /// Whether pointers can hit it.
    bool GetRaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool a_target) { m_raycastTarget = a_target; }
    /// Whether masks above it cut it.
    bool GetMaskable() const { return m_maskable; }
    void SetMaskable(bool a_maskable);

    /// A colour the canvas multiplies in without changing `color`: what selectables fade to on press.
    const Color& GetTint() const { return m_tint; }
    void SetTint(const Color& a_tint);

    /// The picture its triangles read; null reads white.
    virtual std::shared_ptr<Texture> GetMainTexture() const { return nullptr; }
    /// A finer test than the rectangle: a round button takes only points inside its circle.
    virtual bool IsRaycastLocationValid(Vector2 a_screenPoint, const Camera* a_eventCamera) const;
    /// The text it shows, for finding a button by its label; empty for pictures.
    virtual std::string_view GetLabelText() const { return {}; }

    virtual void SetVerticesDirty();
    void SetMaterialDirty();
    /// Its preferred size may have changed: the layout above it is solved again.
    void SetLayoutDirty();
    void SetAllDirty();

    RectTransform* GetRectTransform() const;
    /// The nearest enabled canvas at or above its object, or null.
    Canvas* GetCanvas() const;

    /// Its triangles in its own space, filled again when dirty or when its rectangle changed, mesh effects
    /// applied. Counts each fill in `GetMeshFillCount`.
    const VertexHelper& GetMesh();
    /// Graphics filled since the program started: a test or benchmark reads the difference.
    static std::uint64_t GetMeshFillCount() { return ms_meshFills; }
    /// Grows each time the mesh or the material changes.
    std::uint64_t GetVersion() const { return m_version; }

protected:
    /// Fills the triangles in the rectangle's space; the default is the plain rectangle in `color`.
    virtual void OnPopulateMesh(VertexHelper& a_vertices);
    /// Its rectangle has a new size (or its first); called just before its triangles are filled for it, so
    /// what a kind of graphic changes here shows in the same frame.
    virtual void OnRectTransformDimensionsChange() {}
    void OnEnable() override;
    void OnDisable() override;
    bool TakesSteps() const override { return false; }
    /// Whether the triangles must be filled again for a reason the graphic alone knows, such as a new scale.
    virtual bool NeedsRefill() const { return false; }

private:
    Color m_color = Color::White();
    Color m_tint = Color::White();
    std::string m_materialPath;
    std::shared_ptr<Material> m_material;
    std::shared_ptr<AssetRequest> m_materialRequest;
    bool m_raycastTarget = true;
    bool m_maskable = true;
    bool m_verticesDirty = true;
    VertexHelper m_mesh;
    std::uint64_t m_rectVersion = 0;
    const RectTransform* m_meshRect = nullptr;
    Rect m_lastRect;
    std::uint64_t m_version = 1;
    static std::uint64_t ms_meshFills;
};

}  // namespace korvane
