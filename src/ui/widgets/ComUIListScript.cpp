/*
 * Lays out a scrolling list and keeps its item objects matched to it. Initialize must run first:
 * it finds the scroll rect, content and template, then starts the first layout. SetElementAmount
 * returns the items in use to a pool, and ProcessElements computes a rectangle per index and lets
 * CreateElement fill it from the pool or a template copy. In optimised mode only rectangles
 * touching the area get an item, and Update exchanges items as the content moves. Callbacks may
 * lay out again or destroy the list, so layout code rechecks a handle to itself and m_layoutSerial
 * after them.
 */
#include "ui/widgets/ComUIListScript.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/assets/TemplateAsset.h"
#include "engine/scene/Quaternion.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "ui/GuiObject.h"
#include "ui/widgets/ComUIListElementScript.h"

namespace korvane {
namespace {

// Drops the fraction toward zero, so 10.7 gives 10 and -10.7 gives -10. The value has to fit a
// 32-bit integer, since the language leaves the conversion undefined otherwise.
std::int32_t Truncate(float a_value) {
    return static_cast<std::int32_t>(a_value);
}

/// Puts a rect at the content's top left with no rotation and scale 1.
void PlaceTopLeft(RectTransform& a_rect) {
    // With the pivot and both anchors at (0, 1), x grows to the right and y goes negative
    // downwards. The rectangles from LayoutElement and the test in IsRectInScrollArea count on
    // these axes.
    a_rect.SetPivot({0, 1});
    a_rect.SetAnchorMin({0, 1});
    a_rect.SetAnchorMax({0, 1});
    a_rect.SetAnchoredPosition({0, 0});
    a_rect.SetLocalRotation(Quaternion::Identity());
    a_rect.SetLocalScale(Vector3::One());
}

// Gives null both for a missing object and for one whose transform is not a RectTransform, so
// callers need a single check.
RectTransform* RectOfObject(const GameObject* a_object) {
    return a_object ? dynamic_cast<RectTransform*>(a_object->GetTransform()) : nullptr;
}

}  // namespace

// Registers the configurable fields under their member names. Running state, such as the
// selection, the pool and the content size, is not registered.
void ComUIListScript::Describe(Type<ComUIListScript>& a_type) {
    a_type.Field("m_listType", &ComUIListScript::m_listType)
        .Field("m_elementAmount", &ComUIListScript::m_elementAmount)
        .Field("m_elementSpacing", &ComUIListScript::m_elementSpacing)
        .Field("m_elementPadding", &ComUIListScript::m_elementPadding)
        .Field("m_elementLayoutOffset", &ComUIListScript::m_elementLayoutOffset)
        .Field("m_useOptimized", &ComUIListScript::m_useOptimized)
        .Field("m_scrollExternal", &ComUIListScript::m_scrollExternal)
        .Field("m_autoAdjustScrollAreaSize", &ComUIListScript::m_autoAdjustScrollAreaSize)
        .Field("m_scrollRectAreaMaxSize", &ComUIListScript::m_scrollRectAreaMaxSize)
        .Field("m_autoCenteredElements", &ComUIListScript::m_autoCenteredElements)
        .Field("m_useExternalElement", &ComUIListScript::m_useExternalElement)
        .Field("m_elementTemplate", &ComUIListScript::m_elementTemplate)
        .Field("m_extraContent", &ComUIListScript::m_extraContent)
        .Field("m_ZeroTipsObj", &ComUIListScript::m_ZeroTipsObj);
}

void ComUIListScript::Initialize() {
    if (m_isInitialized)
        return;
    // Set before the rest, because the layout at the end runs callbacks, and one that calls
    // Initialize again must return at once.
    m_isInitialized = true;
    m_selectedElementIndex = -1;
    m_lastSelectedElementIndex = -1;

    ScrollRect* scrollRect = GetGameObject()->GetComponentInChildren<ScrollRect>(true);
    m_scrollRect = Handle<ScrollRect>(scrollRect);
    if (scrollRect) {
        // A scroll rect managed by the list starts disabled; UpdateScrollTracking enables it once
        // the content is larger than the area.
        if (!m_scrollExternal)
            scrollRect->SetEnabled(false);
        // The area is fixed here, so it is read as laid out: a list made before the frame's layout would
        // otherwise keep the size it had before a layout group above it sized it.
        if (RectTransform* own = RectOfObject(scrollRect->GetGameObject())) {
            LayoutRebuilder::MarkLayoutForRebuild(*own);
            LayoutRebuilder::RebuildMarked();
            const Rect area = own->GetRect();
            m_scrollAreaSize = {area.width, area.height};
        }
        RectTransform* content = scrollRect->GetContent();
        m_content = Handle<GameObject>(content ? content->GetGameObject() : nullptr);
        m_contentRectTransform = Handle<RectTransform>(content);
    }

    Scrollbar* bar = GetGameObject()->GetComponentInChildren<Scrollbar>(true);
    m_scrollBar = Handle<Scrollbar>(bar);
    const bool vertical = IsVertical();
    if (bar)
        bar->SetDirection(vertical ? ESliderDirection::BottomToTop : ESliderDirection::LeftToRight);
    if (scrollRect) {
        scrollRect->SetHorizontal(!vertical);
        scrollRect->SetVertical(vertical);
        // The bar is attached to the scrolling axis and cleared from the other one, so it never
        // drives both.
        if (bar) {
            scrollRect->SetHorizontalScrollbar(vertical ? nullptr : bar);
            scrollRect->SetVerticalScrollbar(vertical ? bar : nullptr);
        }
    }

    m_elementScripts.clear();
    m_unUsedElementScripts.clear();
    m_elementsRect.clear();

    // The item script comes either from the list's own children or, with m_useExternalElement,
    // from the configured template. If none is found, m_elementTemplate keeps its configured
    // object and the name and default size stay as they were.
    ComUIListElementScript* element = nullptr;
    if (!m_useExternalElement)
        element = GetGameObject()->GetComponentInChildren<ComUIListElementScript>(true);
    else if (GameObject* external = m_elementTemplate.Get())
        element = external->GetComponent<ComUIListElementScript>();
    if (element) {
        // An external template names and sizes its items as a found one does; without that its items
        // would all be laid out with no size.
        element->Initialize();
        m_elementTemplate = Handle<GameObject>(element->GetGameObject());
        m_elementName = element->GetGameObject()->GetName();
        m_elementDefaultSize = element->m_defaultSize;
    }

    // A template using SetActive for display is simply deactivated. Any other stays active and is
    // hidden by a CanvasGroup with alpha 0 that lets raycasts through; the group is added if
    // missing, so copies of the template carry one too.
    if (GameObject* templateObject = m_elementTemplate.Get()) {
        if (element && element->m_useSetActiveForDisplay) {
            templateObject->SetActive(false);
        } else {
            if (!templateObject->GetActiveSelf())
                templateObject->SetActive(true);
            CanvasGroup* group = templateObject->GetComponent<CanvasGroup>();
            if (!group)
                group = templateObject->AddComponent<CanvasGroup>();
            group->SetAlpha(0);
            group->SetBlocksRaycasts(false);
        }
    }

    if (RectTransform* content = m_contentRectTransform.Get()) {
        PlaceTopLeft(*content);
        // Remembered so that UpdateScrollTracking does not take the starting place itself for a
        // scroll.
        m_lastContentPosition = content->GetAnchoredPosition();
    }

    if (GameObject* extra = m_extraContent.Get()) {
        if (RectTransform* rect = RectOfObject(extra)) {
            PlaceTopLeft(*rect);
            // The extra content takes the template's width and keeps its own height.
            if (const RectTransform* templateRect = RectOfObject(m_elementTemplate.Get()))
                rect->SetSizeWithCurrentAnchors(ERectAxis::Horizontal, templateRect->GetRect().width);
        }
        // Directly under the content, it is where it belongs already.
        Transform* parent = extra->GetTransform()->GetParent();
        if (parent && m_content && parent != m_content->GetTransform())
            parent->SetParent(m_content->GetTransform(), true);
        // Hidden until ProcessElements has laid out at least one item and knows where the extra
        // content goes.
        extra->SetActive(false);
    }

    // Comes last because the layout needs the area size, the content and the template found above.
    SetElementAmount(m_elementAmount, std::nullopt);
}

void ComUIListScript::SetElementAmount(int a_amount) {
    SetElementAmount(a_amount, std::nullopt);
}

// Recycles every item in use, lays out the new amount and then disables what stayed in the pool. A
// negative amount counts as 0. A size list of the wrong length returns before the serial changes,
// so the current layout and any layout still running are left alone.
void ComUIListScript::SetElementAmount(int a_amount, const std::optional<ElementsSize>& a_elementsSize) {
    const int amount = std::max(a_amount, 0);
    if (a_elementsSize && static_cast<int>(a_elementsSize->size()) != amount)
        return;
    // A callback below may lay the list out again; the newer layout then stands and this one stops.
    const std::uint64_t serial = ++m_layoutSerial;
    // Or destroy the list at once.
    const Handle<ComUIListScript> self(this);
    // Copied before any callback runs: SetDirty passes m_elementsSize itself, and a callback that
    // starts another layout would replace it under the reference.
    std::optional<ElementsSize> sizes = a_elementsSize;

    std::vector<Handle<ComUIListElementScript>> inUse;
    inUse.swap(m_elementScripts);
    for (std::size_t i = 0; i < inUse.size(); ++i) {
        if (ComUIListElementScript* element = inUse[i].Get()) {
            // The item enters the pool before its callback, so a layout started from that callback
            // can already reuse it.
            m_unUsedElementScripts.push_back(inUse[i]);
            try {
                if (OnItemRecycle)
                    OnItemRecycle(element);
            } catch (...) {
                // The items not yet recycled stay in use, so that the next layout recycles them
                // instead of leaving them shown outside the list.
                if (self)
                    m_elementScripts.insert(m_elementScripts.begin(),
                                            inUse.begin() + static_cast<std::ptrdiff_t>(i) + 1, inUse.end());
                throw;
            }
            // The handle is tested first because reading m_layoutSerial is only valid while the
            // list still exists. The same order is needed at the other checks of this kind.
            if (!self || serial != m_layoutSerial)
                return;
        }
    }

    m_elementAmount = amount;
    m_elementsSize = std::move(sizes);
    ProcessElements();
    if (!self || serial != m_layoutSerial)
        return;

    // Done after the layout, so items that were taken up again are not switched off and on in
    // between. Only those left over are disabled here, and handles of destroyed items are skipped.
    for (const Handle<ComUIListElementScript>& handle : m_unUsedElementScripts)
        if (ComUIListElementScript* element = handle.Get())
            element->Disable();
    if (GameObject* tips = m_ZeroTipsObj.Get())
        tips->SetActive(a_amount <= 0);
}

// Walks the indexes in order while offset carries the next free place from one LayoutElement call
// to the next and m_contentSize grows to enclose the rectangles. It takes items from the pool, so
// SetElementAmount has to fill the pool first.
void ComUIListScript::ProcessElements() {
    const std::uint64_t serial = m_layoutSerial;
    const Handle<ComUIListScript> self(this);
    m_contentSize = {0, 0};
    Vector2 offset{0, 0};
    // The layout offset is added to y as it is, while the padding is subtracted. A vertical list
    // with offset -10 and padding y 5 therefore starts at y = -15, and a positive offset would
    // move the first item up.
    if (IsVertical())
        offset.y = m_elementLayoutOffset;
    else
        offset.x = m_elementLayoutOffset;
    offset.x += m_elementPadding.x;
    offset.y -= m_elementPadding.y;

    m_rectsMonotone = true;
    for (int index = 0; index < m_elementAmount; ++index) {
        const stRect rect = LayoutElement(index, m_contentSize, offset);
        if (m_useOptimized) {
            // Entries are overwritten in place and never trimmed, so after the amount falls the
            // vector still holds old rectangles at its end. Readers have to limit themselves to
            // m_elementAmount, as CandidateRange does.
            if (index < static_cast<int>(m_elementsRect.size()))
                m_elementsRect[index] = rect;
            else
                m_elementsRect.push_back(rect);
            if (index > 0) {
                // Both edges must advance, because CandidateRange searches by each of them. With
                // spacing -10 and heights 40 and 5, the tops fall from 0 to -30 but the bottoms
                // rise from -40 to -35, so the order is broken and the binary search is not used.
                const stRect& previous = m_elementsRect[index - 1];
                m_rectsMonotone = m_rectsMonotone &&
                                  (IsVertical() ? rect.m_top <= previous.m_top && rect.m_bottom <= previous.m_bottom
                                                : rect.m_left >= previous.m_left && rect.m_right >= previous.m_right);
            }
            if (IsRectInScrollArea(rect))
                CreateElement(index, rect);
        } else {
            CreateElement(index, rect);
        }
        // CreateElement runs callbacks. If one of them started a newer layout, m_contentSize and
        // the rectangles belong to that layout and must not be changed further here.
        if (!self || serial != m_layoutSerial)
            return;
    }

    // LayoutElement counts only the leading padding, through the start offset; this adds the
    // trailing one, along the scroll axis only.
    if (IsVertical())
        m_contentSize.y += m_elementPadding.y;
    else
        m_contentSize.x += m_elementPadding.x;

    if (GameObject* extra = m_extraContent.Get()) {
        if (m_elementAmount <= 0) {
            extra->SetActive(false);
        } else {
            const RectTransform* rect = RectOfObject(extra);
            // After the loop, offset is the place the next item would have had, so the extra
            // content follows the last item with the usual spacing.
            if (RectTransform* placed = RectOfObject(extra))
                placed->SetAnchoredPosition(offset);
            extra->SetActive(true);
            const Rect size = rect ? rect->GetRect() : Rect{};
            if (IsVertical())
                m_contentSize.y += size.height + m_elementSpacing.y;
            else
                m_contentSize.x += size.width + m_elementSpacing.x;
        }
    }

    // Passed by reference: ResizeContent raises m_contentSize to at least the scroll area.
    ResizeContent(m_contentSize, false);
}

// Returns the rectangle at a_offset, widens a_contentSize to enclose it and moves a_offset to the
// next place. With height 40 and spacing 5, a vertical list gets tops 0, -45 and -90, and the
// content height becomes 40, 85 and 130. State passes only through the two references, so calls
// must go in index order from 0.
stRect ComUIListScript::LayoutElement(int a_index, Vector2& a_contentSize, Vector2& a_offset) const {
    float width = m_elementDefaultSize.x;
    float height = m_elementDefaultSize.y;
    // An individual size counts only along the scroll axis of the two single-line layouts. Grids
    // use the default size for every cell, which keeps their rows and columns even.
    if (m_elementsSize && a_index < static_cast<int>(m_elementsSize->size())) {
        if (m_listType == enUIListType::Horizontal)
            width = (*m_elementsSize)[a_index].x;
        else if (m_listType == enUIListType::Vertical)
            height = (*m_elementsSize)[a_index].y;
    }
    // Only the rectangle is truncated; a_offset keeps its fraction. With spacing 2.5 and height 40
    // the offsets are 0, -42.5 and -85, giving tops 0, -42 and -85, so the lost fractions do not
    // add up.
    const stRect rect = stRect::Make(Truncate(a_offset.x), Truncate(a_offset.y), Truncate(width), Truncate(height));
    a_contentSize.x = std::max(a_contentSize.x, static_cast<float>(rect.m_right));
    a_contentSize.y = std::max(a_contentSize.y, static_cast<float>(rect.m_height - rect.m_top));

    const float w = static_cast<float>(rect.m_width);
    const float h = static_cast<float>(rect.m_height);
    switch (m_listType) {
        case enUIListType::Vertical:
            a_offset.y -= m_elementSpacing.y + h;
            break;
        case enUIListType::Horizontal:
            a_offset.x += m_elementSpacing.x + w;
            break;
        case enUIListType::VerticalGrid:
            // Wraps when the next cell would cross the area's right edge. In an area 300 wide,
            // cells of 100 with spacing 10 start at 0 and 110; the third would end at 320, so it
            // opens a new row. Without spacing the third ends at exactly 300 and still fits.
            a_offset.x += m_elementSpacing.x + w;
            // A wrapped row starts at 0, not at the padding: layouts authored for this depend on it.
            if (a_offset.x + w > m_scrollAreaSize.x) {
                a_offset.x = 0;
                a_offset.y -= m_elementSpacing.y + h;
            }
            break;
        case enUIListType::HorizontalGrid:
            a_offset.y -= m_elementSpacing.y + h;
            // a_offset.y is negative, so h - a_offset.y is how far down the next cell would reach.
            // Once that exceeds the area's height, a new column starts at the top.
            if (h - a_offset.y > m_scrollAreaSize.y) {
                a_offset.y = 0;
                a_offset.x += m_elementSpacing.x + w;
            }
            break;
    }
    return rect;
}

// Shifts the rectangle by the content's position and tests it for overlap with an area running
// from 0 to the width and from 0 down to minus the height. With the content at y = 100, an item
// with top -45 and height 40 spans 55 to 15 and is outside, while one with top -90 spans 10 to -30
// and is inside. A missing content counts as position (0, 0).
bool ComUIListScript::IsRectInScrollArea(const stRect& a_rect) const {
    const RectTransform* content = m_contentRectTransform.Get();
    const Vector2 position = content ? content->GetAnchoredPosition() : Vector2{};
    const float left = position.x + static_cast<float>(a_rect.m_left);
    const float top = position.y + static_cast<float>(a_rect.m_top);
    return left + static_cast<float>(a_rect.m_width) >= 0 && left <= m_scrollAreaSize.x &&
           top - static_cast<float>(a_rect.m_height) <= 0 && top >= -m_scrollAreaSize.y;
}

bool ComUIListScript::IsElementInScrollArea(int a_index) const {
    // Needed because GetElementRect answers an unknown index with a zero rectangle, which would
    // count as inside while the content stands at its start.
    if (a_index < 0 || a_index >= m_elementAmount)
        return false;
    return IsRectInScrollArea(GetElementRect(a_index));
}

// Takes an item from the pool, or copies the template when the pool has none, then binds, enables
// and records it. Without a template nothing is created. Callers must recheck the list afterwards,
// as onBindItem and onItemVisiable may start a layout or destroy it.
void ComUIListScript::CreateElement(int a_index, const stRect& a_rect) {
    const std::uint64_t serial = m_layoutSerial;
    const Handle<ComUIListScript> self(this);
    ComUIListElementScript* element = nullptr;
    // Pooled items may have been destroyed meanwhile; their handles give null and are dropped
    // until a living item turns up.
    while (!element && !m_unUsedElementScripts.empty()) {
        element = m_unUsedElementScripts.front().Get();
        m_unUsedElementScripts.pop_front();
    }
    if (!element) {
        GameObject* templateObject = m_elementTemplate.Get();
        if (!templateObject)
            return;
        Transform* templateParent = templateObject->GetTransform()->GetParent();
        GameObject* copy = Instantiate(*templateObject, templateParent);
        if (RectTransform* rect = RectOfObject(copy); rect)
            if (const RectTransform* source = RectOfObject(templateObject)) {
                rect->SetPivot(source->GetPivot());
                rect->SetAnchorMin(source->GetAnchorMin());
                rect->SetAnchorMax(source->GetAnchorMax());
                rect->SetOffsetMin(source->GetOffsetMin());
                rect->SetOffsetMax(source->GetOffsetMax());
                rect->SetLocalPosition(source->GetLocalPosition());
                rect->SetLocalRotation(source->GetLocalRotation());
                rect->SetLocalScale(source->GetLocalScale());
            }
        if (GameObject* content = m_content.Get())
            copy->GetTransform()->SetParent(content->GetTransform(), true);
        // Set after the copy has moved under the content, so neither the template's scale nor the
        // change of parent affects the item's.
        copy->GetTransform()->SetLocalScale(Vector3::One());
        element = copy->GetComponent<ComUIListElementScript>();
        if (!element)
            element = copy->AddComponent<ComUIListElementScript>();
    }

    const Handle<ComUIListElementScript> handle(element);
    // An object is bound once: the result stays with it through the pool, so a reused item keeps
    // its bound script and skips the callback.
    if (onBindItem && !element->gameObjectBindScript.has_value()) {
        std::any bound;
        try {
            bound = onBindItem(element->GetGameObject());
        } catch (...) {
            // The object waits to be bound again rather than being lost to the list.
            if (self && handle) {
                handle->Disable();
                m_unUsedElementScripts.push_back(handle);
            }
            throw;
        }
        // a_rect may refer into m_elementsRect, which a newer layout can overwrite or reallocate,
        // so it must not be read once the serial has changed. The living object goes back to the
        // pool without its result and is bound again at its next use.
        if (!self || !handle || serial != m_layoutSerial) {
            if (self && handle)
                m_unUsedElementScripts.push_back(handle);
            return;
        }
        element->gameObjectBindScript = std::move(bound);
    }
    element->Initialize();
    element->Enable(this, a_index, m_elementName, a_rect, IsSelectedIndex(a_index));
    // Recorded before onItemVisiable, so that the callback can already find the item through
    // GetElemenet.
    m_elementScripts.push_back(handle);
    if (onItemVisiable)
        onItemVisiable(element);
}

// Moves one item from the list in use to the pool. OnItemRecycle runs while the item is still
// listed as in use, and the move follows only if both the list and the item survive it.
void ComUIListScript::RecycleElement(ComUIListElementScript* a_element, bool a_hide) {
    const Handle<ComUIListElementScript> handle(a_element);
    const Handle<ComUIListScript> self(this);
    if (a_hide)
        a_element->Disable();
    if (OnItemRecycle)
        OnItemRecycle(a_element);
    if (!self || !handle)
        return;
    const auto found = std::find(m_elementScripts.begin(), m_elementScripts.end(), handle);
    // A layout started by the callback may already have pooled the item. Adding it a second time
    // would let one object serve two indexes.
    if (found == m_elementScripts.end())
        return;
    m_elementScripts.erase(found);
    m_unUsedElementScripts.push_back(handle);
}

void ComUIListScript::Update() {
    if (!m_isInitialized)
        return;
    if (m_useOptimized)
        UpdateElementsScroll();
    if (m_scrollRect && !m_scrollExternal)
        UpdateScrollTracking();
}

// Returns a half-open range of indexes worth testing. With tops 0, -45, -90 and so on, height 40,
// the content at y = 100 and an area 100 high, items 0 and 1 lie above the area and item 5, at
// -125, is the first below it, giving {2, 5}. Only the scroll axis is considered, so the caller
// still tests each rectangle.
std::pair<int, int> ComUIListScript::CandidateRange() const {
    // The vector may hold more rectangles than there are items after a shrink, or fewer when the
    // list was laid out without optimised mode.
    const int amount = std::min(m_elementAmount, static_cast<int>(m_elementsRect.size()));
    const RectTransform* content = m_contentRectTransform.Get();
    // A binary search needs ordered edges; without them every index is a candidate.
    if (!m_rectsMonotone || !content)
        return {0, amount};
    const Vector2 position = content->GetAnchoredPosition();
    const auto begin = m_elementsRect.begin();
    const auto end = begin + amount;
    if (IsVertical()) {
        // Bottoms and tops fall with the index: those below the area's top, up to the first whose top
        // is below the area's bottom.
        const auto first = std::partition_point(begin, end, [&](const stRect& a_rect) {
            return position.y + static_cast<float>(a_rect.m_top - a_rect.m_height) > 0;
        });
        const auto last = std::partition_point(first, end, [&](const stRect& a_rect) {
            return position.y + static_cast<float>(a_rect.m_top) >= -m_scrollAreaSize.y;
        });
        return {static_cast<int>(first - begin), static_cast<int>(last - begin)};
    }
    const auto first = std::partition_point(begin, end, [&](const stRect& a_rect) {
        return position.x + static_cast<float>(a_rect.m_left + a_rect.m_width) < 0;
    });
    const auto last = std::partition_point(first, end, [&](const stRect& a_rect) {
        return position.x + static_cast<float>(a_rect.m_left) <= m_scrollAreaSize.x;
    });
    return {static_cast<int>(first - begin), static_cast<int>(last - begin)};
}

// Recycles items that left the area first and creates the missing ones second, so that an item
// scrolled out at one end can be reused at the other instead of copying the template.
void ComUIListScript::UpdateElementsScroll() {
    const std::uint64_t serial = m_layoutSerial;
    const Handle<ComUIListScript> self(this);
    // Iterates over a copy, because RecycleElement erases from m_elementScripts.
    const std::vector<Handle<ComUIListElementScript>> inUse = m_elementScripts;
    for (const Handle<ComUIListElementScript>& handle : inUse) {
        ComUIListElementScript* element = handle.Get();
        if (!element) {
            std::erase(m_elementScripts, handle);
            continue;
        }
        if (!IsRectInScrollArea(element->m_rect))
            RecycleElement(element, true);
        if (!self || serial != m_layoutSerial)
            return;
    }

    const auto [first, last] = CandidateRange();
    for (int index = first; index < last; ++index) {
        const stRect& rect = m_elementsRect[index];
        if (!IsRectInScrollArea(rect))
            continue;
        // Items in use stand in no particular index order after scrolling, so the index is looked
        // up on the items themselves. Without this test, an item that stayed visible would get a
        // second object each frame.
        const bool shown = std::any_of(m_elementScripts.begin(), m_elementScripts.end(),
                                       [index](const Handle<ComUIListElementScript>& a_handle) {
                                           const ComUIListElementScript* element = a_handle.Get();
                                           return element && element->m_index == index;
                                       });
        if (!shown)
            CreateElement(index, m_elementsRect[index]);
        if (!self || serial != m_layoutSerial)
            return;
    }
}

// Expects a live m_scrollRect, which Update checks before the call. It enables scrolling when the
// content outgrows the area and turns a moved content position into m_scrollValue.
void ComUIListScript::UpdateScrollTracking() {
    ScrollRect* scrollRect = m_scrollRect.Get();
    if (!scrollRect->GetEnabled() && (m_contentSize.x > m_scrollAreaSize.x || m_contentSize.y > m_scrollAreaSize.y))
        scrollRect->SetEnabled(true);
    const RectTransform* content = m_contentRectTransform.Get();
    if (!content)
        return;
    const Vector2 position = content->GetAnchoredPosition();
    if (position == m_lastContentPosition)
        return;
    if (IsVertical()) {
        // The scrollable distance: content 300 high in an area of 100 leaves 200, so y = 50 gives
        // 0.25. ResizeContent raises a smaller content to the area's size, so content that fits
        // has range 0, and the test avoids the division.
        const float range = m_contentSize.y - m_scrollAreaSize.y;
        m_scrollValue = {0, range == 0 ? 0 : position.y / range};
    } else {
        const float range = m_contentSize.x - m_scrollAreaSize.x;
        m_scrollValue = {range == 0 ? 0 : position.x / range, 0};
    }
    m_lastContentPosition = position;
}

// Fits the scroll area or centres the content, then applies the size. a_size is also an output: it
// comes back no smaller than the scroll area on either axis, even when there is no content to
// resize.
void ComUIListScript::ResizeContent(Vector2& a_size, bool a_resetPosition) {
    Vector2 shift{0, 0};
    if (m_autoAdjustScrollAreaSize) {
        // The area shrinks or grows to the content up to the maximum: content of 80 by 400 with a
        // maximum of 100 by 100 gives an area of 80 by 100.
        const Vector2 area{std::min(a_size.x, m_scrollRectAreaMaxSize.x),
                           std::min(a_size.y, m_scrollRectAreaMaxSize.y)};
        const Vector2 change{area.x - m_scrollAreaSize.x, area.y - m_scrollAreaSize.y};
        if (change.x != 0 || change.y != 0) {
            RectTransform* own = RectOfObject(GetGameObject());
            // The list's own rect follows the change only where its minimum and maximum anchors
            // coincide; otherwise just m_scrollAreaSize is updated.
            if (own && own->GetAnchorMin() == own->GetAnchorMax()) {
                const Vector2 size = own->GetSizeDelta();
                own->SetSizeDelta({size.x + change.x, size.y + change.y});
            }
        }
        m_scrollAreaSize = area;
    } else if (m_autoCenteredElements) {
        // Centring must be worked out before a_size is raised to the area, or the spare room would
        // be 0. Content 200 wide in an area of 300 moves right by 50; content 100 high in an area
        // of 300 gets y = -100, which is downwards. A horizontal grid is not centred.
        const bool centreX = m_listType == enUIListType::Horizontal || m_listType == enUIListType::VerticalGrid;
        if (centreX && m_scrollAreaSize.x > a_size.x)
            shift.x = (m_scrollAreaSize.x - a_size.x) * 0.5f;
        if (m_listType == enUIListType::Vertical && m_scrollAreaSize.y > a_size.y)
            shift.y = (a_size.y - m_scrollAreaSize.y) * 0.5f;
    }

    a_size.x = std::max(a_size.x, m_scrollAreaSize.x);
    a_size.y = std::max(a_size.y, m_scrollAreaSize.y);
    RectTransform* content = m_contentRectTransform.Get();
    if (!content)
        return;
    content->SetSizeDelta(a_size);
    if (a_resetPosition)
        content->SetAnchoredPosition({0, 0});
    // A zero shift leaves that axis where it is, so laying out again keeps the scroll position
    // unless a reset was asked for.
    Vector2 position = content->GetAnchoredPosition();
    if (shift.x != 0)
        position.x = shift.x;
    if (shift.y != 0)
        position.y = shift.y;
    content->SetAnchoredPosition(position);
}

// Stores the new index, then switches the old item's display off and the new one's on. An index of
// -1 clears the selection without calling onItemSelected. An index with no item object is stored
// too, and CreateElement passes the selected state on when the item appears.
void ComUIListScript::SelectElement(int a_index, bool) {
    m_lastSelectedElementIndex = m_selectedElementIndex;
    m_selectedElementIndex = a_index;
    // Selecting the same index again makes the last index equal to the current one: after
    // selecting 2 twice, both are 2, and no display change or callback follows.
    if (m_lastSelectedElementIndex == m_selectedElementIndex)
        return;
    // The display change may rebuild the list, select again or destroy the list; what it leaves is
    // what is reported.
    const Handle<ComUIListScript> self(this);
    if (ComUIListElementScript* previous = GetElemenet(m_lastSelectedElementIndex))
        previous->ChangeDisplay(false);
    // Switching the old item off may have led to another selection, which has then done its own
    // display change and report.
    if (!self || a_index != m_selectedElementIndex || a_index < 0)
        return;
    ComUIListElementScript* current = GetElemenet(a_index);
    if (!current)
        return;
    const Handle<ComUIListElementScript> handle(current);
    current->ChangeDisplay(true);
    if (self && handle && onItemSelected && a_index == m_selectedElementIndex) {
        // A copy: the callback may replace itself.
        const auto selected = onItemSelected;
        selected(handle.Get());
    }
}

ComUIListElementScript* ComUIListScript::GetElemenet(int a_index) const {
    if (a_index < 0 || a_index >= m_elementAmount)
        return nullptr;
    // In optimised mode the position in m_elementScripts says nothing about the index, so the
    // items are searched. Otherwise each index is created in order and its position is the index.
    if (m_useOptimized) {
        for (const Handle<ComUIListElementScript>& handle : m_elementScripts)
            if (ComUIListElementScript* element = handle.Get(); element && element->m_index == a_index)
                return element;
        return nullptr;
    }
    return a_index < static_cast<int>(m_elementScripts.size()) ? m_elementScripts[a_index].Get() : nullptr;
}

std::optional<stRect> ComUIListScript::RectOf(int a_index) const {
    if (a_index < 0 || a_index >= m_elementAmount)
        return std::nullopt;
    // Optimised mode stores a rectangle for each index, so items scrolled out of view, which have
    // no object, can still be measured and scrolled to.
    if (m_useOptimized)
        return a_index < static_cast<int>(m_elementsRect.size()) ? std::optional<stRect>(m_elementsRect[a_index])
                                                                 : std::nullopt;
    if (const ComUIListElementScript* element = GetElemenet(a_index))
        return element->m_rect;
    return std::nullopt;
}

stRect ComUIListScript::GetElementRect(int a_index) const {
    return RectOf(a_index).value_or(stRect{});
}

// Lines up the point at fraction a_n of the item with the same fraction of the area, on each axis
// where the item sticks out. In an area 300 wide, an item 100 wide at left 280 moves by -80 for
// a_n = 1, ending at the right edge, and by -280 for a_n = 0, starting at the left edge. An axis
// on which the item already fits stays put.
void ComUIListScript::MoveElementInScrollArea(int a_index, float a_n, bool a_moveImmediately) {
    const std::optional<stRect> found = RectOf(a_index);
    RectTransform* content = m_contentRectTransform.Get();
    if (!found || !content)
        return;
    const stRect& rect = *found;
    const Vector2 position = content->GetAnchoredPosition();
    const float width = m_scrollAreaSize.x;
    const float height = m_scrollAreaSize.y;
    const float left = position.x + static_cast<float>(rect.m_left);
    const float top = position.y + static_cast<float>(rect.m_top);
    const float w = static_cast<float>(rect.m_width);
    const float h = static_cast<float>(rect.m_height);
    float dx = 0;
    float dy = 0;
    if (left < 0 || left + w > width)
        dx = width * a_n - (left + w * a_n);
    // The vertical form with y pointing up: top -280, height 100 and area 300 give dy = 80 for a_n
    // = 1, leaving the item between -200 and -300.
    if (top > 0 || top - h < -height)
        dy = -(top - h * a_n) - height * a_n;
    if (a_moveImmediately)
        content->SetAnchoredPosition({position.x + dx, position.y + dy});
}

// Brings the item's top to the area's top even when it is already visible: a top of -90 sets y to
// 90. An index without a rectangle yields 0 and so scrolls to the start. Horizontal layouts are
// left alone.
void ComUIListScript::EnsureElementVisable(int a_index) {
    RectTransform* content = m_contentRectTransform.Get();
    if (!IsVertical() || !content)
        return;
    const Vector2 position = content->GetAnchoredPosition();
    content->SetAnchoredPosition({position.x, static_cast<float>(-GetElementRect(a_index).m_top)});
}

void ComUIListScript::SetScrollPosition(int a_index, Vector2 a_vc) {
    const std::vector<Handle<ComUIListElementScript>> inUse = m_elementScripts;
    for (std::size_t position = 0; position < inUse.size(); ++position) {
        ComUIListElementScript* element = inUse[position].Get();
        if (!element)
            continue;
        const stRect origin = element->m_originRect;
        // Each item first returns to its origin, so repeated calls replace the earlier shift
        // instead of adding to it.
        element->SetRect(origin, true);
        // Compares the position in m_elementScripts with a_index. For a_index 1 and a_vc (0, 30),
        // items from position 2 on move down by 30, so a top of -90 becomes -120.
        if (static_cast<int>(position) > a_index)
            element->SetRect(stRect::Make(origin.m_left + Truncate(a_vc.x), origin.m_top - Truncate(a_vc.y),
                                          origin.m_width, origin.m_height),
                             true);
    }
}

// Adds to the current rect, so repeated calls accumulate. m_contentSize is not touched, and the
// next layout sets the size from its own result again.
void ComUIListScript::SetContentSize(Vector2 a_vc) {
    if (RectTransform* content = m_contentRectTransform.Get()) {
        const Rect rect = content->GetRect();
        content->SetSizeWithCurrentAnchors(ERectAxis::Horizontal, rect.width + a_vc.x);
        content->SetSizeWithCurrentAnchors(ERectAxis::Vertical, rect.height + a_vc.y);
    }
}

void ComUIListScript::ResetContentPosition() {
    if (RectTransform* content = m_contentRectTransform.Get())
        content->SetAnchoredPosition({0, 0});
}

void ComUIListScript::SetRollEnable(bool a_enable) {
    ScrollRect* scrollRect = m_scrollRect.Get();
    if (!scrollRect)
        return;
    // Only the axis the list scrolls along can be turned on; the other is switched off in either
    // case.
    scrollRect->SetVertical(a_enable && IsVertical());
    scrollRect->SetHorizontal(a_enable && !IsVertical());
}

void ComUIListScript::ShowExtraContent() {
    if (GameObject* extra = m_extraContent.Get())
        extra->SetActive(true);
}

void ComUIListScript::HideExtraContent() {
    if (GameObject* extra = m_extraContent.Get())
        extra->SetActive(false);
}

void ComUIListScript::Tick(float a_fElapsed) {
    // A copy, because a ticked object may change the list while it is being walked. Items
    // destroyed on the way give null and are skipped.
    const std::vector<Handle<ComUIListElementScript>> inUse = m_elementScripts;
    for (const Handle<ComUIListElementScript>& handle : inUse)
        if (ComUIListElementScript* element = handle.Get())
            if (GuiObject* object = element->guiObject.Get())
                object->Tick(a_fElapsed);
}

// Lays the whole list out again with the same amount and sizes, recycling each item. While the
// list is inactive nothing happens, so changed settings wait for the next layout.
void ComUIListScript::SetDirty() {
    if (IsActive())
        SetElementAmount(m_elementAmount, m_elementsSize);
}

// Takes the first item whose world x lies within 0.1 of the list's. centerIndex is a position in
// m_elementScripts, as _ChangeScale expects, and keeps its old value when no item is close enough.
void ComUIListScript::_FindCenter() {
    const float listX = GetTransform()->GetPosition().x;
    for (std::size_t position = 0; position < m_elementScripts.size(); ++position) {
        const ComUIListElementScript* element = m_elementScripts[position].Get();
        if (element && std::abs(element->GetTransform()->GetPosition().x - listX) <= 0.1f) {
            centerIndex = static_cast<int>(position);
            return;
        }
    }
}

void ComUIListScript::_ChangeScale() {
    const World* world = World::TryCurrent();
    // The share of the remaining distance covered this frame: a frame of 0.02 seconds gives 0.4,
    // which takes a scale of 0.8 to 0.88 on its way to 1. Without a current world the factor is 0
    // and the scales stay as they are.
    const float factor = (world ? world->GetTime().GetDeltaTime() : 0.0f) * 20.0f;
    const auto lerp = [factor](float a_from, float a_to) { return a_from + (a_to - a_from) * factor; };
    for (std::size_t position = 0; position < m_elementScripts.size(); ++position) {
        ComUIListElementScript* element = m_elementScripts[position].Get();
        if (!element)
            continue;
        const float target = static_cast<int>(position) == centerIndex ? 1.0f : 0.8f;
        Temp_EnlargeScale = element->GetTransform()->GetLocalScale();
        Temp_ReduceScale = {lerp(Temp_EnlargeScale.x, target), lerp(Temp_EnlargeScale.y, target),
                            lerp(Temp_EnlargeScale.z, target)};
        element->GetTransform()->SetLocalScale(Temp_ReduceScale);
    }
}

ScrollRect* ComUIListScript::GetScrollRect() const {
    return m_scrollRect.Get();
}

Scrollbar* ComUIListScript::GetScrollBar() const {
    return m_scrollBar.Get();
}

RectTransform* ComUIListScript::GetContentRectTransform() const {
    return m_contentRectTransform.Get();
}

// Destroyed items are left out, so a position in the result can differ from the position in
// m_elementScripts that centerIndex refers to.
std::vector<ComUIListElementScript*> ComUIListScript::GetElementScripts() const {
    std::vector<ComUIListElementScript*> result;
    for (const Handle<ComUIListElementScript>& handle : m_elementScripts)
        if (ComUIListElementScript* element = handle.Get())
            result.push_back(element);
    return result;
}

}  // namespace korvane
