/*
 * Fades, animates and removes one plot of the map, using components found on or below its own
 * object. `Start` looks up the two animators, either of which may be missing, and the later calls
 * choose what to do by which handle is filled.
 */
#include "battle/PlotEnity.h"

#include "battle/BattleMap.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace korvane {

void PlotEnity::Describe(Type<PlotEnity>& a_type) {
    a_type.Field("guid", &PlotEnity::guid)
        .Field("id", &PlotEnity::id)
        .Field("type", &PlotEnity::type)
        .Field("size", &PlotEnity::size)
        .Field("bind", &PlotEnity::bind);
}

void PlotEnity::Start() {
    m_animation = GetComponent<Animator>();
    m_meshAnimator = GetComponent<AnimatedMeshAnimator>();
}

void PlotEnity::UpdatePlotAlpha(float a_alpha) {
    if (AnimatedMeshAnimator* meshAnimator = m_meshAnimator.Get()) {
        meshAnimator->Alpha(a_alpha);
        return;
    }
    block.SetFloat("_Transparency", a_alpha);
    // An empty optional means the renderers were not gathered yet. A plot without renderers gets
    // an empty list, which still counts as gathered, so the hierarchy is not searched again.
    if (!m_renderers) {
        m_renderers.emplace();
        for (Renderer* renderer : GetGameObject()->GetComponentsInChildren<Renderer>(true))
            m_renderers->emplace_back(renderer);
    }
    for (const Handle<Renderer>& renderer : *m_renderers)
        if (renderer)
            renderer->SetPropertyBlock(block);
}

void PlotEnity::PlayAnimation(const std::string& a_name) {
    // Also looked up here: a plot may be asked before its first frame.
    if (!m_animation)
        m_animation = GetComponent<Animator>();
    if (Animator* animator = m_animation.Get())
        animator->Play(a_name);
}

void PlotEnity::Dispose() {
    // The plot leaves the map by its `guid` before its object is destroyed. Map and world are
    // checked separately, so the absence of one does not stop the other step.
    if (BattleMap* map = BattleMap::GetInstance())
        map->RemovePlot(guid);
    if (World* world = World::TryCurrent())
        world->Destroy(GetGameObject());
}

}  // namespace korvane
