#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <span>

namespace korvane {

class Camera;
class RenderDevice;
class Renderer;

/// What a draw does to the stencil buffer, which holds how many masks enclose each pixel.
enum class EStencilOp {
    /// Draws where the count equals `stencilRef` (everywhere when that is 0).
    Keep,
    /// A mask opening: where the count equals `stencilRef`, it rises by one.
    Increment,
    /// A mask closing: where the count equals `stencilRef`, it falls by one.
    Decrement,
};

/// One draw of a canvas: a sub-mesh of its batched mesh with one material and one texture.
struct CanvasDrawCommand {
    int subMesh = 0;
    const Material* material = nullptr;
    /// Null leaves the material's own picture.
    std::shared_ptr<Texture> texture;
    /// x min, y min, x max, y max in the canvas's own space; fragments outside are dropped.
    glm::vec4 clipRect{0.0f};
    bool clip = false;
    int stencilRef = 0;
    EStencilOp stencilOp = EStencilOp::Keep;
    bool colorWrite = true;
};

/// A canvas ready to draw: its batched mesh in the canvas's own space, the matrix that places that space in
/// the world, and its commands in drawing order.
struct CanvasDrawList {
    const Mesh* mesh = nullptr;
    glm::mat4 model{1.0f};
    std::span<const CanvasDrawCommand> commands;
    /// World-space canvases hide behind nearer scenery; screen-space ones draw over everything.
    bool depthTest = false;
    /// Goes on from an earlier part of the same canvas, whose masks still hold: the stencil is kept.
    bool continues = false;
};

/// The UI's side of the drawing phase: after each camera has drawn its scene, the canvases it shows; after all
/// cameras, the canvases laid over the screen.
class ICanvasDrawer {
public:
    virtual ~ICanvasDrawer() = default;
    virtual void DrawForCamera(RenderDevice& a_device, const Camera& a_camera) = 0;
    virtual void DrawOverlay(RenderDevice& a_device) = 0;
    /// Whether a canvas draws this renderer in its own order, so that the cameras' scene pass leaves it out.
    virtual bool DrawsRenderer(const Renderer&) const { return false; }
};

}  // namespace korvane
