#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "host/bindings/Bindings.h"
#include "script/ScriptDomain.h"
#include "ui/widgets/TextPicLink.h"

namespace korvane {
namespace {

// The toolkit's own types, as far as the link text shows them: the text it is, and the pictures it makes.
// A link's boxes are the `Rect` values that the maths bindings describe.
void BindTextTypes(ScriptDomain& a_domain) {
    a_domain.Class<Graphic, Component>("Graphic").Property("raycastTarget", &Graphic::GetRaycastTarget,
                                                           &Graphic::SetRaycastTarget);
    a_domain.Class<UiImage, Graphic>("Image").Property("sprite", &UiImage::GetSpritePath, &UiImage::SetSpritePath);
    a_domain.Class<Text, Graphic>("Text")
        .Property("text", &Text::GetText, &Text::SetText)
        .Property("font", &Text::GetFontPath, &Text::SetFontPath)
        .Property("fontSize", &Text::GetFontSize, &Text::SetFontSize)
        .Property("lineSpacing", &Text::GetLineSpacing, &Text::SetLineSpacing)
        .Property("supportRichText", &Text::GetSupportRichText, &Text::SetSupportRichText);
}

}  // namespace

void BindLinkText(ScriptDomain& a_domain) {
    BindTextTypes(a_domain);
    using Listener = HrefClickEvent::Listener;
    a_domain.Class<HrefClickEvent>("HrefClickEvent")
        .Constructor<>()
        .Method("AddListener", [](HrefClickEvent& a_event, Listener a_listener) { a_event.AddListener(a_listener); })
        .Method("RemoveListener",
                [](HrefClickEvent& a_event, Listener a_listener) { a_event.RemoveListener(a_listener); })
        .Method("RemoveAllListeners", [](HrefClickEvent& a_event) { a_event.RemoveAllListeners(); })
        .Method("Invoke", [](const HrefClickEvent& a_event, std::string a_data) { a_event.Invoke(a_data); })
        .Property("listenerCount", [](const HrefClickEvent& a_event) { return a_event.GetListenerCount(); });

    using Link = TextPicLink;
    a_domain.Value<Link::HrefInfo>("TextPicLink.HrefInfo")
        .Field("startIndex", &Link::HrefInfo::startIndex)
        .Field("endIndex", &Link::HrefInfo::endIndex)
        .Field("name", &Link::HrefInfo::name)
        .Field("boxes", &Link::HrefInfo::boxes);
    a_domain.Value<Link::ImageInfo>("TextPicLink.ImageInfo")
        .Field("img", &Link::ImageInfo::img)
        .Field("asset", &Link::ImageInfo::asset);
    a_domain.Class<Link, Text>("TextPicLink")
        .Property("onHrefClick", &Link::GetOnHrefClick, &Link::SetOnHrefClick)
        .Property("outputText", &Link::GetDrawnText)
        .Property("hrefInfos", &Link::GetHrefInfos)
        .Property("images", &Link::GetImages)
        .Method("SetVerticesDirty", &Link::SetVerticesDirty)
        .Method("UpdateQuadImage", &Link::UpdateQuadImage)
        .Method("GetOutputText", &Link::GetOutputText)
        .Method("Clear", &Link::Clear);
}

}  // namespace korvane
