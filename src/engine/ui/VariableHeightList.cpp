/*
 * Keeps objects only for items in view, while the heights of all items live in arrays indexed by
 * item. Refresh drives it: it turns heights into tops, finds the visible range, recycles holders
 * outside it, fills and measures missing ones, and repeats while new heights may move the range.
 * Inserting, removing or resetting items raises m_serial, by which a running refresh notices that
 * a callback changed them. The scroll position is the content's anchored y, which grows as the
 * list scrolls down.
 */
#include "engine/ui/VariableHeightList.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Tweens.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/scene/Type.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace korvane {
namespace {

// Heights that a fill changes settle within a few passes; more would mean a measure that never agrees.
constexpr int kMaxPasses = 4;

// Null both for a missing object and for one whose transform is not a RectTransform.
RectTransform* RectOf(const GameObject* a_object) {
    return a_object ? dynamic_cast<RectTransform*>(a_object->GetTransform()) : nullptr;
}

}  // namespace

void VariableHeightList::Describe(Type<VariableHeightList>& a_type) {
    a_type.Field("itemTemplate", &VariableHeightList::itemTemplate)
        .Field("estimatedHeight", &VariableHeightList::estimatedHeight)
        .Field("spacing", &VariableHeightList::spacing);
}

ScrollRect* VariableHeightList::GetScrollRect() const {
    return GetComponent<ScrollRect>();
}

RectTransform* VariableHeightList::GetContent() const {
    const ScrollRect* scrollRect = GetScrollRect();
    return scrollRect ? scrollRect->GetContent() : nullptr;
}

float VariableHeightList::GetViewHeight() const {
    const ScrollRect* scrollRect = GetScrollRect();
    const RectTransform* view = scrollRect ? scrollRect->GetViewRect() : nullptr;
    return view ? view->GetRect().height : 0.0f;
}

// With heights 50, 80 and 30 and a spacing of 10, the tops become 0, 60 and 150. Whatever changes
// a height or the number of items has to set m_topsDirty, or the old tops stay in use.
void VariableHeightList::UpdateTops() {
    if (!m_topsDirty)
        return;
    m_topsDirty = false;
    m_tops.resize(m_heights.size());
    float top = 0;
    for (std::size_t i = 0; i < m_heights.size(); ++i) {
        m_tops[i] = top;
        top += m_heights[i] + spacing;
    }
}

// Spacing lies between items only, so none is added after the last: tops 0, 60, 150 and a last
// height of 30 give 180.
float VariableHeightList::GetContentHeight() const {
    const_cast<VariableHeightList*>(this)->UpdateTops();
    return m_heights.empty() ? 0.0f : m_tops.back() + m_heights.back();
}

float VariableHeightList::GetItemTop(int a_index) const {
    const_cast<VariableHeightList*>(this)->UpdateTops();
    return a_index >= 0 && a_index < GetItemsCount() ? m_tops[a_index] : 0.0f;
}

float VariableHeightList::GetItemHeight(int a_index) const {
    return a_index >= 0 && a_index < GetItemsCount() ? m_heights[a_index] : 0.0f;
}

// Reads m_tops as it stands, so UpdateTops has to run first. With tops 0, 110, 220, heights of
// 100, the content at 100 and a view of 120, item 0 ends exactly at the view's top and item 2
// starts exactly at its bottom; both are left out and the result is {1, 2}, the end being
// exclusive.
std::pair<int, int> VariableHeightList::VisibleRange() const {
    const RectTransform* content = GetContent();
    if (!content || m_heights.empty())
        return {0, 0};
    const float from = content->GetAnchoredPosition().y;
    const float to = from + GetViewHeight();
    // Tops rise with the index, and so do bottoms: both edges are found by search.
    const int count = GetItemsCount();
    int low = 0;
    int high = count;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (m_tops[middle] + m_heights[middle] <= from)
            low = middle + 1;
        else
            high = middle;
    }
    const int first = low;
    // Searching from `first` keeps the end from falling below the start, so a view dragged past
    // either end gives an empty range.
    const auto last =
        std::partition_point(m_tops.begin() + first, m_tops.end(), [to](float a_top) { return a_top < to; });
    return {first, static_cast<int>(last - m_tops.begin())};
}

bool VariableHeightList::Show(Holder& a_holder, int a_index) {
    // Taken before the callbacks run, to tell afterwards whether they changed the items or
    // destroyed the list.
    const std::uint64_t serial = m_serial;
    const Handle<VariableHeightList> self(this);
    GameObject* root = a_holder.root.Get();
    a_holder.itemIndex = a_index;
    root->SetActive(true);
    if (onFill)
        onFill(root, a_index);
    // The handle is tested first because m_serial may not be read once the list is gone. After a
    // change of items a_index may name another item or none, so no height is stored.
    if (!self || serial != m_serial || !a_holder.root)
        return false;
    float height = 0;
    if (onMeasure) {
        height = onMeasure(root, a_index);
        if (!self || serial != m_serial || !a_holder.root)
            return false;
    } else if (RectTransform* rect = RectOf(root)) {
        LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        height = rect->GetRect().height;
    }
    SetMeasuredHeight(a_index, height);
    return true;
}

