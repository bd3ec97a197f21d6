#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/PropertySet.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/Component.h"
#include "engine/scene/Vector4.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

struct Sprite;

class AssetRequest;
class Material;

/// What makes an object visible: it draws its mesh with its materials. The drawing phase gathers every
/// enabled renderer on an active object, and tells each object by the messages "OnBecameVisible" and
/// "OnBecameInvisible" when some camera starts or stops seeing it.
class Renderer : public Component {
public:
    static constexpr const char* kTypeName = "Renderer";
    static void Describe(Type<Renderer>& a_type);

    ~Renderer() override;

    /// Materials shared with every other user; changing one changes them all.
    const std::vector<std::shared_ptr<Material>>& GetSharedMaterials() const { return m_materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> a_materials);
    std::shared_ptr<Material> GetSharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> a_material);
    /// This renderer's own copies: made from the shared ones on first use, so that changing them leaves
    /// other renderers alone.
    const std::vector<std::shared_ptr<Material>>& GetMaterials();
    std::shared_ptr<Material> GetMaterial();

    /// The asset paths the materials come from, as templates give them. Setting them loads the materials;
    /// a path that fails is logged and leaves its slot empty.
    const std::vector<std::string>& GetMaterialPaths() const { return m_materialPaths; }
    void SetMaterialPaths(std::vector<std::string> a_paths);

    /// Copies the values in; an empty block clears the override.
    void SetPropertyBlock(const MaterialPropertyBlock& a_block) { m_block = a_block; }
    void GetPropertyBlock(MaterialPropertyBlock& a_out) const { a_out = m_block; }
    bool HasPropertyBlock() const { return !m_block.IsEmpty(); }

    int GetLightmapIndex() const { return m_nLightmapIndex; }
    void SetLightmapIndex(int a_index) { m_nLightmapIndex = a_index; }
    const Vector4& GetLightmapScaleOffset() const { return m_lightmapScaleOffset; }
    void SetLightmapScaleOffset(const Vector4& a_scaleOffset) { m_lightmapScaleOffset = a_scaleOffset; }
    /// Among transparent renderers, lower orders draw first, whatever their distance.
    int GetSortingOrder() const { return m_nSortingOrder; }
    void SetSortingOrder(int a_order) { m_nSortingOrder = a_order; }

    /// Whether a canvas above it draws it, in the canvas's order among the UI's graphics. Flat effects that
    /// sort by `sortingOrder` (sprites, particles, skeletons) do; meshes do not, since a screen shows a model
    /// through a camera of its own, which draws it in its scene pass wherever it hangs.
    virtual bool DrawsWithCanvas() const { return false; }

    /// Whether some camera saw it in the last drawn frame.
    bool IsVisible() const { return m_bVisible; }
    /// The world-space box around what it draws; empty without a mesh.
    Bounds GetBounds() const;

    /// Every renderer that is enabled on an active object, in the order they were enabled.
    static const std::vector<Renderer*>& GetActiveRenderers();

    /// Adds its draws for this frame; the items point into this renderer and its materials.
    void CollectDraws(std::vector<DrawItem>& a_out) const;
    /// Called by the drawing phase with whether any camera saw it this frame.
    void SetVisible(bool a_visible);

protected:
    /// The mesh it draws, or null.
    virtual const Mesh* GetDrawMesh() const = 0;
    /// Draws one sub-mesh per material, as far as both go.
    virtual void AddItems(std::vector<DrawItem>& a_out, const glm::mat4& a_model) const;

    void OnEnable() override;
    void OnDisable() override;
    bool TakesSteps() const override { return false; }

    MaterialPropertyBlock m_block;

private:
    std::vector<std::shared_ptr<Material>> m_materials;
    std::vector<std::shared_ptr<Material>> m_ownMaterials;
    std::vector<std::string> m_materialPaths;
    std::vector<std::shared_ptr<AssetRequest>> m_materialRequests;
    int m_nLightmapIndex = -1;
    Vector4 m_lightmapScaleOffset{1.0f, 1.0f, 0.0f, 0.0f};
    int m_nSortingOrder = 0;
    bool m_bVisible = false;
    bool m_bListed = false;
};

