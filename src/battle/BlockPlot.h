#pragma once

#include <memory>
#include <string>

#include "core/AssetObj.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace korvane {

/// A cell of a destructible or fixed block. It registers under the key of its world cell, may be
/// bound to the quadtree obstacle that covers it, twinkles on the arena's closing border, and
/// bursts in a cloud when destroyed where a camera sees it.
class BlockPlot final : public Component {
public:
    static constexpr const char* kTypeName = "BlockPlot";
    static constexpr const char* kBoomPath = "空岛/云爆/云爆";
    static constexpr float kBoomSeconds = 1;
    static void Describe(Type<BlockPlot>& a_type);

    void SetTwinkle(bool a_bTwinkle);
    /// Unseen, the block goes at once; seen, it hides, bursts, and goes a second later. Once.
    void Dispose();
    /// Gives the burst back to its pool and destroys the block.
    void Detroy();

    void OnBecameVisible() { m_bVisible = true; }
    void OnBecameInvisible() { m_bVisible = false; }
    bool IsVisible() const { return m_bVisible; }
    bool IsDisposed() const { return m_bDisposed; }

    std::string key;
    int bindPlot = 0;
    int bindType = 0;

protected:
    void Start() override;
    void Update() override;

private:
    Handle<Renderer> m_renderer;
    std::shared_ptr<AssetObj> m_boom;
    bool m_bVisible = false;
    bool m_bDisposed = false;
    float m_boomLeft = -1;
};

}  // namespace korvane
