/*
 * Enters the list's direction enum and the five list and scroll view components in the one shared
 * TypeRegistry.
 */
#include "ui/widgets/ScrollViewTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "ui/widgets/ComUIListElementScript.h"
#include "ui/widgets/ComUIListElementSelectionScript.h"
#include "ui/widgets/ComUIListScript.h"
#include "ui/widgets/GuiScrollView.h"
#include "ui/widgets/GuiScrollViewOriginal.h"

namespace korvane {

void RegisterScrollViewTypes() {
    TypeRegistry& types = TypeRegistry::Get();
    // Each name is tied to the number beside it, so "VerticalGrid" stands for 2; renumbering the
    // enum means changing these pairs too.
    types.RegisterEnum<ComUIListScript::enUIListType>(
        "enUIListType", {{"Vertical", 0}, {"Horizontal", 1}, {"VerticalGrid", 2}, {"HorizontalGrid", 3}});
    types.Register<ComUIListScript>();
    types.Register<ComUIListElementScript>();
    types.Register<ComUIListElementSelectionScript>();
    types.Register<GuiScrollView>();
    types.Register<GuiScrollViewOriginal>();
}

}  // namespace korvane