// Say an item at top 300 counted for 100 and measures 140 while the content stands at 350. It
// starts above the view, so the content moves to 390 and the items after it keep their place on
// screen.
void VariableHeightList::SetMeasuredHeight(int a_index, float a_height) {
    // Set even when the height turns out the same, or a visible item would be measured again on
    // each refresh.
    m_measured[a_index] = true;
    const float height = std::max(a_height, 0.0f);
    const float change = height - m_heights[a_index];
    if (change == 0)
        return;
    // An item that starts above the view moves the content with it, so that what is seen stays put.
    UpdateTops();
    RectTransform* content = GetContent();
    if (content && m_tops[a_index] < content->GetAnchoredPosition().y) {
        const Vector2 position = content->GetAnchoredPosition();
        content->SetAnchoredPosition({position.x, std::max(position.y + change, 0.0f)});
    }
    m_heights[a_index] = height;
    m_topsDirty = true;
}

// The holder is copied out before the erase removes its entry. Later positions move down by one,
// which is why callers that loop over the visible holders go from the back. A holder whose object
// was destroyed is dropped, not kept for reuse.
void VariableHeightList::Recycle(std::size_t a_position) {
    Holder holder = m_visible[a_position];
    m_visible.erase(m_visible.begin() + static_cast<std::ptrdiff_t>(a_position));
    if (GameObject* root = holder.root.Get()) {
        root->SetActive(false);
        holder.itemIndex = -1;
        m_free.push_back(holder);
    }
}

void VariableHeightList::Refresh() {
    RectTransform* content = GetContent();
    // A callback that calls Refresh while one is running returns here, so the loops below are not
    // entered a second time.
    if (m_refreshing || !content)
        return;
    m_refreshing = true;
    // Every callback below may also destroy the list at once, and then nothing of it is read again.
    const Handle<VariableHeightList> self(this);
    if (GameObject* templateObject = itemTemplate.Get(); templateObject && templateObject->GetActiveSelf())
        templateObject->SetActive(false);
    // As wide as the view before anything is measured: the holders stretch across it, and an item's
    // height may follow its width.
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, content->GetSizeDelta().y});

    // A drag takes the content wherever the finger goes.
    if (IsDragging())
        m_wantedPosition = -1;
    // With no spacing, a view of 300 and estimates of 100, the first pass shows 3 items. If each
    // item measures 50, the second pass reaches 5 and the third 6; the fourth finds nothing new to
    // measure and ends the loop.
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        UpdateTops();
        // Repeated in each pass, since heights measured in the last one changed the content's
        // height and with it the offset that the normalized place stands for.
        if (m_wantedPosition >= 0)
            PlaceAt(m_wantedPosition);
        const auto [first, last] = VisibleRange();
        for (std::size_t i = m_visible.size(); i-- > 0;)
            if (!m_visible[i].root || m_visible[i].itemIndex < first || m_visible[i].itemIndex >= last)
                Recycle(i);

        bool restarted = false;
        for (int index = first; index < last && !restarted; ++index) {
            const auto shown = std::find_if(m_visible.begin(), m_visible.end(),
                                            [index](const Holder& a_holder) { return a_holder.itemIndex == index; });
            if (shown != m_visible.end())
                continue;
            Holder holder;
            // Free holders whose object was destroyed in the meantime are discarded until a live
            // one turns up or none is left.
            while (!holder.root && !m_free.empty()) {
                holder = m_free.back();
                m_free.pop_back();
            }
            if (!holder.root) {
                const std::uint64_t serial = m_serial;
                GameObject* made = nullptr;
                if (onCreateHolder)
                    made = onCreateHolder(index);
                else if (const GameObject* templateObject = itemTemplate.Get())
                    made = Instantiate(*templateObject, content);
                if (!self)
                    return;
                // Without an object the rest of the range stays empty for this pass; the holders
                // already shown are still measured and placed.
                if (!made)
                    break;
                if (made->GetTransform()->GetParent() != content)
                    made->GetTransform()->SetParent(content, false);
                holder.root = Handle<GameObject>(made);
                // The callback changed the items, so `index` is out of date. The new object is
                // kept as a free holder for the next pass to use.
                if (serial != m_serial) {
                    made->SetActive(false);
                    m_free.push_back(holder);
                    restarted = true;
                    break;
                }
            }
            const bool filled = Show(holder, index);
            if (!self)
                return;
            if (filled)
                m_visible.push_back(holder);
            else {
                restarted = true;
                // This holder is not in m_visible yet, so a callback that reset the items could
                // not recycle it; it is put back here.
                if (holder.root) {
                    holder.root->SetActive(false);
                    holder.itemIndex = -1;
                    m_free.push_back(holder);
                }
            }
        }
        if (restarted)
            continue;

        // Holders marked for measuring are measured without filling them again. By position and with a
        // copy: a measure may change the items, and then the next pass starts over.
        const std::uint64_t serial = m_serial;
        for (std::size_t position = 0; position < m_visible.size() && serial == m_serial; ++position) {
            const Holder holder = m_visible[position];
            GameObject* root = holder.root.Get();
            if (!root || m_measured[holder.itemIndex])
                continue;
            float height = 0;
            if (onMeasure)
                height = onMeasure(root, holder.itemIndex);
            else if (RectTransform* rect = RectOf(root)) {
                LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
                height = rect->GetRect().height;
            }
            if (!self)
                return;
            if (serial == m_serial)
                SetMeasuredHeight(holder.itemIndex, height);
        }
        if (serial != m_serial)
            continue;
        // Tops still up to date mean that no height changed in this pass, so the range it filled
        // holds.
        if (!m_topsDirty)
            break;
    }

    UpdateTops();
    // Holders were appended in the order they were filled. GetVisibleHolder and
    // GetVisibleItemIndex count positions from the top, which this sort provides.
    std::sort(m_visible.begin(), m_visible.end(),
              [](const Holder& a_left, const Holder& a_right) { return a_left.itemIndex < a_right.itemIndex; });
    content->SetSizeDelta({0, GetContentHeight()});
    // The content's height is final for this refresh, so the place is set one last time and then
    // let go; later scrolling is not pulled back to it.
    if (m_wantedPosition >= 0) {
        PlaceAt(m_wantedPosition);
        m_wantedPosition = -1;
    }
    for (const Holder& holder : m_visible) {
        RectTransform* rect = RectOf(holder.root.Get());
        if (!rect)
            continue;
        rect->SetAnchorMin({0, 1});
        rect->SetAnchorMax({1, 1});
        rect->SetPivot({0.5f, 1});
        rect->SetSizeDelta({0, m_heights[holder.itemIndex]});
        // Anchored y points up from the content's top edge, so an item with top 150 sits at -150.
        rect->SetAnchoredPosition({0, -m_tops[holder.itemIndex]});
    }
    m_refreshing = false;
}