/// Holds the mesh that a `MeshRenderer` on the same object draws.
class MeshFilter : public Component {
public:
    static constexpr const char* kTypeName = "MeshFilter";
    static void Describe(Type<MeshFilter>& a_type);

    const std::shared_ptr<Mesh>& GetMesh() const { return m_mesh; }
    void SetMesh(std::shared_ptr<Mesh> a_mesh);
    /// "Quad" or "Cube" for the built-in shapes, else a mesh file's path, with "#n" for its n-th mesh.
    /// A path that fails is logged and leaves no mesh.
    const std::string& GetMeshPath() const { return m_meshPath; }
    void SetMeshPath(std::string a_path);

protected:
    bool TakesSteps() const override { return false; }

private:
    std::shared_ptr<Mesh> m_mesh;
    std::string m_meshPath;
    std::shared_ptr<AssetRequest> m_request;
};

/// Draws a mesh bent by bones: each vertex follows up to four bone transforms by its weights. A mesh
/// without bone weights, or a renderer without bones, is drawn rigidly at the renderer's object.
class SkinnedMeshRenderer : public Renderer {
public:
    static constexpr const char* kTypeName = "SkinnedMeshRenderer";
    static void Describe(Type<SkinnedMeshRenderer>& a_type);

    const std::shared_ptr<Mesh>& GetSharedMesh() const { return m_mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> a_mesh);
    /// As `MeshFilter`'s path.
    const std::string& GetMeshPath() const { return m_meshPath; }
    void SetMeshPath(std::string a_path);
    /// One transform per bind pose of the mesh; a missing bone stays at the renderer's object.
    const std::vector<Handle<Transform>>& GetBones() const { return m_bones; }
    void SetBones(std::vector<Handle<Transform>> a_bones) { m_bones = std::move(a_bones); }
    const Handle<Transform>& GetRootBone() const { return m_rootBone; }
    void SetRootBone(Handle<Transform> a_root) { m_rootBone = std::move(a_root); }

protected:
    const Mesh* GetDrawMesh() const override { return m_mesh.get(); }
    void AddItems(std::vector<DrawItem>& a_out, const glm::mat4& a_model) const override;

private:
    std::shared_ptr<Mesh> m_mesh;
    std::string m_meshPath;
    std::shared_ptr<AssetRequest> m_request;
    std::vector<Handle<Transform>> m_bones;
    Handle<Transform> m_rootBone;
    mutable std::vector<glm::mat4> m_boneMatrices;
};

/// Draws the mesh of the object's `MeshFilter`.
class MeshRenderer : public Renderer {
public:
    static constexpr const char* kTypeName = "MeshRenderer";
    static void Describe(Type<MeshRenderer>& a_type);

protected:
    const Mesh* GetDrawMesh() const override;
};

/// The mesh a mesh path names ("Quad", "Cube", "file" or "file#n"), keeping its request in `a_request`;
/// null and logged when it fails.
std::shared_ptr<Mesh> LoadMeshPath(const std::string& a_path, std::shared_ptr<AssetRequest>& a_request,
                                   const char* a_who);
/// The sprite a sprite path names ("Atlases/ui#icon" for a sprite of an atlas, a picture's path for the whole
/// picture), keeping its request in `a_request`; null and logged, naming the file, when it fails.
std::shared_ptr<Sprite> LoadSpritePath(const std::string& a_path, std::shared_ptr<AssetRequest>& a_request,
                                       const char* a_who);
/// Loads an asset of a kind through the renderer's loader; null (and logged, after `a_who`) when it fails.
std::shared_ptr<AssetRequest> LoadRenderAsset(const std::string& a_path, const char* a_kind, std::string_view a_who);
/// The loader that components resolve their paths with; `RegisterRenderAssets` sets it.
void SetRenderAssetLoader(class AssetLoader* a_loader);

}  // namespace korvane
