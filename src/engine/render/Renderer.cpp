/*
 * Turns enabled renderers into draw items and resolves the asset paths of meshes, materials and
 * sprites. OnEnable and OnDisable maintain one shared list of renderers. CollectDraws checks for a
 * transform and a mesh, then hands the model matrix to AddItems, which pairs sub-meshes with
 * materials. File paths go through the loader given to SetRenderAssetLoader, so that call has to
 * come before a component is given such a path. The components keep each asset request next to
 * what was loaded from it.
 */
#include "engine/render/Renderer.h"

#include "engine/assets/AssetLoader.h"
#include "engine/render/Material.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/SceneMath.h"
#include "engine/scene/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"

#include <algorithm>

namespace korvane {
namespace {

AssetLoader* g_loader = nullptr;

// The list is built on the first call, so it is ready whichever static object asks for it first.
std::vector<Renderer*>& ActiveRenderers() {
    static std::vector<Renderer*> renderers;
    return renderers;
}

}  // namespace

// Stores the bare pointer without taking ownership: the loader has to outlive every load made
// through it, or be replaced here first.
void SetRenderAssetLoader(AssetLoader* a_loader) {
    g_loader = a_loader;
}

std::shared_ptr<AssetRequest> LoadRenderAsset(const std::string& a_path, const char* a_kind, std::string_view a_who) {
    if (!g_loader) {
        EngineLog::Error(std::string(a_who) + ": no asset loader to load " + a_path + " with");
        return nullptr;
    }
    auto request = g_loader->Load(a_path, a_kind);
    // A request can come back without an asset; its error text is logged here, so callers need
    // only test for null.
    if (!request->GetAsset()) {
        EngineLog::Error(std::string(a_who) + ": " + request->GetError());
        return nullptr;
    }
    return request;
}

std::shared_ptr<Sprite> LoadSpritePath(const std::string& a_path, std::shared_ptr<AssetRequest>& a_request,
                                       const char* a_who) {
    // Dropped up front, so a failed load cannot leave the caller holding the request of an earlier
    // sprite.
    a_request.reset();
    const size_t hash = a_path.rfind('#');
    if (hash == std::string::npos) {
        a_request = LoadRenderAsset(a_path, SpriteAsset::kAssetKind, a_who);
        return a_request ? a_request->GetAsset<SpriteAsset>()->sprite : nullptr;
    }
    const std::string name = a_path.substr(hash + 1);
    a_request = LoadRenderAsset(a_path.substr(0, hash), SpriteAtlasAsset::kAssetKind, a_who);
    if (!a_request)
        return nullptr;
    std::shared_ptr<Sprite> sprite = a_request->GetAsset<SpriteAtlasAsset>()->GetSprite(name);
    if (!sprite) {
        EngineLog::Error(std::string(a_who) + ": " + a_request->GetPath() + " has no sprite " + name);
        // The atlas loaded but lacks the sprite, so its request is let go too: a null sprite
        // leaves a null request.
        a_request.reset();
    }
    return sprite;
}

// Registers setters rather than fields, so writing "materials" goes through SetMaterialPaths and
// loads the assets.
void Renderer::Describe(Type<Renderer>& a_type) {
    a_type.Property("materials", &Renderer::GetMaterialPaths, &Renderer::SetMaterialPaths)
        .Property("lightmapIndex", &Renderer::GetLightmapIndex, &Renderer::SetLightmapIndex)
        .Property("lightmapScaleOffset", &Renderer::GetLightmapScaleOffset, &Renderer::SetLightmapScaleOffset)
        .Property("sortingOrder", &Renderer::GetSortingOrder, &Renderer::SetSortingOrder);
}

// Covers a renderer that is destroyed while still listed; otherwise the shared list would keep a
// dangling pointer.
Renderer::~Renderer() {
    if (m_bListed)
        std::erase(ActiveRenderers(), this);
}

// The flag keeps a repeated call from listing the renderer twice, which would collect its draws
// twice.
void Renderer::OnEnable() {
    if (!m_bListed)
        ActiveRenderers().push_back(this);
    m_bListed = true;
}

void Renderer::OnDisable() {
    if (m_bListed)
        std::erase(ActiveRenderers(), this);
    m_bListed = false;
    // Comes after the list entry is gone, so an "OnBecameInvisible" handler already finds this
    // renderer missing from the active ones.
    SetVisible(false);
}

const std::vector<Renderer*>& Renderer::GetActiveRenderers() {
    return ActiveRenderers();
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> a_materials) {
    m_materials = std::move(a_materials);
    // Emptying the copies makes the next GetMaterials clone the new set instead of returning
    // clones of the old one.
    m_ownMaterials.clear();
}

std::shared_ptr<Material> Renderer::GetSharedMaterial() const {
    return m_materials.empty() ? nullptr : m_materials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> a_material) {
    SetSharedMaterials({std::move(a_material)});
}

// Differing sizes mean that the copies are not made yet. With two shared materials the first call
// sees 0 against 2 and clones both; the second sees 2 against 2 and returns the same copies. Empty
// slots stay null.
const std::vector<std::shared_ptr<Material>>& Renderer::GetMaterials() {
    if (m_ownMaterials.size() != m_materials.size()) {
        m_ownMaterials.clear();
        for (const auto& material : m_materials)
            m_ownMaterials.push_back(material ? material->Clone() : nullptr);
        // Drawing reads m_materials, so the copies have to go there as well for changes to show.
        // From here on GetSharedMaterials returns the copies too.
        m_materials = m_ownMaterials;
    }
    return m_ownMaterials;
}

std::shared_ptr<Material> Renderer::GetMaterial() {
    const auto& materials = GetMaterials();
    return materials.empty() ? nullptr : materials.front();
}

void Renderer::SetMaterialPaths(std::vector<std::string> a_paths) {
    m_materialPaths = std::move(a_paths);
    std::vector<std::shared_ptr<AssetRequest>> requests;
    std::vector<std::shared_ptr<Material>> materials;
    for (const std::string& path : m_materialPaths) {
        // An empty path is a deliberately empty slot and is not logged. Null entries are still
        // added below, so material i keeps matching path i and sub-mesh i.
        auto request = path.empty() ? nullptr : LoadRenderAsset(path, MaterialAsset::kAssetKind, "Renderer");
        materials.push_back(request ? request->GetAsset<MaterialAsset>()->material : nullptr);
        requests.push_back(std::move(request));
    }
    // The previous requests are held until all the new paths have been tried.
    m_materialRequests = std::move(requests);
    SetSharedMaterials(std::move(materials));
}

// Transforms the eight corners of the mesh's local box and takes the smallest and largest
// coordinates. A box from -1 to 1 turned 45 degrees about y thus reaches about 1.41 along x and z.
// The result encloses the mesh but can be larger than a tight fit.
Bounds Renderer::GetBounds() const {
    const Mesh* mesh = GetDrawMesh();
    if (!mesh || !GetTransform())
        return {};
    const glm::mat4 model = ToGlm(GetTransform()->GetLocalToWorldMatrix());
    const Bounds& local = mesh->GetBounds();
    Bounds world;
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of the corner number picks max or min on one axis: corner 5, binary 101, is max
        // x, min y, max z.
        const glm::vec3 point((corner & 1) ? local.max.x : local.min.x, (corner & 2) ? local.max.y : local.min.y,
                              (corner & 4) ? local.max.z : local.min.z);
        const glm::vec3 placed = glm::vec3(model * glm::vec4(point, 1.0f));
        // The first corner replaces the default bounds, which would otherwise be merged into the
        // box.
        world.min = corner == 0 ? placed : glm::min(world.min, placed);
        world.max = corner == 0 ? placed : glm::max(world.max, placed);
    }
    return world;
}

