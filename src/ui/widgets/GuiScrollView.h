#pragma once

#include <optional>

#include "base/Callback.h"
#include "ui/GuiControl.h"
#include "ui/widgets/ComUIListScript.h"

namespace korvane {

class ComUIListElementScript;
class ScrollRect;

/// The widget over a recycling list on the same object: every item that becomes visible is set up as
/// a screen object of this widget's scene and reported to `OnVisible` with its index and the
/// widget's `userDataInt`.
class GuiScrollView : public GuiControl {
public:
    static constexpr const char* kTypeName = "GuiScrollView";
    static void Describe(Type<GuiScrollView>& a_type);

    using VisibleCallback = Callback<void(GuiObject*, int, int)>;

    bool Initialize(GuiObject* a_object) override;
    /// Items are not destroyed.
    void Clear() override;
    void Tick(float a_fElapsed) override;

    void SetCount(int a_nCount, const std::optional<ComUIListScript::ElementsSize>& a_elementsSize);
    void SetOnVisible(VisibleCallback a_listener) { m_listener = std::move(a_listener); }
    ScrollRect* GetScollRect() const;
    Vector2 GetContentSize() const;
    float GetVerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float a_value);
    float GetHorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float a_value);
    /// Whether the scroll rect takes part at all.
    bool GetInertia() const;
    void SetInertia(bool a_enabled);
    float GetVelocityX() const;
    float GetVelocityY() const;
    void SetViewPortRaycast(bool b_status);

    void SetSrollAreaSize(float a_x, float a_y);
    void MoveElementInScrollArea(int a_index, float a_normalizedOffset, bool a_moveImmediately);
    int GetSelectedIndex() const;
    stRect GetElementRect(int a_index) const;
    void AutoScroll2Bottom();
    void SetRollEnable(bool a_enable);
    void SetScrollContent(int nWidth, int nHeight);
    void SetScrollPosition(int nIndex, float fWidth, float fHeight);
    /// Eases the shift of the items after `nIndex` from 0 to `fHeight` over `fduration` seconds;
    /// the width is not used.
    void SetScrollPositionForLerp(int nIndex, float fWidth, float fHeight, float fduration);
    GuiObject* GetElemenetByIndex(int a_index) const;
    ComUIListScript* GetScrollList() const { return m_scrollList.Get(); }

private:
    void OnItemVisible(ComUIListElementScript* a_element);

    Handle<ComUIListScript> m_scrollList;
    VisibleCallback m_listener;
    Tween m_lerp;
};

}  // namespace korvane
