/*
 * Registers the scrolling widgets with a script domain, so that scripts can fill, scroll and query
 * them through C++ members. `BindScrollView` is the one entry point; it runs three helpers in
 * turn, for the list with its elements, for the two scroll view controls, and for the list that
 * measures its rows. Nothing is laid out or scrolled here: the helpers only fill the
 * `ScriptDomain` they are given, and the bound code runs later, when a script calls it. Plain
 * member pointers are used where the C++ signature suits a script, and small lambdas adapt the
 * rest.
 */
#include <optional>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/VariableHeightList.h"
#include "host/bindings/Bindings.h"
#include "script/ScriptDomain.h"
#include "ui/GuiControl.h"
#include "ui/GuiObject.h"
#include "ui/widgets/ComUIListElementScript.h"
#include "ui/widgets/ComUIListElementSelectionScript.h"
#include "ui/widgets/ComUIListScript.h"
#include "ui/widgets/GuiScrollView.h"
#include "ui/widgets/GuiScrollViewOriginal.h"

namespace korvane {
namespace {

using Sizes = std::optional<std::vector<Vector2>>;

// The string in an entry is the name a script looks up, and the pointer beside it is the C++
// member it reaches. Spellings such as `GetElemenet` and `onItemVisiable` are therefore part of
// the script interface: a rename in C++ only needs the pointer changed, while a change to the
// string breaks the scripts that use it.
void BindList(ScriptDomain& a_domain) {
    // Scripts can make a rectangle and fill it in, but the fields are independent storage. Setting
    // `m_left` to 10 and `m_right` to 110 does not make `m_width` 100; a script that builds a
    // rectangle has to set each field its reader will use.
    a_domain.Value<stRect>("stRect")
        .Constructor<>()
        .Field("m_width", &stRect::m_width)
        .Field("m_height", &stRect::m_height)
        .Field("m_top", &stRect::m_top)
        .Field("m_bottom", &stRect::m_bottom)
        .Field("m_left", &stRect::m_left)
        .Field("m_right", &stRect::m_right)
        .Field("m_center", &stRect::m_center);
    using L = ComUIListScript;
    // The labels repeat the enumerators by hand, so a value added to `enUIListType` stays unknown
    // to scripts until it gets a line here too.
    a_domain.Enum<L::enUIListType>("enUIListType")
        .Value("Vertical", L::enUIListType::Vertical)
        .Value("Horizontal", L::enUIListType::Horizontal)
        .Value("VerticalGrid", L::enUIListType::VerticalGrid)
        .Value("HorizontalGrid", L::enUIListType::HorizontalGrid);
    // `SetElementAmount` has two script forms: a count alone, such as 20, goes to the first
    // lambda, and a count with a size list to the second. The sizes are optional, so "no list" and
    // "an empty list" are different values, and the lambda passes on whichever it got. The `Field`
    // entries reach the members directly: writing `m_elementAmount` stores a number and does not
    // go through `SetElementAmount`. `contentSize` and `scrollRect` have a getter only, so scripts
    // cannot assign them.
    a_domain.Class<L, Component>("ComUIListScript")
        .Method("Initialize", &L::Initialize)
        .Method("SetElementAmount", [](L& a_list, int a_amount) { a_list.SetElementAmount(a_amount); })
        .Method("SetElementAmount",
                [](L& a_list, int a_amount, const Sizes& a_sizes) { a_list.SetElementAmount(a_amount, a_sizes); })
        .Method("SelectElement", &L::SelectElement)
        .Method("IsSelectedIndex", &L::IsSelectedIndex)
        .Method("GetSelectedIndex", &L::GetSelectedIndex)
        .Method("GetLastSelectedIndex", &L::GetLastSelectedIndex)
        .Method("GetSelectedElement", &L::GetSelectedElement)
        .Method("GetLastSelectedElement", &L::GetLastSelectedElement)
        .Method("GetElemenet", &L::GetElemenet)
        .Method("GetElementRect", &L::GetElementRect)
        .Method("GetElementAmount", &L::GetElementAmount)
        .Method("IsInitialised", &L::IsInitialised)
        .Property("contentSize", &L::GetContentSize)
        .Method("GetScrollValue", &L::GetScrollValue)
        .Method("IsElementInScrollArea", &L::IsElementInScrollArea)
        .Method("IsRectInScrollArea", &L::IsRectInScrollArea)
        .Method("MoveElementInScrollArea", &L::MoveElementInScrollArea)
        .Method("EnsureElementVisable", &L::EnsureElementVisable)
        .Method("SetScrollPosition", &L::SetScrollPosition)
        .Method("SetContentSize", &L::SetContentSize)
        .Method("ResetContentPosition", &L::ResetContentPosition)
        .Method("SetSrollAreaSize", &L::SetSrollAreaSize)
        .Method("ResizeContent",
                [](L& a_list, Vector2 a_size, bool a_reset) {
                    a_list.ResizeContent(a_size, a_reset);
                    // The script gets whatever `a_size` holds after the call. It cannot see a
                    // change made to an argument it passed by value, so the return value is its
                    // only way to learn of a size adjusted during the resize.
                    return a_size;
                })
        .Method("SetRollEnable", &L::SetRollEnable)
        .Method("ShowExtraContent", &L::ShowExtraContent)
        .Method("HideExtraContent", &L::HideExtraContent)
        .Method("OnScrollValueChanged", &L::OnScrollValueChanged)
        .Method("AutoScroll2Bottom", &L::AutoScroll2Bottom)
        .Method("Tick", &L::Tick)
        .Method("IsActive", &L::IsActive)
        .Method("SetDirty", &L::SetDirty)
        .Method("OnDidApplyAnimationProperties", &L::OnDidApplyAnimationProperties)
        .Method("_FindCenter", &L::_FindCenter)
        .Method("_ChangeScale", &L::_ChangeScale)
        .Property("scrollRect", &L::GetScrollRect)
        .Field("m_listType", &L::m_listType)
        .Field("m_elementAmount", &L::m_elementAmount)
        .Field("m_elementSpacing", &L::m_elementSpacing)
        .Field("m_elementPadding", &L::m_elementPadding)
        .Field("m_elementLayoutOffset", &L::m_elementLayoutOffset)
        .Field("m_useOptimized", &L::m_useOptimized)
        .Field("m_scrollExternal", &L::m_scrollExternal)
        .Field("m_autoAdjustScrollAreaSize", &L::m_autoAdjustScrollAreaSize)
        .Field("m_scrollRectAreaMaxSize", &L::m_scrollRectAreaMaxSize)
        .Field("m_autoCenteredElements", &L::m_autoCenteredElements)
        .Field("m_useExternalElement", &L::m_useExternalElement)
        .Field("m_elementTemplate", &L::m_elementTemplate)
        .Field("m_extraContent", &L::m_extraContent)
        .Field("m_ZeroTipsObj", &L::m_ZeroTipsObj)
        .Field("onBindItem", &L::onBindItem)
        .Field("onItemVisiable", &L::onItemVisiable)
        .Field("onItemChageDisplay", &L::onItemChageDisplay)
        .Field("onItemSelected", &L::onItemSelected)
        .Field("OnItemRecycle", &L::OnItemRecycle)
        .Field("OnItemBeginDrag", &L::OnItemBeginDrag)
        .Field("OnItemEndDrag", &L::OnItemEndDrag)
        .Field("centerIndex", &L::centerIndex);

    using E = ComUIListElementScript;
    // `OnSelected` takes nothing from the script; the lambda supplies null for the argument the
    // C++ method needs. `GetOriginRect` is bound as a property, so scripts read it without calling
    // it. `guiObject` and `m_belongedListScript` have no setter and can only be read.
    a_domain.Class<E, Component>("ComUIListElementScript")
        .Method("Initialize", &E::Initialize)
        .Method("Enable", &E::Enable)
        .Method("Disable", &E::Disable)
        .Method("SetRect", &E::SetRect)
        .Method("SetRectSize", &E::SetRectSize)
        .Property("GetOriginRect", &E::GetOriginRect)
        .Method("ChangeDisplay", &E::ChangeDisplay)
        .Method("GetDefaultSize", &E::GetDefaultSize)
        .Method("OnSelected", [](E& a_element) { a_element.OnSelected(nullptr); })
        .Method("SetComponentBelongedList", &E::SetComponentBelongedList)
        .Field("m_index", &E::m_index)
        .Field("m_rect", &E::m_rect)
        .Field("m_originRect", &E::m_originRect)
        .Property("guiObject", &E::GetGuiObject)
        .Field("gameObjectBindScript", &E::gameObjectBindScript)
        .Field("m_autoAddSelectionScript", &E::m_autoAddSelectionScript)
        .Field("m_defaultSize", &E::m_defaultSize)
        .Field("m_useSetActiveForDisplay", &E::m_useSetActiveForDisplay)
        .Property("m_belongedListScript", &E::GetBelongedList)
        .Field("m_isInitialized", &E::m_isInitialized);

    using S = ComUIListElementSelectionScript;
    // The flags are bound as live fields beside the methods, so a script that writes `m_isDown`
    // changes the input state directly, without `ClearInputStatus` or `ExecuteInputStatus`
    // running.
    a_domain.Class<S, Component>("ComUIListElementSelectionScript")
        .Method("SetBelongedList", &S::SetBelongedList)
        .Method("ClearInputStatus", &S::ClearInputStatus)
        .Method("ExecuteInputStatus", &S::ExecuteInputStatus)
        .Field("m_indexInList", &S::m_indexInList)
        .Field("m_canClick", &S::m_canClick)
        .Field("m_isDown", &S::m_isDown)
        .Field("m_needClearInputStatus", &S::m_needClearInputStatus);
}

void BindScrollViews(ScriptDomain& a_domain) {
    using V = GuiScrollView;
    // `SetCount(3)` passes `nullopt`, which tells the view that no sizes were given, while
    // `SetCount(3, sizes)` hands the list on as it came. `OnVisible` has null in the getter's
    // place and is write-only: a script can set the callback but cannot read the current one back
    // to chain it. A `Note` belongs to the entry just above it, so the two have to be moved
    // together.
    a_domain.Class<V, GuiControl>("GuiScrollView")
        .Method("SetCount", [](V& a_view, int a_count) { a_view.SetCount(a_count, std::nullopt); })
        .Note(
            "The number of items; with `m_useOptimized` only those in view get objects. Each object made or reused for "
            "an index calls `OnVisible`.")
        .Method("SetCount", [](V& a_view, int a_count, const Sizes& a_sizes) { a_view.SetCount(a_count, a_sizes); })
        .Property("OnVisible", nullptr, &V::SetOnVisible)
        .Note(
            "Gets (item, index from 0, the list's `UserData.userDataInt` or 0) each time an item object is made or "
            "reused for an index.")
        .Property("scollRect", &V::GetScollRect)
        .Property("contentSize", &V::GetContentSize)
        .Property("verticalNormalizedPosition", &V::GetVerticalNormalizedPosition, &V::SetVerticalNormalizedPosition)
        .Property("horizontalNormalizedPosition", &V::GetHorizontalNormalizedPosition,
                  &V::SetHorizontalNormalizedPosition)
        .Property("inertia", &V::GetInertia, &V::SetInertia)
        .Property("velocityX", &V::GetVelocityX)
        .Property("velocityY", &V::GetVelocityY)
        .Method("SetViewPortRaycast", &V::SetViewPortRaycast)
        .Method("SetSrollAreaSize", &V::SetSrollAreaSize)
        .Method("MoveElementInScrollArea", &V::MoveElementInScrollArea)
        .Method("GetSelectedIndex", &V::GetSelectedIndex)
        .Method("GetElementRect", &V::GetElementRect)
        .Method("AutoScroll2Bottom", &V::AutoScroll2Bottom)
        .Method("SetRollEnable", &V::SetRollEnable)
        .Method("SetScrollContent", &V::SetScrollContent)
        .Method("SetScrollPosition", &V::SetScrollPosition)
        .Method("SetScrollPositionForLerp", &V::SetScrollPositionForLerp)
        .Method("GetElemenetByIndex", &V::GetElemenetByIndex)
        .Property("scrollList", &V::GetScrollList);

    using O = GuiScrollViewOriginal;
    // `enabledScroll` can be set but not read, so a script that needs the current state has to
    // remember what it last wrote. `scollRect` is the reverse and can only be read.
    a_domain.Class<O, GuiControl>("GuiScrollViewOriginal")
        .Property("scollRect", &O::GetScollRect)
        .Property("enabledScroll", nullptr, &O::SetEnabledScroll)
        .Method("SetOnValueChanged", &O::SetOnValueChanged)
        .Method("RemoveOnValueChanged", &O::RemoveOnValueChanged)
        .Property("horizontalNormalizedPosition", &O::GetHorizontalNormalizedPosition,
                  &O::SetHorizontalNormalizedPosition)
        .Property("verticalNormalizedPosition", &O::GetVerticalNormalizedPosition, &O::SetVerticalNormalizedPosition);

    // This entry follows the two views because its casts use their aliases `V` and `O`. A
    // `dynamic_cast` on a pointer gives null instead of throwing when the control is of another
    // type, so scripts have to test the result before using it.
    a_domain.Class<GuiControl>("GuiControl")
        .Method("ToScrollView", [](GuiControl& a_control) { return dynamic_cast<V*>(&a_control); })
        .Method("ToScrollViewOriginal", [](GuiControl& a_control) { return dynamic_cast<O*>(&a_control); });
}

void BindVariableHeightList(ScriptDomain& a_domain) {
    using H = VariableHeightList;
    // Of the values a script can assign here, only `normalizedPosition` goes through a setter. The
    // callbacks, `itemTemplate`, `estimatedHeight` and `spacing` are bare fields: changing
    // `spacing` from 4 to 8 stores the 8 and runs no code of the list by itself.
    a_domain.Class<H, Component>("VariableHeightList")
        .Field("onCreateHolder", &H::onCreateHolder)
        .Field("onFill", &H::onFill)
        .Field("onMeasure", &H::onMeasure)
        .Method("ResetItems", &H::ResetItems)
        .Method("InsertItem", &H::InsertItem)
        .Method("RemoveItem", &H::RemoveItem)
        .Method("GetItemsCount", &H::GetItemsCount)
        .Method("MarkForRemeasure", &H::MarkForRemeasure)
        .Method("MarkAllForRemeasure", &H::MarkAllForRemeasure)
        .Method("RefillVisible", &H::RefillVisible)
        .Property("normalizedPosition", &H::GetNormalizedPosition, &H::SetNormalizedPosition)
        .Method("ScrollTo", &H::ScrollTo)
        .Method("SmoothScrollTo", &H::SmoothScrollTo)
        .Method("IsDragging", &H::IsDragging)
        .Method("GetVisibleCount", &H::GetVisibleCount)
        .Method("GetVisibleHolder", &H::GetVisibleHolder)
        .Method("GetVisibleItemIndex", &H::GetVisibleItemIndex)
        .Method("GetItemTop", &H::GetItemTop)
        .Method("GetItemHeight", &H::GetItemHeight)
        .Method("GetContentHeight", &H::GetContentHeight)
        .Method("Refresh", &H::Refresh)
        .Field("itemTemplate", &H::itemTemplate)
        .Field("estimatedHeight", &H::estimatedHeight)
        .Field("spacing", &H::spacing);
}

}  // namespace

// The helpers above have internal linkage, so this is the only way in from other code. A new
// helper does nothing until it is called from here.
void BindScrollView(ScriptDomain& a_domain) {
    BindList(a_domain);
    BindScrollViews(a_domain);
    BindVariableHeightList(a_domain);
}

}  // namespace korvane
