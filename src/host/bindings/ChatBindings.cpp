/*
 * Registers the chat list and the chat scroll view with a script domain, so that scripts can work
 * on the view or reach the list through its `List` property. A script that holds a plain control
 * gets the view through the cast added to `GuiControl` at the end. `BindAll` calls this after
 * `BindGui`, which binds the members of `GuiControl`, the view's base.
 */
#include "host/bindings/Bindings.h"
#include "script/ScriptDomain.h"
#include "ui/GuiObject.h"
#include "ui/widgets/ChatScrollView.h"
#include "ui/widgets/GuiControlCasts.h"

namespace korvane {

void BindChat(ScriptDomain& a_domain) {
    using L = ChatBrenlo;
    a_domain.Class<L, VariableHeightList>("ChatBrenlo")
        .Field("isPendingSizeChange", &L::isPendingSizeChange)
        .Property("ItemCount", &L::GetItemCount)
        .Property("PooledModels", &L::GetPooledModels)
        .Property("NormalizedPosition", &L::GetNormalizedPosition, &L::SetNormalizedPosition)
        .Property("OnVisible", &L::GetOnVisible, &L::SetOnVisible)
        .Method("Init", &L::Init)
        .Method("SetCount", &L::SetCount)
        .Method("AddItem", &L::AddItem)
        .Method("RemoveItem", &L::RemoveItem)
        .Method("UpdateItem", &L::UpdateItem)
        .Method("ScrollToPage", &L::ScrollToPage)
        .Method("Tick", &L::Tick)
        .Method("IsPendingSizeChange", [](const L& a_list, int a_index) {
            // The range test must come first: cast to an unsigned size, -1 would become a huge
            // index. With three items, 2 reads the flag, while -1 and 3 give false. The test uses
            // `GetItemCount` and the read uses `GetData`, so the two must agree on the length.
            return a_index >= 0 && a_index < a_list.GetItemCount() &&
                   a_list.GetData()[static_cast<std::size_t>(a_index)]->HasPendingSizeChange;
        });
    using C = ChatScrollView;
    // `GetElemenetByIndex` gives nil for every index, so a script must check its result. Its
    // lambda spells out the return type because a bare `nullptr` would not be deduced as a
    // `GuiObject*`.
    a_domain.Class<C, GuiControl>("ChatScrollView")
        .Property("OnVisible", &C::GetOnVisible, &C::SetOnVisible)
        .Property("normalizedPosition", &C::GetNormalizedPosition, &C::SetNormalizedPosition)
        .Property("List", &C::GetList)
        .Method("IsDraging", &C::IsDraging)
        .Method("SetCount", &C::SetCount)
        .Method("AddItem", &C::AddItem)
        .Method("RemoveItem", &C::RemoveItem)
        .Method("UpdateItem", &C::UpdateItem)
        .Method("UpdateAllItem", &C::UpdateAllItem)
        .Method("ScrollTo", &C::ScrollTo)
        .Method("SmoothScrollTo", &C::SmoothScrollTo)
        // The list lays out and keeps its items by itself: these members of the chat list have
        // nothing to do, and it hands out no element by index.
        .Method("SetSrollContentLocalPosition", [](C&, float, float) {})
        .Method("UpdateExpandFactor", [](C&, int, float) {})
        .Method("ClearAllData", [](C&) {})
        .Method("RemoveAllItems", [](C&) {})
        .Method("SetItemExpanded", [](C&, int) {})
        .Method("GetElemenetByIndex", [](C&, int) -> GuiObject* { return nullptr; });
    a_domain.Class<GuiControl>("GuiControl").Method("ToChatScrollView", [](GuiControl& a_control) {
        return ToChatScrollView(&a_control);
    });
}

}  // namespace korvane
