/*
 * Requests the type of TextPicLink, the one widget covered here.
 */
#include "ui/widgets/WidgetTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "ui/widgets/TextPicLink.h"

namespace korvane {

void RegisterWidgetTypes() {
    TypeOf<TextPicLink>();
}

}  // namespace korvane