// A negative count is taken as 0. Objects are only switched off and kept for reuse; the new items
// appear with the next refresh.
void VariableHeightList::ResetItems(int a_count) {
    ++m_serial;
    while (!m_visible.empty())
        Recycle(m_visible.size() - 1);
    const std::size_t count = static_cast<std::size_t>(std::max(a_count, 0));
    m_heights.assign(count, estimatedHeight);
    m_measured.assign(count, false);
    m_topsDirty = true;
}

void VariableHeightList::InsertItem(int a_index) {
    ++m_serial;
    const int index = std::clamp(a_index, 0, GetItemsCount());
    m_heights.insert(m_heights.begin() + index, estimatedHeight);
    m_measured.insert(m_measured.begin() + index, false);
    m_topsDirty = true;
    // The holders after it show other items now: they are filled again.
    for (std::size_t i = m_visible.size(); i-- > 0;)
        if (m_visible[i].itemIndex >= index)
            Recycle(i);
}

void VariableHeightList::RemoveItem(int a_index) {
    if (a_index < 0 || a_index >= GetItemsCount())
        return;
    ++m_serial;
    m_heights.erase(m_heights.begin() + a_index);
    m_measured.erase(m_measured.begin() + a_index);
    m_topsDirty = true;
    // The comparison includes a_index itself, so the removed item's holder is recycled along with
    // those whose items moved up by one.
    for (std::size_t i = m_visible.size(); i-- > 0;)
        if (m_visible[i].itemIndex >= a_index)
            Recycle(i);
}

// m_serial stays as it is, so visible holders keep their contents and are only measured. For an
// item out of view the flag makes no difference: it is measured anyway when a holder is filled for
// it.
void VariableHeightList::MarkForRemeasure(int a_index) {
    if (a_index >= 0 && a_index < GetItemsCount())
        m_measured[a_index] = false;
}

void VariableHeightList::MarkAllForRemeasure() {
    m_measured.assign(m_measured.size(), false);
}

