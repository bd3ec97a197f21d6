#pragma once

#include <any>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Vector3.h"
#include "ui/widgets/stRect.h"

namespace korvane {

class ComUIListElementScript;
class RectTransform;
class ScrollRect;
class Scrollbar;

/// A scrolling list of equal or individually sized items in one of four layouts. It makes one item
/// object per item from a template found under it, recycles item objects instead of destroying them,
/// can keep only the items inside the scroll area alive (`m_useOptimized`), and keeps one selected index.
class ComUIListScript : public Component {
public:
    static constexpr const char* kTypeName = "ComUIListScript";
    static void Describe(Type<ComUIListScript>& a_type);

    enum class enUIListType { Vertical = 0, Horizontal = 1, VerticalGrid = 2, HorizontalGrid = 3 };
    using ElementsSize = std::vector<Vector2>;
    using ElementCallback = Callback<void(ComUIListElementScript*)>;

    /// Once: finds the scroll rect, scroll bar and template, hides the template and lays out
    /// `m_elementAmount` items.
    void Initialize();
    void SetElementAmount(int a_amount);
    /// Does nothing when a size list is given whose count differs from the amount.
    virtual void SetElementAmount(int a_amount, const std::optional<ElementsSize>& a_elementsSize);
    /// The second argument is kept for callers: every change of selection is reported.
    virtual void SelectElement(int a_index, bool a_isDispatchSelectedChangeEvent);
    virtual bool IsSelectedIndex(int a_index) const { return a_index == m_selectedElementIndex; }
    int GetSelectedIndex() const { return m_selectedElementIndex; }
    int GetLastSelectedIndex() const { return m_lastSelectedElementIndex; }
    ComUIListElementScript* GetSelectedElement() const { return GetElemenet(m_selectedElementIndex); }
    ComUIListElementScript* GetLastSelectedElement() const { return GetElemenet(m_lastSelectedElementIndex); }
    /// The item object of an index, or null out of range or, virtualised, while the index has none.
    ComUIListElementScript* GetElemenet(int a_index) const;
    /// All zero out of range.
    stRect GetElementRect(int a_index) const;
    int GetElementAmount() const { return m_elementAmount; }
    bool IsInitialised() const { return m_isInitialized; }
    Vector2 GetContentSize() const { return m_contentSize; }
    Vector2 GetScrollValue() const { return m_scrollValue; }
    bool IsElementInScrollArea(int a_index) const;
    /// Touching edges count as inside.
    bool IsRectInScrollArea(const stRect& a_rect) const;

    /// Moves the content so that an item sticking out of the area ends at `n` of it; only with
    /// `moveImmediately`.
    void MoveElementInScrollArea(int a_index, float a_normalizedOffsetFromViewportStart, bool a_moveImmediately);
    void EnsureElementVisable(int a_index);
    /// Items after `index` are shifted by `vc` from their origin; (0, 0) restores the layout.
    void SetScrollPosition(int a_index, Vector2 a_vc);
    /// Grows the content's rect by `vc`.
    void SetContentSize(Vector2 a_vc);
    void ResetContentPosition();
    void SetSrollAreaSize(float a_x, float a_y) { m_scrollAreaSize = {a_x, a_y}; }
    virtual void ResizeContent(Vector2& a_size, bool a_resetPosition);
    void SetRollEnable(bool a_enable);
    void ShowExtraContent();
    void HideExtraContent();
    void OnScrollValueChanged(Vector2 a_value) { m_scrollValue = a_value; }
    void AutoScroll2Bottom() { m_scrollValue = {0, 1}; }
    /// Ticks the screen object of every item object.
    virtual void Tick(float a_fElapsed);
    virtual bool IsActive() const { return IsActiveAndEnabled(); }
    void SetDirty();
    virtual void OnDidApplyAnimationProperties() { SetDirty(); }
    template <class T>
    void SetProperty(T& a_current, const T& a_value) {
        if (a_current == a_value)
            return;
        a_current = a_value;
        SetDirty();
    }

    /// Centre scaling: the item object standing on the list's x, and a frame's ease of every item's
    /// scale toward 1 for it and 0.8 for the others.
    void _FindCenter();
    void _ChangeScale();

    ScrollRect* GetScrollRect() const;
    Scrollbar* GetScrollBar() const;
    RectTransform* GetContentRectTransform() const;
    Vector2 GetScrollAreaSize() const { return m_scrollAreaSize; }
    /// The item objects in use, in creation order.
    std::vector<ComUIListElementScript*> GetElementScripts() const;
    int GetUnusedElementCount() const { return static_cast<int>(m_unUsedElementScripts.size()); }
    bool IsVertical() const { return m_listType == enUIListType::Vertical || m_listType == enUIListType::VerticalGrid; }

    enUIListType m_listType = enUIListType::Vertical;
    int m_elementAmount = 0;
    Vector2 m_elementSpacing;
    Vector2 m_elementPadding;
    float m_elementLayoutOffset = 0;
    bool m_useOptimized = false;
    bool m_scrollExternal = true;
    bool m_autoAdjustScrollAreaSize = false;
    Vector2 m_scrollRectAreaMaxSize{100, 100};
    bool m_autoCenteredElements = false;
    bool m_useExternalElement = false;
    Handle<GameObject> m_elementTemplate;
    Handle<GameObject> m_extraContent;
    Handle<GameObject> m_ZeroTipsObj;

    Callback<std::any(GameObject*)> onBindItem;
    ElementCallback onItemVisiable;
    Callback<void(ComUIListElementScript*, bool)> onItemChageDisplay;
    ElementCallback onItemSelected;
    ElementCallback OnItemRecycle;
    ElementCallback OnItemBeginDrag;
    ElementCallback OnItemEndDrag;

    int centerIndex = 0;
    Vector3 Temp_EnlargeScale;
    Vector3 Temp_ReduceScale;

protected:
    void Update() override;

    virtual void ProcessElements();

private:
    stRect LayoutElement(int a_index, Vector2& a_contentSize, Vector2& a_offset) const;
    void UpdateElementsScroll();
    void UpdateScrollTracking();
    void CreateElement(int a_index, const stRect& a_rect);
    void RecycleElement(ComUIListElementScript* a_element, bool a_hide);
    /// The stored rectangle of an index, or of its item object outside virtualised mode.
    std::optional<stRect> RectOf(int a_index) const;
    /// Indexes whose stored rectangles may reach into the area, found by search along the scroll axis.
    std::pair<int, int> CandidateRange() const;

    Handle<ScrollRect> m_scrollRect;
    Handle<Scrollbar> m_scrollBar;
    Handle<GameObject> m_content;
    Handle<RectTransform> m_contentRectTransform;
    Vector2 m_scrollAreaSize;
    Vector2 m_contentSize;
    std::string m_elementName;
    Vector2 m_elementDefaultSize;
    std::optional<ElementsSize> m_elementsSize;
    std::vector<Handle<ComUIListElementScript>> m_elementScripts;
    std::deque<Handle<ComUIListElementScript>> m_unUsedElementScripts;
    std::vector<stRect> m_elementsRect;
    int m_selectedElementIndex = -1;
    int m_lastSelectedElementIndex = -1;
    Vector2 m_scrollValue;
    Vector2 m_lastContentPosition;
    bool m_isInitialized = false;
    // Counts layouts, so that a layout a callback started can stop the one that was running.
    std::uint64_t m_layoutSerial = 0;
    // Stored rectangles run monotonically along the scroll axis, so the visible ones can be searched for.
    bool m_rectsMonotone = true;
};

}  // namespace korvane