// AddItems and its overrides use the mesh without a null check, so this test has to stay in front
// of them.
void Renderer::CollectDraws(std::vector<DrawItem>& a_out) const {
    if (!GetTransform() || !GetDrawMesh())
        return;
    AddItems(a_out, ToGlm(GetTransform()->GetLocalToWorldMatrix()));
}

void Renderer::AddItems(std::vector<DrawItem>& a_out, const glm::mat4& a_model) const {
    const Mesh* mesh = GetDrawMesh();
    // Extra sub-meshes or extra materials are ignored: three sub-meshes with two materials draw
    // sub-meshes 0 and 1.
    const int count = std::min(mesh->GetSubMeshCount(), static_cast<int>(m_materials.size()));
    for (int i = 0; i < count; ++i) {
        // An empty slot skips only its own sub-mesh; the later ones keep their index and material.
        if (!m_materials[static_cast<size_t>(i)])
            continue;
        DrawItem item;
        item.mesh = mesh;
        item.subMesh = i;
        item.material = m_materials[static_cast<size_t>(i)].get();
        // Points at the member rather than a copy, so the block must stay in place and unchanged
        // until the item has been drawn.
        item.block = m_block.IsEmpty() ? nullptr : &m_block;
        item.model = a_model;
        item.layer = GetGameObject()->GetLayer();
        item.lightmapIndex = m_nLightmapIndex;
        item.lightmapScaleOffset = ToGlm(m_lightmapScaleOffset);
        item.sortingOrder = m_nSortingOrder;
        a_out.push_back(item);
    }
}

void Renderer::SetVisible(bool a_visible) {
    if (a_visible == m_bVisible)
        return;
    // Set before the message goes out, so a handler that asks IsVisible gets the new answer.
    m_bVisible = a_visible;
    if (GetGameObject() && !IsDestroying())
        GetGameObject()->SendMessage(a_visible ? "OnBecameVisible" : "OnBecameInvisible", {},
                                     ESendMessageOptions::DontRequireReceiver);
}

void MeshFilter::Describe(Type<MeshFilter>& a_type) {
    a_type.Property("mesh", &MeshFilter::GetMeshPath, &MeshFilter::SetMeshPath);
}