void VariableHeightList::RefillVisible(int a_position, int a_index) {
    if (a_position < 0 || a_position >= GetVisibleCount() || m_visible[a_position].itemIndex != a_index)
        return;
    // A copy, because the callbacks in Show may change m_visible and leave a reference into it
    // dangling.
    Holder holder = m_visible[a_position];
    Show(holder, a_index);
}

// With a content height of 1000 and a view of 400 the range is 600, so an offset of 150 gives
// 0.75. Content that fits the view counts as being at the top.
float VariableHeightList::GetNormalizedPosition() const {
    const RectTransform* content = GetContent();
    const float range = GetContentHeight() - GetViewHeight();
    if (!content || range <= 0)
        return 1.0f;
    // An elastic drag may carry the content past either end for a moment.
    return std::clamp(1.0f - content->GetAnchoredPosition().y / range, 0.0f, 1.0f);
}

void VariableHeightList::PlaceAt(float a_normalized) {
    RectTransform* content = GetContent();
    if (!content)
        return;
    const float range = std::max(GetContentHeight() - GetViewHeight(), 0.0f);
    const Vector2 position = content->GetAnchoredPosition();
    content->SetAnchoredPosition({position.x, (1.0f - a_normalized) * range});
    // What the scroll rect was still gliding or springing back with would carry the content away again.
    if (ScrollRect* scrollRect = GetScrollRect())
        scrollRect->StopMovement();
}

void VariableHeightList::SetNormalizedPosition(float a_value) {
    if (!GetContent())
        return;
    // A running eased scroll would overwrite the new place on its next step.
    m_scroll.Kill();
    // A value that is not finite means the top. The result is never negative, so it cannot be
    // mistaken for the -1 that stands for no place.
    m_wantedPosition = std::isfinite(a_value) ? std::clamp(a_value, 0.0f, 1.0f) : 1.0f;
    PlaceAt(m_wantedPosition);
}

// To centre an item of height 100 at top 500 in a view of 400, both fractions are 0.5: 500 + 50 -
// 200 gives 350. The clamp keeps the first and last items from leaving a gap at the view's edge.
float VariableHeightList::ScrollTarget(int a_index, float a_viewportPoint, float a_itemPivot) const {
    const int index = std::clamp(a_index, 0, std::max(GetItemsCount() - 1, 0));
    const float view = GetViewHeight();
    const float target = GetItemTop(index) + GetItemHeight(index) * a_itemPivot - view * a_viewportPoint;
    return std::clamp(target, 0.0f, std::max(GetContentHeight() - view, 0.0f));
}

void VariableHeightList::ScrollTo(int a_index, float a_viewportPoint, float a_itemPivot) {
    RectTransform* content = GetContent();
    if (!content || m_heights.empty())
        return;
    m_scroll.Kill();
    // Otherwise the next refresh would return the content to a normalized place asked for earlier.
    m_wantedPosition = -1;
    const Vector2 position = content->GetAnchoredPosition();
    content->SetAnchoredPosition({position.x, ScrollTarget(a_index, a_viewportPoint, a_itemPivot)});
}

void VariableHeightList::SmoothScrollTo(int a_index, float a_duration, float a_viewportPoint, float a_itemPivot) {
    RectTransform* content = GetContent();
    if (!content || m_heights.empty())
        return;
    m_scroll.Kill();
    m_wantedPosition = -1;
    const float from = content->GetAnchoredPosition().y;
    const Handle<RectTransform> target(content);
    const Handle<VariableHeightList> self(this);
    // The target is reckoned again each frame: items measured on the way replace their estimates and move
    // the end, and a target fixed at the start would carry the content past it.
    m_scroll = Tweens::Get().Float(
        0.0f, 1.0f, a_duration,
        [target, self, from, a_index, a_viewportPoint, a_itemPivot](float a_progress) {
            // Both are held by handle, so a step that comes after either is destroyed does
            // nothing.
            RectTransform* moving = target.Get();
            const VariableHeightList* list = self.Get();
            if (!moving || !list)
                return;
            const float to = list->ScrollTarget(a_index, a_viewportPoint, a_itemPivot);
            moving->SetAnchoredPosition({moving->GetAnchoredPosition().x, from + (to - from) * a_progress});
        },
        this);
}

bool VariableHeightList::IsDragging() const {
    const ScrollRect* scrollRect = GetScrollRect();
    return scrollRect && scrollRect->IsDragging();
}

GameObject* VariableHeightList::GetVisibleHolder(int a_position) const {
    return a_position >= 0 && a_position < GetVisibleCount() ? m_visible[a_position].root.Get() : nullptr;
}

int VariableHeightList::GetVisibleItemIndex(int a_position) const {
    return a_position >= 0 && a_position < GetVisibleCount() ? m_visible[a_position].itemIndex : -1;
}

}  // namespace korvane
