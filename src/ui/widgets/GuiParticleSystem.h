#pragma once

#include <string>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/scene/Color.h"
#include "engine/ui/EventHandlers.h"
#include "ui/GuiControl.h"

namespace korvane {

/// A particle effect inside a screen. Its renderers draw `SortingOrderOffset` orders (1 unless the
/// template says otherwise) above the screen that holds it, so the particles sit between the UI
/// layers. With `m_bMove` the effect follows the finger: it plays where the finger goes down, follows
/// it while it drags, and stops emitting when it lifts.
class GuiParticleSystem : public GuiControl, public IDragHandler, public IPointerDownHandler, public IPointerUpHandler {
public:
    static constexpr const char* kTypeName = "GuiParticleSystem";
    static void Describe(Type<GuiParticleSystem>& a_type);

    GuiParticleSystem();

    bool Initialize(GuiObject* a_object) override;
    /// Lists the particle renderers at and below the widget that no nested widget owns.
    void InitRenderers();
    void Clear() override;
    void SetSortingOrderOffset(int a_nOffset) override;
    void SetSortingOrder(int a_nOrder) override;

    void Play(bool a_withChildren);
    /// Stops emitting; live particles run out.
    void Stop(bool a_withChildren);
    /// Removes every live particle.
    void Destroy(bool a_withChildren);
    /// The start colour of new particles.
    void SetColor(const Color& a_color);
    /// New particles start with a colour picked between the two; both must parse ("#rrggbb" or
    /// "#rrggbbaa"), else nothing changes.
    void SetColor(const std::string& a_min, const std::string& a_max);

    void OnDrag(PointerEventData& a_event) override;
    void OnPointerDown(PointerEventData& a_event) override;
    void OnPointerUp(PointerEventData& a_event) override;

    ParticleSystem* GetParticleSystem() const { return m_particleSystem.Get(); }
    const std::vector<Handle<ParticleSystemRenderer>>& GetRenderers() const { return m_renders; }
    bool GetFollowFinger() const { return m_bMove; }
    void SetFollowFinger(bool a_bMove) { m_bMove = a_bMove; }

private:
    void ApplySortingOrder(int a_nOrder);
    void MoveTo(const PointerEventData& a_event);

    Handle<ParticleSystem> m_particleSystem;
    std::vector<Handle<ParticleSystemRenderer>> m_renders;
    bool m_bDown = false;
    bool m_bMove = false;
    int m_touchID = 0;
};

/// "#rgb", "#rrggbb" or "#rrggbbaa" (the "#" may be left out); false, leaving `a_out`, otherwise.
bool ParseHtmlColor(const std::string& a_text, Color& a_out);

}  // namespace korvane
