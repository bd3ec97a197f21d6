/*
 * Ties one block's life to its world cell. Start registers the block with GrassManager under a key
 * made from its rounded position, the visibility callbacks record whether it is seen, and Dispose
 * uses that to choose between immediate removal and a burst. In the burst case Update counts the
 * time down and then calls Detroy, so the block object lives on, hidden, until the burst is over.
 */
#include "battle/BlockPlot.h"

#include <cmath>
#include <exception>

#include "battle/GrassManager.h"
#include "battle/ParticleSystemController.h"
#include "core/AssetManager.h"
#include "core/Utility.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace korvane {

void BlockPlot::Describe(Type<BlockPlot>& a_type) {
    a_type.Field("key", &BlockPlot::key)
        .Field("bindPlot", &BlockPlot::bindPlot)
        .Field("bindType", &BlockPlot::bindType)
        .Method("OnBecameVisible", &BlockPlot::OnBecameVisible)
        .Method("OnBecameInvisible", &BlockPlot::OnBecameInvisible);
}

void BlockPlot::Start() {
    const Vector3 position = GetTransform()->GetPosition();
    // Rounding comes before scaling, so the key names a whole cell: x = 3.4 gives 3 * intRate.
    // Under the default rounding mode halves go to the even number, so 2.5 gives 2 and 3.5 gives
    // 4.
    key = GrassManager::PositionFormat(static_cast<int>(std::nearbyint(position.x)) * Utility::intRate,
                                       static_cast<int>(std::nearbyint(position.z)) * Utility::intRate);
    GrassManager::AddBlockPlot(key, this);
    bindPlot = 0;
    bindType = 0;
    m_bVisible = false;
    m_renderer = GetComponent<Renderer>();
    SetTwinkle(false);
}

void BlockPlot::SetTwinkle(bool a_bTwinkle) {
    Renderer* renderer = m_renderer.Get();
    if (!renderer)
        return;
    MaterialPropertyBlock& shared = GrassManager::block();
    // The block is shared through GrassManager and may still hold another caller's speed, so 0 has
    // to be written as well as 5.
    shared.SetFloat("_TwinkleSpeed", a_bTwinkle ? 5.0f : 0.0f);
    renderer->SetPropertyBlock(shared);
}

void BlockPlot::Dispose() {
    if (m_bDisposed)
        return;
    m_bDisposed = true;
    if (!m_bVisible) {
        Destroy(GetGameObject());
        return;
    }
    if (Renderer* renderer = m_renderer.Get())
        renderer->SetEnabled(false);
    // A burst that fails to load must not keep the block alive: the countdown below starts either
    // way.
    try {
        m_boom = AssetManager::Get()->CreateObject(kBoomPath, AssetLoader::kTemplateKind, true);
    } catch (const std::exception&) {
        m_boom = nullptr;
    }
    if (GameObject* boom = m_boom ? m_boom->GetGameObject() : nullptr) {
        boom->GetTransform()->SetParent(GetTransform(), false);
        boom->GetTransform()->SetLocalPosition({});
        boom->SetActive(true);
        if (auto* particles = boom->GetComponent<ParticleSystemController>()) {
            particles->Initialize();
            particles->Play();
        }
    }
    m_boomLeft = kBoomSeconds;
}

void BlockPlot::Update() {
    if (m_boomLeft < 0)
        return;
    m_boomLeft -= World::Current().GetTime().GetDeltaTime();
    if (m_boomLeft <= 0) {
        // Back to the idle value first, so a further Update does not call Detroy again.
        m_boomLeft = -1;
        Detroy();
    }
}

// Moving the pointer out leaves m_boom empty, so a second call has no burst to give back again.
void BlockPlot::Detroy() {
    // The burst leaves the block first: destroying the block would take the pooled burst with it.
    if (std::shared_ptr<AssetObj> boom = std::move(m_boom))
        AssetManager::Get()->DestroyObject(boom);
    Destroy(GetGameObject());
}

}  // namespace korvane
