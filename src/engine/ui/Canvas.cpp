/*
 * Turns the hierarchy below a canvas into one batched mesh and a list of draw commands.
 * UpdateGeometry walks the objects with Collect, which has Emit add an entry for each graphic to
 * draw, then compares the result with the last one and calls Rebuild when something differs. Draw
 * later uploads that mesh and submits the commands, stopping between them for renderers of the
 * canvas's own order. Vertices are kept in the canvas's own space, and its world matrix is applied
 * in Draw. PlaceOnScreen works on the rect transform alone, so it has to come before the update
 * whose layout depends on it.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneMath.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Type.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace korvane {

std::uint64_t Canvas::ms_rebuilds = 0;

// One graphic as the canvas draws it; equal lists of these draw the same picture.
struct Canvas::Entry {
    Graphic* graphic = nullptr;
    std::uint64_t version = 0;
    float alpha = 1.0f;
    Color tint;
    const Material* material = nullptr;
    // Shared ownership keeps the picture alive for as long as the list or a command made from it
    // names it.
    std::shared_ptr<Texture> texture;
    int stencilRef = 0;
    EStencilOp stencilOp = EStencilOp::Keep;
    bool colorWrite = true;
    bool clip = false;
    glm::vec4 clipRect{0.0f};

    // Whether two entries can go in one draw call. Alpha and tint are left out because Rebuild
    // multiplies them into the vertex colours, so graphics that differ just in those still batch.
    // The clip rectangle counts only when clipping is on.
    bool SameDraw(const Entry& a_other) const {
        return material == a_other.material && texture == a_other.texture && stencilRef == a_other.stencilRef &&
               stencilOp == a_other.stencilOp && colorWrite == a_other.colorWrite && clip == a_other.clip &&
               (!clip || clipRect == a_other.clipRect);
    }
    // Equality of the whole picture, where alpha, tint and version do count: a change in any of
    // them needs new vertices even if the batches stay the same. The graphic's place is not
    // compared here; Emit reports a move through m_bChanged.
    friend bool operator==(const Entry& a_a, const Entry& a_b) {
        return a_a.graphic == a_b.graphic && a_a.version == a_b.version && a_a.alpha == a_b.alpha &&
               a_a.tint == a_b.tint && a_a.SameDraw(a_b);
    }
};

// What the objects above a node pass down to it.
struct Canvas::Walk {
    float alpha = 1.0f;
    bool clip = false;
    // Low corner in x and y, high corner in z and w, in the canvas's space; not a position and a
    // size.
    glm::vec4 clipRect{0.0f};
    int depth = 0;
};

// The camera's accessors deal in plain pointers, so its property wraps them in a handle and
// unwraps it again.
void Canvas::Describe(Type<Canvas>& a_type) {
    a_type.Property("renderMode", &Canvas::GetRenderMode, &Canvas::SetRenderMode)
        .Property(
            "worldCamera", [](const Canvas& a_canvas) { return Handle<Camera>(a_canvas.GetWorldCamera()); },
            [](Canvas& a_canvas, const Handle<Camera>& a_camera) { a_canvas.SetWorldCamera(a_camera.Get()); })
        .Property("planeDistance", &Canvas::GetPlaneDistance, &Canvas::SetPlaneDistance)
        .Property("sortingOrder", &Canvas::GetSortingOrder, &Canvas::SetSortingOrder)
        .Property("overrideSorting", &Canvas::GetOverrideSorting, &Canvas::SetOverrideSorting)
        .Property("scaleFactor", &Canvas::GetScaleFactor, &Canvas::SetScaleFactor)
        .Property("referencePixelsPerUnit", &Canvas::GetReferencePixelsPerUnit, &Canvas::SetReferencePixelsPerUnit);
}

// Defined here because the header only declares Entry, and making or destroying the vectors of
// entries needs the complete type.
Canvas::Canvas() = default;
Canvas::~Canvas() = default;

// Zero, negative, infinite and NaN factors are ignored and the old one stays, since PlaceOnScreen
// divides by it.
void Canvas::SetScaleFactor(float a_factor) {
    if (std::isfinite(a_factor) && a_factor > 0.0f)
        m_fScaleFactor = a_factor;
}

void Canvas::SetReferencePixelsPerUnit(float a_pixels) {
    if (std::isfinite(a_pixels) && a_pixels > 0.0f)
        m_fReferencePixelsPerUnit = a_pixels;
}

void Canvas::OnEnable() {
    UiSystem::Get().AddCanvas(*this);
    // Forces a rebuild at the next update even if the collected lists equal the last ones.
    m_bChanged = true;
}

void Canvas::OnDisable() {
    if (UiSystem* system = UiSystem::Find())
        system->RemoveCanvas(*this);
}

RectTransform* Canvas::GetRectTransform() const {
    return dynamic_cast<RectTransform*>(GetTransform());
}

// Starts at the parent, so the canvas's own enabled state does not matter, and disabled canvases
// above are passed over.
bool Canvas::IsRootCanvas() const {
    for (Transform* node = GetTransform()->GetParent(); node; node = node->GetParent())
        for (const Canvas* canvas : node->GetGameObject()->GetComponents<Canvas>())
            if (canvas->GetEnabled())
                return false;
    return true;
}

// Climbs to the top without stopping, each enabled canvas replacing the one found before. With A
// above B above C, a call on C goes through C and B and ends with A; with none above, it returns
// the canvas itself.
Canvas* Canvas::GetRootCanvas() {
    Canvas* root = this;
    for (Transform* node = GetTransform()->GetParent(); node; node = node->GetParent())
        for (Canvas* canvas : node->GetGameObject()->GetComponents<Canvas>())
            if (canvas->GetEnabled())
                root = canvas;
    return root;
}

// The nearest enabled canvas, this one included, that overrides or is a root decides. Under a root
// of order 2, a nested canvas of order 5 gives 2, or 5 once it overrides.
int Canvas::GetEffectiveSortingOrder() const {
    for (const Transform* node = GetTransform(); node; node = node->GetParent())
        for (const Canvas* canvas : node->GetGameObject()->GetComponents<Canvas>())
            if (canvas->GetEnabled() && (canvas->m_bOverrideSorting || canvas->IsRootCanvas()))
                return canvas->m_nSortingOrder;
    // Reached when this canvas is disabled and no enabled one lies above it.
    return m_nSortingOrder;
}

ERenderMode Canvas::GetEffectiveRenderMode() const {
    // The cast is there because GetRootCanvas is not const, though it changes nothing.
    return const_cast<Canvas*>(this)->GetRootCanvas()->m_renderMode;
}

Camera* Canvas::GetEventCamera() const {
    const Canvas* root = const_cast<Canvas*>(this)->GetRootCanvas();
    switch (root->m_renderMode) {
        case ERenderMode::ScreenSpaceOverlay:
            return nullptr;
        case ERenderMode::ScreenSpaceCamera:
            return root->GetWorldCamera();
        case ERenderMode::WorldSpace:
            // A world-space canvas without a camera of its own is seen through the main one.
            return root->GetWorldCamera() ? root->GetWorldCamera() : Camera::GetMain();
    }
    return nullptr;
}

// Works out the centre, rotation and scale in world space, then writes them to the rect transform.
// For an overlay of 1920 x 1080 pixels and a scale factor of 2, the size is 960 x 540, the scale 2
// and the centre (960, 540), which covers the screen exactly.
void Canvas::PlaceOnScreen(glm::ivec2 a_screenSize) {
    RectTransform* rect = GetRectTransform();
    if (!rect || m_renderMode == ERenderMode::WorldSpace)
        return;
    // Stays null for a camera canvas without a camera, which is then placed like an overlay.
    const Camera* camera = m_renderMode == ERenderMode::ScreenSpaceCamera ? GetWorldCamera() : nullptr;
    glm::vec2 pixels(std::max(a_screenSize.x, 0), std::max(a_screenSize.y, 0));
    Vector3 position{pixels.x * 0.5f, pixels.y * 0.5f, 0.0f};
    Quaternion rotation = Quaternion::Identity();
    float scale = m_fScaleFactor;
    if (camera) {
        const CameraView view = camera->GetView();
        const glm::vec4 area = view.GetPixelRect();
        pixels = {area.z, area.w};
        const float distance = m_fPlaneDistance;
        // The height the camera sees at the plane's distance. The canvas is scaled to fill it:
        // with an orthographic size of 5, a view 1000 pixels high and a scale factor of 2, the
        // world height is 10, the canvas height 500 and the scale 10 / 500 = 0.02.
        const float worldHeight = view.orthographic
                                      ? 2.0f * view.orthographicSize
                                      : 2.0f * distance * std::tan(view.fieldOfView * 0.5f * 0.017453292f);
        const float canvasHeight = pixels.y / m_fScaleFactor;
        scale = canvasHeight > 0.0f ? worldHeight / canvasHeight : 1.0f;
        position = FromGlm(view.position + view.GetForward() * distance);
        rotation = camera->GetTransform()->GetRotation();
    }
    const Vector2 size{pixels.x / m_fScaleFactor, pixels.y / m_fScaleFactor};
    // From here on a property is written only when it differs from what is wanted, so setters are
    // not called for values already in place. The pivot goes to the middle because the position
    // computed above is the centre of the area.
    if (!(rect->GetAnchorMin() == Vector2{}))
        rect->SetAnchorMin({});
    if (!(rect->GetAnchorMax() == Vector2{}))
        rect->SetAnchorMax({});
    if (!(rect->GetPivot() == Vector2{0.5f, 0.5f}))
        rect->SetPivot({0.5f, 0.5f});
    if (!(rect->GetSizeDelta() == size))
        rect->SetSizeDelta(size);
    const Vector3 parentScale = rect->GetParent() ? rect->GetParent()->GetLossyScale() : Vector3::One();
    // Divides the parent's scale out, so that a wanted scale of 2 under a parent of scale 4
    // becomes 0.5 locally. A parent scale of 0 cannot be divided out and leaves the value as it
    // is.
    auto part = [](float a_value, float a_of) { return a_of != 0.0f ? a_value / a_of : a_value; };
    const Vector3 localScale{part(scale, parentScale.x), part(scale, parentScale.y), part(scale, parentScale.z)};
    if (!(rect->GetLocalScale() == localScale))
        rect->SetLocalScale(localScale);
    if (!(rect->GetPosition() == position))
        rect->SetPosition(position);
    if (!(rect->GetRotation() == rotation))
        rect->SetRotation(rotation);
}

// Brings a graphic's vertices into the canvas's space, reusing the cached ones while its version,
// matrix and vertex count stay the same, and appends an entry for it unless it is culled. A mask's
// graphic comes through twice, to open and to close the mask.
void Canvas::Emit(Graphic& a_graphic, const Matrix4x4& a_matrix, const Walk& a_walk, int a_stencilRef, EStencilOp a_op,
                  bool a_colorWrite, std::vector<Entry>& a_out) {
    const VertexHelper& mesh = a_graphic.GetMesh();
    Cached& cache = m_cache[&a_graphic];
    if (cache.version != a_graphic.GetVersion() || !(cache.matrix == a_matrix) ||
        cache.positions.size() != mesh.GetVertices().size()) {
        cache.version = a_graphic.GetVersion();
        cache.matrix = a_matrix;
        cache.positions.clear();
        glm::vec2 low(INFINITY), high(-INFINITY);
        for (const UIVertex& vertex : mesh.GetVertices()) {
            const glm::vec3 position = ToGlm(a_matrix.MultiplyPoint3x4(vertex.position));
            cache.positions.push_back(position);
            low = glm::min(low, glm::vec2(position));
            high = glm::max(high, glm::vec2(position));
        }
        // With no vertices the infinities remain and the bounds mean nothing, which is why the
        // culling test looks at empty positions before it reads them.
        cache.bounds = {low.x, low.y, high.x - low.x, high.y - low.y};
        // Needed because entries do not hold the matrix: a graphic that just moved gives an entry
        // equal to its last one.
        m_bChanged = true;
    }
    // A graphic wholly outside its rect masks is not drawn; a stencil mask is kept, since its closing must
    // follow its opening.
    if (a_op == EStencilOp::Keep && a_walk.clip &&
        (cache.positions.empty() || cache.bounds.GetXMax() < a_walk.clipRect.x || cache.bounds.x > a_walk.clipRect.z ||
         cache.bounds.GetYMax() < a_walk.clipRect.y || cache.bounds.y > a_walk.clipRect.w))
        return;
    Entry entry;
    entry.graphic = &a_graphic;
    entry.version = a_graphic.GetVersion();
    entry.alpha = a_walk.alpha;
    entry.tint = a_graphic.GetTint();
    entry.material = a_graphic.GetMaterialForRendering().get();
    entry.texture = a_graphic.GetMainTexture();
    entry.stencilRef = a_stencilRef;
    entry.stencilOp = a_op;
    entry.colorWrite = a_colorWrite;
    entry.clip = a_walk.clip && a_graphic.GetMaskable();
    entry.clipRect = a_walk.clipRect;
    a_out.push_back(std::move(entry));
}

// Walks depth first, which is the drawing order: the object's graphic, its renderers, its
// children, then the closing of its mask. The matrix leads from the node to the canvas, not to the
// world.
void Canvas::Collect(Transform& a_node, const Matrix4x4& a_matrix, Walk& a_walk, std::vector<Entry>& a_out) {
    GameObject* object = a_node.GetGameObject();
    // The canvas's own node skips these tests, as its own Canvas component would end the walk at
    // once. UpdateGeometry has checked that it is active.
    if (&a_node != GetTransform()) {
        if (!object->GetActiveSelf())
            return;
        for (const Canvas* canvas : object->GetComponents<Canvas>())
            if (canvas->GetEnabled())
                return;  // it draws what lies below it itself
    }
    // A copy, so what this object adds reaches its children but not its siblings.
    Walk walk = a_walk;
    // Alphas multiply down the hierarchy: 0.4 below 0.5 gives 0.2. A group that ignores its
    // parents starts afresh and gives 0.4.
    for (const CanvasGroup* group : object->GetComponents<CanvasGroup>())
        if (group->GetEnabled())
            walk.alpha = group->GetIgnoreParentGroups() ? group->GetAlpha() : walk.alpha * group->GetAlpha();
    const auto* rect = dynamic_cast<const RectTransform*>(&a_node);
    if (rect)
        if (const RectMask2D* clipper = object->GetComponent<RectMask2D>(); clipper && clipper->GetEnabled()) {
            // The clip area is the upright box around the four corners, so a rotated rectangle
            // clips by its bounding box. It is cut down to the area from above: 0 to 100 within 50
            // to 200 leaves 50 to 100. It is set before the object's own graphic is emitted, so it
            // applies to that as well.
            glm::vec2 low(INFINITY), high(-INFINITY);
            for (const Vector3& corner : rect->GetLocalCorners()) {
                const glm::vec2 point = glm::vec2(ToGlm(a_matrix.MultiplyPoint3x4(corner)));
                low = glm::min(low, point);
                high = glm::max(high, point);
            }
            glm::vec4 clip(low, high);
            if (walk.clip)
                clip = {std::max(clip.x, walk.clipRect.x), std::max(clip.y, walk.clipRect.y),
                        std::min(clip.z, walk.clipRect.z), std::min(clip.w, walk.clipRect.w)};
            walk.clip = true;
            walk.clipRect = clip;
        }
    // One graphic an object is drawn: the first enabled one.
    Graphic* graphic = nullptr;
    for (Graphic* candidate : object->GetComponents<Graphic>())
        if (candidate->GetEnabled()) {
            graphic = candidate;
            break;
        }
    const Mask* mask = object->GetComponent<Mask>();
    // A mask takes its shape from the graphic, so without an enabled graphic it does nothing.
    const bool masking = graphic && mask && mask->GetEnabled();
    if (masking) {
        // The mask is drawn with the depth around it and its children with one more. An outermost
        // mask opens with reference 0, its children use 1, and a mask among them opens with 1 and
        // gives its own children 2.
        Emit(*graphic, a_matrix, walk, walk.depth, EStencilOp::Increment, mask->GetShowMaskGraphic(), a_out);
        ++walk.depth;
    } else if (graphic) {
        // A graphic that is not maskable uses reference 0, as if it stood outside every stencil
        // mask.
        Emit(*graphic, a_matrix, walk, graphic->GetMaskable() ? walk.depth : 0, EStencilOp::Keep, true, a_out);
    }
    // Asked for one first: most objects of a UI have none, and listing them would allocate.
    if (object->GetComponent<Renderer>())
        for (Renderer* renderer : object->GetComponents<Renderer>())
            if (renderer->GetEnabled() && renderer->DrawsWithCanvas())
                m_scratchRenderers.push_back({Handle<Renderer>(renderer), a_out.size(), 0});
    // Children follow the object's own graphic and renderers, so they draw over both.
    for (Transform* child : a_node.GetChildren())
        Collect(*child,
                a_matrix * Matrix4x4::TRS(child->GetLocalPosition(), child->GetLocalRotation(), child->GetLocalScale()),
                walk, a_out);
    // Draws the same shape again without colour to take back the increment. The depth is already
    // one higher here, so a mask opened with 0 closes with 1.
    if (masking)
        Emit(*graphic, a_matrix, walk, walk.depth, EStencilOp::Decrement, false, a_out);
}

bool Canvas::UpdateGeometry() {
    m_scratch.clear();
    m_scratchRenderers.clear();
    Walk walk;
    // The walk begins at the canvas, so the fading of groups above it has to be fetched
    // separately.
    if (Transform* parent = GetTransform()->GetParent())
        walk.alpha = CanvasGroup::GetAlphaAt(*parent);
    // The walk starts from identity, so moving the whole canvas leaves the cached positions valid.
    // An inactive canvas collects nothing, and its lists come out empty.
    if (IsActiveAndEnabled())
        Collect(*GetTransform(), Matrix4x4::Identity(), walk, m_scratch);
    // Emit may already have set the flag during the walk. Slots compare without their command
    // index, which is still 0 in the fresh ones.
    if (m_scratch != m_entries || m_scratchRenderers != m_renderers)
        m_bChanged = true;
    // Swapping rather than copying keeps both buffers' memory for the next update.
    std::swap(m_scratch, m_entries);
    // The slots' command indices are the last rebuild's; they stand as long as nothing changed.
    if (m_bChanged)
        std::swap(m_scratchRenderers, m_renderers);
    if (!m_bChanged)
        return false;
    m_bChanged = false;
    m_drawn.clear();
    // Leaving out the closing entries lists a mask's graphic once instead of twice.
    for (const Entry& entry : m_entries)
        if (entry.stencilOp != EStencilOp::Decrement)
            m_drawn.emplace_back(entry.graphic);
    if (m_cache.size() > m_drawn.size())
        std::erase_if(m_cache, [this](const auto& a_pair) {
            return std::none_of(m_entries.begin(), m_entries.end(),
                                [&](const Entry& a_entry) { return a_entry.graphic == a_pair.first; });
        });
    // Has to come after the swaps, since it reads the new entries and slots and writes the slots'
    // command indices.
    Rebuild();
    ++ms_rebuilds;
    return true;
}

void Canvas::Rebuild() {
    if (!m_mesh) {
        m_mesh = std::make_shared<Mesh>();
        m_mesh->SetName("Canvas " + GetGameObject()->GetName());
    }
    Mesh& mesh = *m_mesh;
    mesh.positions.clear();
    mesh.uv.clear();
    mesh.colors.clear();
    mesh.indices.clear();
    mesh.subMeshes.clear();
    m_commands.clear();
    // The entry that opened the current batch, or null to force a new one. It points into
    // m_entries, which must not change during the loop.
    const Entry* last = nullptr;
    // Slots were collected in the same walk as the entries, so their entry indices never fall and
    // one pass serves both.
    auto slot = m_renderers.begin();
    for (std::size_t index = 0; index < m_entries.size(); ++index) {
        const Entry& entry = m_entries[index];
        // A renderer between two graphics ends the batch, so that it can draw between them.
        for (; slot != m_renderers.end() && slot->entry == index; ++slot) {
            // The number of commands so far is the index of the next one. If entries 0 and 1 could
            // share a batch but a renderer stands before entry 1, the slot gets 1 and entry 1
            // opens command 1.
            slot->command = m_commands.size();
            last = nullptr;
        }
        const Cached& cache = m_cache[entry.graphic];
        const VertexHelper& vertices = entry.graphic->GetMesh();
        if (!last || !last->SameDraw(entry)) {
            CanvasDrawCommand command;
            // Each command is pushed together with one submesh, so their indices agree.
            command.subMesh = static_cast<int>(m_commands.size());
            command.material = entry.material;
            command.texture = entry.texture;
            command.clip = entry.clip;
            command.clipRect = entry.clipRect;
            command.stencilRef = entry.stencilRef;
            command.stencilOp = entry.stencilOp;
            command.colorWrite = entry.colorWrite;
            m_commands.push_back(std::move(command));
            // Starts at the current end of the indices with a count of 0, which grows with each
            // triangle kept below.
            mesh.subMeshes.push_back({static_cast<std::uint32_t>(mesh.indices.size()), 0});
            last = &entry;
        }
        // Graphics number their vertices from 0, so their indices are shifted by the vertices
        // already in the mesh: index 2 after 8 vertices becomes 10.
        const auto base = static_cast<std::uint32_t>(mesh.positions.size());
        const std::size_t count = std::min(cache.positions.size(), vertices.GetVertices().size());
        for (std::size_t i = 0; i < count; ++i) {
            const UIVertex& vertex = vertices.GetVertices()[i];
            mesh.positions.push_back(cache.positions[i]);
            mesh.uv.push_back({vertex.uv.x, vertex.uv.y});
            // Vertex colour, tint and inherited alpha are multiplied here: a vertex alpha of 1, a
            // tint alpha of 0.5 and a group alpha of 0.5 give 0.25.
            mesh.colors.push_back({vertex.color.r * entry.tint.r, vertex.color.g * entry.tint.g,
                                   vertex.color.b * entry.tint.b, vertex.color.a * entry.tint.a * entry.alpha});
        }
        const std::vector<std::uint32_t>& indices = vertices.GetIndices();
        // One or two indices left over at the end are ignored: 7 indices make two triangles.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            // A triangle that names a vertex the graphic never made is dropped, not drawn from a neighbour.
            if (indices[i] >= count || indices[i + 1] >= count || indices[i + 2] >= count)
                continue;
            for (std::size_t k = 0; k < 3; ++k)
                mesh.indices.push_back(base + indices[i + k]);
            mesh.subMeshes.back().indexCount += 3;
        }
    }
    // Renderers after the last graphic get the total number of commands, so Draw reaches them when
    // all of those are done.
    for (; slot != m_renderers.end(); ++slot)
        slot->command = m_commands.size();
    m_bUpload = true;
}

// Makes one world unit one pixel with the origin in a corner. For 1920 x 1080 the half height is
// 540 and the view is centred on (960, 540), so it spans 0 to 1080 upwards. The canvas plane at z
// 0 is 5000 away, well between the clip distances. A height of 0 counts as 1 to keep the view from
// collapsing.
CameraView Canvas::OverlayView(glm::ivec2 a_screenSize) {
    CameraView view;
    view.orthographic = true;
    view.orthographicSize = std::max(a_screenSize.y, 1) * 0.5f;
    view.position = {a_screenSize.x * 0.5f, a_screenSize.y * 0.5f, -5000.0f};
    view.nearClip = 0.1f;
    view.farClip = 10000.0f;
    view.targetSize = a_screenSize;
    view.clear = ECameraClear::Nothing;
    return view;
}

void Canvas::Draw(RenderDevice& a_device, const CameraView& a_view, RenderTexture* a_target) {
    if (m_mesh && m_bUpload) {
        m_mesh->Apply();
        m_bUpload = false;
    }
    CanvasDrawList list;
    list.mesh = m_mesh.get();
    list.model = ToGlm(GetTransform()->GetLocalToWorldMatrix());
    list.depthTest = GetEffectiveRenderMode() == ERenderMode::WorldSpace;
    const std::span<const CanvasDrawCommand> commands = m_commands;
    std::size_t next = 0;
    // Draws the commands from the last stop up to a_end, and nothing when there are none between.
    // With 5 commands and two renderers at 2, it draws 0 and 1, then both renderers, then 2 to 4.
    auto drawUpTo = [&](std::size_t a_end) {
        if (a_end <= next || !m_mesh)
            return;
        list.commands = commands.subspan(next, a_end - next);
        a_device.RenderCanvas(a_view, list, a_target);
        // Later parts keep the masks that earlier ones opened.
        list.continues = true;
        next = a_end;
    };
    const int order = GetEffectiveSortingOrder();
    // Handles are checked again because a renderer may have been destroyed or disabled since the
    // update. One of another order is passed over without splitting the commands.
    for (const RendererSlot& slot : m_renderers) {
        const Renderer* renderer = slot.renderer.Get();
        if (!renderer || !renderer->IsActiveAndEnabled() || renderer->GetSortingOrder() != order)
            continue;
        drawUpTo(slot.command);
        DrawRenderer(a_device, *renderer, a_view, a_target);
    }
    drawUpTo(m_commands.size());
}

std::vector<Renderer*> Canvas::GetRenderers() const {
    std::vector<Renderer*> renderers;
    for (const RendererSlot& slot : m_renderers)
        if (Renderer* renderer = slot.renderer.Get(); renderer && renderer->IsActiveAndEnabled())
            renderers.push_back(renderer);
    return renderers;
}

// The view is taken by value, so the changes to its mask and clearing do not reach the caller's.
void Canvas::DrawRenderer(RenderDevice& a_device, const Renderer& a_renderer, CameraView a_view,
                          RenderTexture* a_target) const {
    // A member rather than a local, so its memory is reused from one renderer to the next.
    m_rendererItems.clear();
    a_renderer.CollectDraws(m_rendererItems);
    if (m_rendererItems.empty())
        return;
    // The canvas decides what is seen, not the camera's layers. Over a screen-space canvas the scene's depth
    // would hide the renderer behind whatever the camera drew, so each starts from a clear depth.
    a_view.cullingMask = 0xffffffffu;
    a_view.clear = GetEffectiveRenderMode() == ERenderMode::WorldSpace ? ECameraClear::Nothing : ECameraClear::Depth;
    a_device.Render(a_view, m_rendererItems, a_target);
}

}  // namespace korvane
