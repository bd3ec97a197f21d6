#pragma once

#include <cstdint>
#include <vector>

#include "base/Callback.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace korvane {

class RectTransform;
class ScrollRect;

/// A vertical list of items that each have a height of their own, learnt by measuring them, of which
/// only those in the scroll rect's view have objects ("holders"). Holders are made once and recycled
/// from item to item; each time one is given an item, `onFill` fills it and it is measured again.
/// It sits on the object of the scroll rect whose content it fills; items hang from the content's top.
class VariableHeightList : public Component {
public:
    static constexpr const char* kTypeName = "VariableHeightList";
    static void Describe(Type<VariableHeightList>& a_type);

    /// Makes the object of a new holder for an item index, under the content. Unset: a copy of `itemTemplate`.
    Callback<GameObject*(int)> onCreateHolder;
    /// Fills a new or recycled holder for the item index it now shows.
    Callback<void(GameObject*, int)> onFill;
    /// The height of a filled holder. Unset: its rect's height once its layout is solved.
    Callback<float(GameObject*, int)> onMeasure;

    /// Every item is forgotten and `a_count` unmeasured items take their place.
    void ResetItems(int a_count);
    /// An unmeasured item at `a_index` (clamped into 0 .. count); the holders after it move on by one.
    void InsertItem(int a_index);
    /// Nothing for an index outside the items.
    void RemoveItem(int a_index);
    int GetItemsCount() const { return static_cast<int>(m_heights.size()); }
    /// The item is measured again the next time the list is brought up to date.
    void MarkForRemeasure(int a_index);
    void MarkAllForRemeasure();
    /// Fills the holder at `a_position` among the visible ones again, when it shows `a_index`.
    void RefillVisible(int a_position, int a_index);

    /// 1 shows the top, 0 the bottom.
    float GetNormalizedPosition() const;
    /// Moves there at once, and holds the place through the next `Refresh`: items not yet measured count
    /// with their estimates now, so the place is worked out again once they are (0 stays at the bottom
    /// when the newest item turns out taller than its estimate). A drag or another scroll lets it go.
    void SetNormalizedPosition(float a_value);
    /// Puts the item's point at `a_itemPivot` of its height (0 top, 1 bottom) at `a_viewportPoint` of the
    /// view's height, as far as the content allows.
    void ScrollTo(int a_index, float a_viewportPoint = 0, float a_itemPivot = 0);
    /// The same, eased over `a_duration` seconds; a new scroll replaces a running one.
    void SmoothScrollTo(int a_index, float a_duration, float a_viewportPoint = 0, float a_itemPivot = 0);
    bool IsDragging() const;
    bool IsSmoothScrolling() const { return m_scroll.IsActive(); }
    /// Stops a running eased scroll where it is.
    void StopSmoothScroll() { m_scroll.Kill(); }

    int GetVisibleCount() const { return static_cast<int>(m_visible.size()); }
    /// The holder at a position among the visible ones, top first, and its item; null and -1 outside.
    GameObject* GetVisibleHolder(int a_position) const;
    int GetVisibleItemIndex(int a_position) const;
    /// The item's top below the content's top, and its height as last measured (an estimate before).
    float GetItemTop(int a_index) const;
    float GetItemHeight(int a_index) const;
    float GetContentHeight() const;

    /// Recycles the holders that left the view, fills those that entered it and measures them, and sizes
    /// the content. It runs each frame; call it to see the result at once.
    void Refresh();

    Handle<GameObject> itemTemplate;
    /// The height an item counts for until it is measured.
    float estimatedHeight = 100;
    float spacing = 0;

protected:
    void Update() override { Refresh(); }

private:
    struct Holder {
        Handle<GameObject> root;
        int itemIndex = -1;
    };

    ScrollRect* GetScrollRect() const;
    RectTransform* GetContent() const;
    float GetViewHeight() const;
    void UpdateTops();
    /// Items from the first whose bottom lies below the view's top to the last whose top lies above its bottom.
    std::pair<int, int> VisibleRange() const;
    /// False when a hook changed the items meanwhile.
    bool Show(Holder& a_holder, int a_index);
    void SetMeasuredHeight(int a_index, float a_height);
    float ScrollTarget(int a_index, float a_viewportPoint, float a_itemPivot) const;
    void Recycle(std::size_t a_position);
    void PlaceAt(float a_normalized);

    std::vector<float> m_heights;
    std::vector<bool> m_measured;
    // Tops are the running sum of heights and spacing, made again after a change.
    std::vector<float> m_tops;
    bool m_topsDirty = true;
    std::vector<Holder> m_visible;
    std::vector<Holder> m_free;
    std::uint64_t m_serial = 0;
    bool m_refreshing = false;
    // The normalized place asked for, held until a refresh has measured what it shows; below 0 for none.
    float m_wantedPosition = -1;
    Tween m_scroll;
};

}  // namespace korvane
