/*
 * Registers the tab page and the banner scroll view, with their enums and callbacks, for use from
 * scripts. `BindBanner` is the entry point and calls `BindTabPage` first. Both parts also add a
 * cast method to `GuiControl`, so a script that holds a plain control can ask for the special
 * type.
 */
#include "host/bindings/Bindings.h"
#include "script/ScriptDomain.h"
#include "ui/widgets/GuiBannerScrollView.h"
#include "ui/widgets/GuiControlCasts.h"
#include "ui/widgets/GuiTabPage.h"

namespace korvane {

namespace {

void BindTabPage(ScriptDomain& a_domain) {
    a_domain.Enum<ELayout>("ELayout").Value("Horizontal", ELayout::Horizontal).Value("Vertical", ELayout::Vertical);
    using T = GuiTabPage;
    // The callbacks pass null for the getter, so scripts can set them but not read them back.
    // `SelectIndexs` goes through a lambda whose deduced return type drops any reference, so the
    // script gets its own list and cannot alter the page's selection through it. The casts choose
    // between the `Setup` overloads: a list of selected indices or a single one. The quoted
    // spellings are what scripts call, so they must stay as they are.
    a_domain.Class<GuiTabPage, GuiControl>("GuiTabPage")
        .Property("OnVisible", nullptr, &T::SetOnVisible)
        .Note("Gets (tab look, index from 0, 1 when it is the selected tab and else 0) as each tab gets its look.")
        .Property("OnSelectChange", nullptr, &T::SetOnSelectChange)
        .Note("Gets the newly selected index.")
        .Property("SelectIndex", &T::GetSelectIndex)
        .Property("SelectIndexs", [](const T& a_page) { return a_page.GetSelectIndexs(); })
        .Property("LayoutType", &T::GetLayoutType, &T::SetLayoutType)
        .Field("m_bMultiSelect", &T::m_bMultiSelect)
        .Method("Setup", static_cast<void (T::*)(int, const std::vector<int>&)>(&T::Setup))
        .Method("Setup", static_cast<void (T::*)(int, int)>(&T::Setup))
        .Note("(count, selected index): makes the tabs anew.")
        .Method("Refresh", &T::Refresh)
        .Method("SelectElement", &T::SelectElement)
        .Method("SelectElements", &T::SelectElements)
        .Method("ReSelectElements", &T::ReSelectElements)
        .Method("UnSelectElements", &T::UnSelectElements)
        .Method("UnselectAll", &T::UnselectAll)
        .Method("GetElemenetByIndex", &T::GetElemenetByIndex)
        .Method("RemoveChild", &T::RemoveChild);
    using Cell = GuiTabCell;
    // A script can create a cell itself. Most members are direct fields, but `node` goes through a
    // getter and setter, so C++ code runs when it is assigned.
    a_domain.Class<GuiTabCell>("GuiTabCell")
        .Constructor<>()
        .Field("idx", &Cell::idx)
        .Field("activeObj", &Cell::activeObj)
        .Field("forbidObj", &Cell::forbidObj)
        .Field("tabCell", &Cell::tabCell)
        .Field("btn", &Cell::btn)
        .Property("node", &Cell::GetNode, &Cell::SetNode);
    // `GuiControl` is opened here just to add a method; `BindBanner` does the same for its own
    // cast. The C++ function takes a pointer, hence the address.
    a_domain.Class<GuiControl>("GuiControl").Method("ToTabPage", [](GuiControl& a_control) {
        return ToTabPage(&a_control);
    });
}

}  // namespace

void BindBanner(ScriptDomain& a_domain) {
    BindTabPage(a_domain);
    a_domain.Enum<ScrollDir_Plorvin>("ScrollDir_Plorvin")
        .Value("Horizontal", ScrollDir_Plorvin::Horizontal)
        .Value("Vertical", ScrollDir_Plorvin::Vertical);
    a_domain.Enum<ImageType_Plorvin>("ImageType_Plorvin").Value("Image", ImageType_Plorvin::Image);
    using B = GuiBannerScrollView;
    a_domain.Class<GuiBannerScrollView, GuiControl>("GuiBannerScrollView")
        .Property("OnSelect", nullptr, &B::SetOnSelect)
        .Note(
            "Gets (the banner's screen, the centred index, the banner's `m_nID`), in the frame after the centre "
            "changes.")
        .Property("OnVisible", nullptr, &B::SetOnVisible)
        .Note("Gets (item, index from 0, extra) as `SetCount` makes each item.")
        .Property("CurCenterChildItem", &B::GetCurCenterChildItem)
        .Property("CurCenterChildIndex", &B::GetCurCenterChildIndex)
        .Field("Dir", &B::Dir)
        .Field("MaskOpacity", &B::MaskOpacity)
        .Field("AddMask", &B::AddMask)
        .Field("TransformSpeed", &B::TransformSpeed)
        .Field("ScaleSpeed", &B::ScaleSpeed)
        .Field("OpacitySpeed", &B::OpacitySpeed)
        .Field("CenterChildScale", &B::CenterChildScale)
        .Field("OtherChildScale", &B::OtherChildScale)
        .Method("SetCount", &B::SetCount)
        .Method("SetCenterChild", &B::SetCenterChild)
        .Note("Glides to the item of that index, from 0; an index outside the items changes nothing.")
        .Method("GetChildItemWidth", &B::GetChildItemWidth)
        .Method("GetChildItemHeight", &B::GetChildItemHeight)
        .Method("MaskCheck", &B::MaskCheck)
        .Method("SetChildOpacity", &B::SetChildOpacity)
        .Method("CenterChanged", &B::CenterChanged)
        .Method("FindClosestChildPos", [](const B& a_banner, float a_currentPos) {
            // Gives the out parameter a defined value even if the call leaves it alone.
            int index = -1;
            // Must be a statement of its own: inside `make_pair` the index could be read before
            // the call has filled it. The script receives position and index together.
            const float position = a_banner.FindClosestChildPos(a_currentPos, index);
            return std::make_pair(position, index);
        });
    a_domain.Class<GuiControl>("GuiControl").Method("ToBannerScrollView", [](GuiControl& a_control) {
        return ToBannerScrollView(&a_control);
    });
}

}  // namespace korvane
