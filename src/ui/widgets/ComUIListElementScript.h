#pragma once

#include <any>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Vector2.h"
#include "ui/widgets/stRect.h"

namespace korvane {

class CanvasGroup;
class ComUIListScript;
class GuiObject;
class PointerEventData;

/// One item object of a list: which index it shows, where it stands, and how it is shown and hidden
/// (by its canvas group, or by activating its object). The list moves it between the items in use and
/// its recycle queue; it is never destroyed by the list.
class ComUIListElementScript : public Component {
public:
    static constexpr const char* kTypeName = "ComUIListElementScript";
    static void Describe(Type<ComUIListElementScript>& a_type);

    /// Once: adds the selection component when asked, takes or adds the canvas group, and puts the
    /// rect's anchors and pivot at the top left with its default size.
    void Initialize();
    void Enable(ComUIListScript* a_list, int a_index, const std::string& a_name, const stRect& a_rect, bool a_selected);
    void Disable();
    /// Unless `isChangePosition`, the rectangle also becomes the origin that shifts return to.
    void SetRect(const stRect& a_rect, bool a_isChangePosition);
    /// The integer parts become the size; the place and the origin stay.
    void SetRectSize(float a_width, float a_height);
    const stRect& GetOriginRect() const { return m_originRect; }
    virtual void ChangeDisplay(bool a_selected);
    virtual Vector2 GetDefaultSize() const;
    /// Selects this item's index on its list, for an input event on the object.
    void OnSelected(PointerEventData* a_event);
    /// Every selection component on this object and below learns the list and this index.
    void SetComponentBelongedList(GameObject* a_object);

    ComUIListScript* GetBelongedList() const;
    GuiObject* GetGuiObject() const;

    int m_index = -1;
    stRect m_rect;
    stRect m_originRect;
    Handle<GuiObject> guiObject;
    std::any gameObjectBindScript;
    bool m_autoAddSelectionScript = true;
    Handle<CanvasGroup> m_canvasGroup;
    Vector2 m_defaultSize;
    bool m_useSetActiveForDisplay = false;
    Handle<ComUIListScript> m_belongedListScript;
    bool m_isInitialized = false;

protected:
    bool TakesSteps() const override { return false; }
};

}  // namespace korvane