// Forgets the path and its request, since the path would no longer name the mesh in use.
void MeshFilter::SetMesh(std::shared_ptr<Mesh> a_mesh) {
    m_mesh = std::move(a_mesh);
    m_request.reset();
    m_meshPath.clear();
}

void MeshFilter::SetMeshPath(std::string a_path) {
    // The path is kept even when loading fails, so GetMeshPath still tells what was asked for.
    m_meshPath = std::move(a_path);
    m_mesh = LoadMeshPath(m_meshPath, m_request, "MeshFilter");
}

std::shared_ptr<Mesh> LoadMeshPath(const std::string& a_path, std::shared_ptr<AssetRequest>& a_request,
                                   const char* a_who) {
    a_request.reset();
    // Tested before any file lookup, so these two names never reach the loader. Each shape is made
    // once and shared by everyone who names it; changing one changes it for all of them.
    if (a_path == "Quad" || a_path == "Cube") {
        static const std::shared_ptr<Mesh> quad = Mesh::Quad();
        static const std::shared_ptr<Mesh> cube = Mesh::Cube();
        return a_path == "Quad" ? quad : cube;
    }
    if (a_path.empty())
        return nullptr;
    std::string file = a_path;
    size_t index = 0;
    if (const size_t hash = file.rfind('#'); hash != std::string::npos) {
        try {
            // The number counts from 0: "file#1" is the second mesh, and a path without "#" takes
            // the first. Text that is no number makes stoul throw, which is logged below.
            index = std::stoul(file.substr(hash + 1));
        } catch (const std::exception&) {
            EngineLog::Error(std::string(a_who) + ": " + a_path + ": the part after # is no mesh number");
            return nullptr;
        }
        file.resize(hash);
    }
    auto request = LoadRenderAsset(file, MeshAsset::kAssetKind, a_who);
    if (!request)
        return nullptr;
    const auto& meshes = request->GetAsset<MeshAsset>()->meshes;
    if (index >= meshes.size()) {
        // The wanted number is reported counting from 1: "file#2" on a file with two meshes logs
        // "has 2 meshes, not 3".
        EngineLog::Error(std::string(a_who) + ": " + file + " has " + std::to_string(meshes.size()) + " meshes, not " +
                         std::to_string(index + 1));
        return nullptr;
    }
    // Handed over only once the index is known to be good, so each failure above leaves a_request
    // null.
    a_request = std::move(request);
    return meshes[index];
}

void SkinnedMeshRenderer::Describe(Type<SkinnedMeshRenderer>& a_type) {
    a_type.Base<Renderer>()
        .Property("mesh", &SkinnedMeshRenderer::GetMeshPath, &SkinnedMeshRenderer::SetMeshPath)
        .Property("bones", &SkinnedMeshRenderer::GetBones, &SkinnedMeshRenderer::SetBones)
        .Property("rootBone", &SkinnedMeshRenderer::GetRootBone, &SkinnedMeshRenderer::SetRootBone);
}

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> a_mesh) {
    m_mesh = std::move(a_mesh);
    m_request.reset();
    m_meshPath.clear();
}

void SkinnedMeshRenderer::SetMeshPath(std::string a_path) {
    m_meshPath = std::move(a_path);
    m_mesh = LoadMeshPath(m_meshPath, m_request, "SkinnedMeshRenderer");
}

void SkinnedMeshRenderer::AddItems(std::vector<DrawItem>& a_out, const glm::mat4& a_model) const {
    // Marks where this renderer's items begin, so the loop at the end leaves those of earlier
    // renderers alone.
    const size_t first = a_out.size();
    Renderer::AddItems(a_out, a_model);
    const Mesh& mesh = *m_mesh;
    if (mesh.boneWeights.empty() || mesh.bindPoses.empty() || m_bones.empty())
        return;
    // One matrix per bind pose, cut off at the most bones the device takes.
    const size_t count = std::min<size_t>(mesh.bindPoses.size(), RenderDevice::kMaxBones);
    m_boneMatrices.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const Transform* bone = i < m_bones.size() ? m_bones[i].Get() : nullptr;
        const glm::mat4 world = bone ? ToGlm(bone->GetLocalToWorldMatrix()) : a_model;
        // The bind pose applies first, then the bone's place in the world. With three bind poses
        // and two bones, the third matrix uses a_model in place of the bone.
        m_boneMatrices[i] = world * mesh.bindPoses[i];
    }
    // The object's own matrix stays in `model`: transparent sorting measures from it.
    for (size_t i = first; i < a_out.size(); ++i)
        a_out[i].bones = m_boneMatrices;
}

void MeshRenderer::Describe(Type<MeshRenderer>& a_type) {
    a_type.Base<Renderer>();
}

// Looks the filter up on each call, so a mesh swapped on the filter shows in the next collection.
// The filter keeps ownership; the pointer is only borrowed.
const Mesh* MeshRenderer::GetDrawMesh() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter ? filter->GetMesh().get() : nullptr;
}

}  // namespace korvane
