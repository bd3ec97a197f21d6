#pragma once

namespace korvane {

/// Makes the widgets known by name to templates and scenes.
void RegisterWidgetTypes();

}  // namespace korvane
