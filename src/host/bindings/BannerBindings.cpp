#include "host/bindings/Bindings.h"
#include "script/ScriptDomain.h"
#include "ui/widgets/GuiBannerScrollView.h"
#include "ui/widgets/WidgetCasts.h"

namespace korvane {

void BindBanner(ScriptDomain& a_domain) {
    a_domain.Enum<ScrollDir_Plorvin>("ScrollDir_Plorvin")
        .Value("Horizontal", ScrollDir_Plorvin::Horizontal)
        .Value("Vertical", ScrollDir_Plorvin::Vertical);
    a_domain.Enum<ImageType_Plorvin>("ImageType_Plorvin").Value("Image", ImageType_Plorvin::Image);
    using B = GuiBannerScrollView;
    a_domain.Class<GuiBannerScrollView, GuiControl>("GuiBannerScrollView")
        .Property("OnSelect", nullptr, &B::SetOnSelect)
        .Property("OnVisible", nullptr, &B::SetOnVisible)
        .Property("CurCenterChildItem", &B::GetCurCenterChildItem)
        .Property("CurCenterChildIndex", &B::GetCurCenterChildIndex)
        .Property("ChildrenPositions", &B::GetChildrenPositions)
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
        .Method("GetChildItemWidth", &B::GetChildItemWidth)
        .Method("GetChildItemHeight", &B::GetChildItemHeight)
        .Method("MaskCheck", &B::MaskCheck)
        .Method("FindClosestChildPos", [](const B& a_banner, float a_currentPos) {
            int index = -1;
            const float position = a_banner.FindClosestChildPos(a_currentPos, index);
            return std::make_pair(position, index);
        });
    a_domain.Class<GuiControl>("GuiControl").Method("ToBannerScrollView", [](GuiControl& a_control) {
        return ToBannerScrollView(&a_control);
    });
}

}  // namespace korvane
