/*
 * Places a particle effect among the UI layers by pushing a sorting order to its renderers,
 * recolours it, and lets it follow a finger. Initialize fills the particle system and renderer
 * handles that the other methods go through, so before it, or after Clear, playing, colouring and
 * ordering reach no particles. The pointer handlers act only with m_bMove on and share m_touchID,
 * which ties the gesture to the finger that pressed last.
 */
#include "ui/widgets/GuiParticleSystem.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/PointerEventData.h"
#include "ui/UtilityGui.h"

namespace korvane {

namespace {

int HexDigit(char a_c) {
    if (a_c >= '0' && a_c <= '9')
        return a_c - '0';
    if (a_c >= 'a' && a_c <= 'f')
        return a_c - 'a' + 10;
    if (a_c >= 'A' && a_c <= 'F')
        return a_c - 'A' + 10;
    return -1;
}

}  // namespace

// The four channels start at 1, so a text without an alpha pair comes out opaque. The result is
// collected in a local array and written to a_out only after all digits have parsed, so a bad
// digit late in the text leaves a_out as it was.
bool ParseHtmlColor(const std::string& a_text, Color& a_out) {
    std::string_view text = a_text;
    if (!text.empty() && text.front() == '#')
        text.remove_prefix(1);
    float channels[4] = {1, 1, 1, 1};
    if (text.size() == 3) {
        for (int i = 0; i < 3; ++i) {
            const int digit = HexDigit(text[i]);
            if (digit < 0)
                return false;
            // Times 17 doubles the digit, as 8 becomes 0x88: 8 * 17 = 136 = 8 * 16 + 8. "#f80"
            // thus gives 255, 136 and 0 before the division.
            channels[i] = static_cast<float>(digit * 17) / 255.0f;
        }
    } else if (text.size() == 6 || text.size() == 8) {
        for (std::size_t i = 0; i < text.size() / 2; ++i) {
            const int high = HexDigit(text[2 * i]);
            const int low = HexDigit(text[2 * i + 1]);
            if (high < 0 || low < 0)
                return false;
            channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
        }
    } else {
        return false;
    }
    a_out = Color{channels[0], channels[1], channels[2], channels[3]};
    return true;
}

void GuiParticleSystem::Describe(Type<GuiParticleSystem>& a_type) {
    a_type.Base<GuiControl>().Field("m_bMove", &GuiParticleSystem::m_bMove);
}

GuiParticleSystem::GuiParticleSystem() {
    // The qualified call sets the base value alone; no renderers are listed yet to receive an
    // order.
    GuiControl::SetSortingOrderOffset(1);
}

bool GuiParticleSystem::Initialize(GuiObject* a_object) {
    if (!GuiControl::Initialize(a_object))
        return false;
    m_particleSystem = GetGameObject()->GetComponent<ParticleSystem>();
    InitRenderers();
    return true;
}

void GuiParticleSystem::InitRenderers() {
    m_renders.clear();
    // Asking for the owning widget of each renderer leaves out those under a nested widget, so
    // this one does not overwrite their order.
    for (ParticleSystemRenderer* renderer : GetGameObject()->GetComponentsInChildren<ParticleSystemRenderer>())
        if (Utility::FindGuiCtrlOwner(renderer->GetTransform()) == this)
            m_renders.emplace_back(renderer);
}

void GuiParticleSystem::Clear() {
    m_particleSystem = nullptr;
    m_renders.clear();
    GuiControl::Clear();
}

void GuiParticleSystem::SetSortingOrderOffset(int a_nOffset) {
    GuiControl::SetSortingOrderOffset(a_nOffset);
    ApplySortingOrder(GetSortingOrder());
}

void GuiParticleSystem::SetSortingOrder(int a_nOrder) {
    GuiControl::SetSortingOrder(a_nOrder);
    ApplySortingOrder(a_nOrder + GetSortingOrderOffset());
}

void GuiParticleSystem::ApplySortingOrder(int a_nOrder) {
    for (const Handle<ParticleSystemRenderer>& renderer : m_renders)
        if (ParticleSystemRenderer* live = renderer.Get())
            live->SetSortingOrder(a_nOrder);
}

void GuiParticleSystem::Play(bool a_withChildren) {
    if (ParticleSystem* system = m_particleSystem.Get())
        system->Play(a_withChildren);
}

void GuiParticleSystem::Stop(bool a_withChildren) {
    if (ParticleSystem* system = m_particleSystem.Get())
        system->Stop(a_withChildren);
}

void GuiParticleSystem::Destroy(bool a_withChildren) {
    if (ParticleSystem* system = m_particleSystem.Get())
        system->Clear(a_withChildren);
}

void GuiParticleSystem::SetColor(const Color& a_color) {
    if (ParticleSystem* system = m_particleSystem.Get())
        system->SetStartColor(ParticleColorRange(a_color));
}

void GuiParticleSystem::SetColor(const std::string& a_min, const std::string& a_max) {
    Color min;
    Color max;
    if (!ParseHtmlColor(a_min, min) || !ParseHtmlColor(a_max, max))
        return;
    if (ParticleSystem* system = m_particleSystem.Get())
        system->SetStartColor(ParticleColorRange(min, max));
}

void GuiParticleSystem::MoveTo(const PointerEventData& a_event) {
    GetTransform()->SetPosition(Vector3{a_event.position.x, a_event.position.y, 0.0f});
}

void GuiParticleSystem::OnPointerDown(PointerEventData& a_event) {
    if (!m_bMove)
        return;
    // A second finger that presses takes over the effect: from then on the drags and the release
    // of the first are ignored.
    m_touchID = a_event.pointerId;
    m_bDown = true;
    MoveTo(a_event);
    Play(true);
}

void GuiParticleSystem::OnDrag(PointerEventData& a_event) {
    // m_touchID keeps its value after the release, so m_bDown is needed to tell a live gesture
    // from a finished one.
    if (!m_bMove || !m_bDown || a_event.pointerId != m_touchID)
        return;
    MoveTo(a_event);
}

void GuiParticleSystem::OnPointerUp(PointerEventData& a_event) {
    if (!m_bMove || a_event.pointerId != m_touchID)
        return;
    m_bDown = false;
    Stop(true);
}

}  // namespace korvane
