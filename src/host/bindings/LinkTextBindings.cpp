/*
 * Lets scripts work with text that contains clickable links and inline images. The click event is
 * bound first, then the two records that describe a link and an image, then the TextPicLink widget
 * that gives access to all three.
 */
#include <string>

#include "host/bindings/Bindings.h"
#include "script/ScriptDomain.h"
#include "ui/widgets/TextPicLink.h"

namespace korvane {
// The text it is and the images it makes are the toolkit's, bound with it; a link's boxes are the `Rect`
// values that the maths bindings describe.
void BindLinkText(ScriptDomain& a_domain) {
    using Listener = HrefClickEvent::Listener;
    // The listener type is HrefClickEvent's own, passed by value into small lambdas that forward
    // to the event. listenerCount is computed on each read.
    a_domain.Class<HrefClickEvent>("HrefClickEvent")
        .Constructor<>()
        .Method("AddListener", [](HrefClickEvent& a_event, Listener a_listener) { a_event.AddListener(a_listener); })
        .Method("RemoveListener",
                [](HrefClickEvent& a_event, Listener a_listener) { a_event.RemoveListener(a_listener); })
        .Method("RemoveAllListeners", [](HrefClickEvent& a_event) { a_event.RemoveAllListeners(); })
        .Method("Invoke", [](const HrefClickEvent& a_event, std::string a_data) { a_event.Invoke(a_data); })
        .Property("listenerCount", [](const HrefClickEvent& a_event) { return a_event.GetListenerCount(); });

    using Link = TextPicLink;
    // HrefInfo and ImageInfo are bound as values, not classes, so a script works on copies, and
    // editing one does not alter the link it came from.
    a_domain.Value<Link::HrefInfo>("TextPicLink.HrefInfo")
        .Field("startIndex", &Link::HrefInfo::startIndex)
        .Field("endIndex", &Link::HrefInfo::endIndex)
        .Field("name", &Link::HrefInfo::name)
        .Field("boxes", &Link::HrefInfo::boxes);
    a_domain.Value<Link::ImageInfo>("TextPicLink.ImageInfo")
        .Field("img", &Link::ImageInfo::img)
        .Field("asset", &Link::ImageInfo::asset);
    // Mind the two similar names: the outputText property reads GetDrawnText, while the
    // GetOutputText method is bound separately.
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
