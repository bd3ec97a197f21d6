#include "ui/widgets/ComUIListElementScript.h"

#include "engine/scene/Quaternion.h"
#include "engine/scene/Type.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/GuiObject.h"
#include "ui/widgets/ComUIListElementSelectionScript.h"
#include "ui/widgets/ComUIListScript.h"

namespace korvane {
namespace {

RectTransform* RectOf(const Component& a_component) {
    return dynamic_cast<RectTransform*>(a_component.GetTransform());
}

}  // namespace

void ComUIListElementScript::Describe(Type<ComUIListElementScript>& a_type) {
    a_type.Field("m_autoAddSelectionScript", &ComUIListElementScript::m_autoAddSelectionScript)
        .Field("m_useSetActiveForDisplay", &ComUIListElementScript::m_useSetActiveForDisplay);
}

void ComUIListElementScript::Initialize() {
    if (m_isInitialized)
        return;
    m_isInitialized = true;
    if (m_autoAddSelectionScript && !GetComponent<ComUIListElementSelectionScript>())
        GetGameObject()->AddComponent<ComUIListElementSelectionScript>();
    if (!m_useSetActiveForDisplay) {
        CanvasGroup* group = GetComponent<CanvasGroup>();
        m_canvasGroup = Handle<CanvasGroup>(group ? group : GetGameObject()->AddComponent<CanvasGroup>());
    }
    m_defaultSize = GetDefaultSize();
    if (RectTransform* rect = RectOf(*this)) {
        rect->SetAnchorMin({0, 1});
        rect->SetAnchorMax({0, 1});
        rect->SetPivot({0, 1});
        rect->SetSizeDelta(m_defaultSize);
        rect->SetLocalRotation(Quaternion::Identity());
        rect->SetLocalScale(Vector3::One());
    }
    guiObject = Handle<GuiObject>(GetComponent<GuiObject>());
}

void ComUIListElementScript::Enable(ComUIListScript* a_list, int a_index, const std::string& a_name,
                                    const stRect& a_rect, bool a_selected) {
    m_belongedListScript = Handle<ComUIListScript>(a_list);
    m_index = a_index;
    GetGameObject()->SetName(a_name + "_" + std::to_string(a_index));
    if (m_useSetActiveForDisplay) {
        GetGameObject()->SetActive(true);
    } else if (CanvasGroup* group = m_canvasGroup.Get()) {
        group->SetAlpha(1);
        group->SetBlocksRaycasts(true);
    }
    SetComponentBelongedList(GetGameObject());
    SetRect(a_rect, false);
    ChangeDisplay(a_selected);
}

void ComUIListElementScript::Disable() {
    if (m_useSetActiveForDisplay) {
        GetGameObject()->SetActive(false);
    } else if (CanvasGroup* group = m_canvasGroup.Get()) {
        group->SetAlpha(0);
        group->SetBlocksRaycasts(false);
    }
}

void ComUIListElementScript::SetRect(const stRect& a_rect, bool a_isChangePosition) {
    m_rect = a_rect;
    if (RectTransform* rect = RectOf(*this)) {
        rect->SetSizeDelta({static_cast<float>(a_rect.m_width), static_cast<float>(a_rect.m_height)});
        rect->SetAnchoredPosition({static_cast<float>(a_rect.m_left), static_cast<float>(a_rect.m_top)});
    }
    if (!a_isChangePosition)
        m_originRect = a_rect;
}

void ComUIListElementScript::SetRectSize(float a_width, float a_height) {
    m_rect = stRect::Make(m_rect.m_left, m_rect.m_top, static_cast<std::int32_t>(a_width),
                          static_cast<std::int32_t>(a_height));
    if (RectTransform* rect = RectOf(*this)) {
        rect->SetSizeDelta({static_cast<float>(m_rect.m_width), static_cast<float>(m_rect.m_height)});
        rect->SetAnchoredPosition({static_cast<float>(m_rect.m_left), static_cast<float>(m_rect.m_top)});
    }
}

void ComUIListElementScript::ChangeDisplay(bool a_selected) {
    ComUIListScript* list = m_belongedListScript.Get();
    if (list && list->onItemChageDisplay)
        list->onItemChageDisplay(this, a_selected);
}

Vector2 ComUIListElementScript::GetDefaultSize() const {
    const RectTransform* rect = RectOf(*this);
    if (!rect)
        return {};
    const Rect area = rect->GetRect();
    return {area.width, area.height};
}

void ComUIListElementScript::OnSelected(PointerEventData*) {
    if (ComUIListScript* list = m_belongedListScript.Get())
        list->SelectElement(m_index, true);
}

void ComUIListElementScript::SetComponentBelongedList(GameObject* a_object) {
    if (!a_object)
        return;
    for (ComUIListElementSelectionScript* selection :
         a_object->GetComponentsInChildren<ComUIListElementSelectionScript>(true))
        selection->SetBelongedList(m_belongedListScript.Get(), m_index);
}

ComUIListScript* ComUIListElementScript::GetBelongedList() const {
    return m_belongedListScript.Get();
}

GuiObject* ComUIListElementScript::GetGuiObject() const {
    return guiObject.Get();
}

}  // namespace korvane
